#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace frellow {

class Button;
class Label;

/// A choice among a few options. A tap on its node opens the list beneath it, over the rest of its canvas; a pick or
/// a tap anywhere else closes it.
class Dropdown final : public Component {
public:
    /// A column as wide as the dropdown, for the options' nodes and a background.
    Node& List() const { return *list_; }

    /// `mark`, if any, is shown while this option is the chosen one. The first option starts as that.
    void AddOption(Button& button, Label& label, Node* mark);

    /// The index of the chosen option.
    int Value() const { return value_; }
    const std::string& ChosenText() const;

    /// Keeps the index in range, and raises `changed` when it differs.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return list_->IsActive(); }
    void SetOpen(bool open);

    /// Repeats the text of the chosen option.
    Ref<Label> caption;

    Signal<int> changed;

private:
    struct Option {
        Ref<Label> label;
        Ref<Node> mark;
    };

    void Build() override;
    void OnLateFrame() override;
    void OnDisable() override { SetOpen(false); }

    std::vector<Option> options_;
    int value_ = 0;
    Ref<Node> list_;
    Ref<Node> outside_;
};

}  // namespace frellow
