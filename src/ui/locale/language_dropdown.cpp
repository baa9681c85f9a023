/*
 * Runs the language picker: fills the list once, marks the current language and hands a choice to
 * LocalizationManager. OnItemClicked only sets the locale; the marks and the name in the row are
 * redrawn by RefreshSelection, which runs at a locale change, on enabling and whenever the list is
 * toggled open.
 */
#include "ui/locale/language_dropdown.h"

#include "foundation/locale/localization_manager.h"
#include "ui/locale/font_changer.h"

namespace frellow {

void LanguageDropdownItem::Bind(std::string code, std::string_view displayName,
                                std::function<void(const std::string&)> onClick) {
    code_ = std::move(code);
    onClick_ = std::move(onClick);
    auto& fontChanger = label_->GetNode().GetOrAdd<FontChanger>();
    // Disabled because an enabled FontChanger would follow the selected language, while this name
    // has to stay in the face of its own. Apply still works by direct call.
    fontChanger.SetEnabled(false);
    fontChanger.Apply(code_);
    label_->SetText(displayName);
}

void LanguageDropdownItem::SetSelected(bool selected) {
    selectedMark_->SetActive(selected);
    selectedBackground_->SetActive(selected);
    label_->color = selected ? selectedColor : normalColor;
}

void LanguageDropdownController::ToggleList() {
    SetOpen(!IsOpen());
    if (IsOpen()) RefreshSelection();
}

void LanguageDropdownController::SetOpen(bool open) {
    constexpr float kOpenArrowAngle = 180;
    listPanel_->SetActive(open);
    dropdownBg_->SetActive(open);
    arrowIcon_->SetAngle(open ? kOpenArrowAngle : 0);
    // Worked out anew at each opening, as the row's place on the screen and the banner's height
    // may differ from the last time.
    if (open) PlaceList();
}

void LanguageDropdownController::OnEnable() {
    if (!LocalizationManager::IsLanguageSelectionAvailable()) {
        (englishOnlyHideTarget ? *englishOnlyHideTarget : GetNode()).SetActive(false);
        return;
    }
    // The items outlast a disabling, so another enabling must not add them again.
    if (items_.empty()) BuildItems();
    RefreshSelection();
    LocalizationManager::OnLocaleChanged().Connect(*this, [this](const Locale&) { RefreshSelection(); });
}

void LanguageDropdownController::OnDisable() {
    LocalizationManager::OnLocaleChanged().Disconnect(*this);
    CloseList();
}

void LanguageDropdownController::BuildItems() {
    for (const Locale& locale : LocalizationManager::AvailableLocales()) {
        auto& item = listPanel_->Spawn<LanguageDropdownItem>("Language_" + locale.code);
        item.Bind(locale.code, LocalizationManager::GetDisplayName(&locale),
                  [this](const std::string& code) { OnItemClicked(code); });
        items_.emplace_back(item);
    }
}

void LanguageDropdownController::RefreshSelection() {
    const std::string code = LocalizationManager::CurrentLocaleCode();
    for (const auto& item : items_) item->SetSelected(item->Code() == code);
    // For a code that FindLocale does not know, the row keeps the name that it showed before.
    if (const Locale* locale = LocalizationManager::FindLocale(code)) {
        currentLabel_->SetText(LocalizationManager::GetDisplayName(locale));
    }
}

void LanguageDropdownController::OnItemClicked(const std::string& code) {
    LocalizationManager::SetLocale(code);
    if (closeOnSelect) CloseList();
}

}  // namespace frellow
