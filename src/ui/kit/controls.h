#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "ui/locale/phrase.h"
#include "ui/theme.h"
#include "ui/widgets/switches.h"

/// The controls of a settings page, for a panel or for its setting rows.
namespace frellow::Kit {

/// Both kinds of switch look the same. A SliderButton starts on and a MyToggle off.
SliderButton& AddSwitch(Node& parent, std::string name);
MyToggle& AddToggleSwitch(Node& parent, std::string name);

/// A setting row with a switch, which gets the name.
SliderButton& AddSwitchRow(Node& parent, std::string name, std::string_view icon, Phrase title);

Toggle& AddCheckBox(Node& parent, std::string name);
Slider& AddSlider(Node& parent, std::string name, float min, float max, float width = 400);

/// The options' buttons are named after it: "Speed0", "Speed1".
Dropdown& AddDropdown(Node& parent, std::string name, std::vector<Phrase> options, float width = 420);

TextInput& AddTextInput(Node& parent, std::string name, Phrase placeholder, float width = Metrics::kButton.x);

/// The parts of a closed list of choices, and of one choice in the open list.
struct Field {
    Node& node;
    Label& label;

    /// The field's arrow, or the choice's check mark.
    Node& sign;
};

Field AddChoiceField(Node& parent, std::string name, float width);

/// Fills a node of the caller's own with a text on the left and a tinted sign on the right.
Field AddTextAndSign(Node& node, Phrase text, std::string_view sign, Color color);

}  // namespace frellow::Kit
