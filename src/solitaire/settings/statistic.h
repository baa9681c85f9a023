#pragma once

#include <string_view>

#include "engine/graphics/label.h"
#include "ui/locale/phrase.h"

namespace frellow::Solitaire {

/// One row of figures: a caption and its value.
class Statistic final : public Component {
public:
    /// Adds such a row to a panel.
    static Statistic& AddRow(Node& parent, std::string name, Phrase caption);

    Statistic(Label& caption, Label& value) : statLabel(caption), statValue(value) {}

    void SetText(std::string_view text) { statValue->SetText(text); }

    Ref<Label> statLabel;
    Ref<Label> statValue;
};

}  // namespace frellow::Solitaire
