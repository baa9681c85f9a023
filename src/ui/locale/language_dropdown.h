#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/label.h"

namespace frellow {

/// One language in the picker, under its own name and in its own face.
class LanguageDropdownItem final : public Component {
public:
    void Bind(std::string code, std::string_view displayName, std::function<void(const std::string&)> onClick);
    void SetSelected(bool selected);
    const std::string& Code() const { return code_; }

    Color selectedColor = Color::Hex(0x2dd4df);
    Color normalColor = kWhite;

private:
    void Build() override;

    std::string code_;
    std::function<void(const std::string&)> onClick_;
    Ref<Label> label_;
    Ref<Node> selectedMark_;
    Ref<Node> selectedBackground_;
};

/// The language picker: a setting row for a panel, whose button "Language" opens the list of languages. Their buttons
/// are named as in "Language_fr". It hides for good when it is enabled while the game offers no choice.
class LanguageDropdownController final : public Component {
public:
    void ToggleList();
    void CloseList() { SetOpen(false); }
    void SetOpen(bool open);
    bool IsOpen() const { return listPanel_->IsActive(); }

    bool closeOnSelect = true;
    bool startClosed = true;

    /// What hides when there is no choice; its own node when this is unset.
    Ref<Node> englishOnlyHideTarget;

private:
    void Build() override;
    void OnCreate() override { SetOpen(!startClosed); }
    void OnEnable() override;
    void OnDisable() override;
    void BuildItems();
    void RefreshSelection();
    void OnItemClicked(const std::string& code);

    /// Lifts the list over the rest of its canvas, and hangs it beneath the row as far as the screen allows.
    void PlaceList();

    Ref<Label> currentLabel_;
    Ref<Node> listPanel_;
    Ref<Node> arrowIcon_;
    Ref<Node> dropdownBg_;
    std::vector<Ref<LanguageDropdownItem>> items_;
};

}  // namespace frellow
