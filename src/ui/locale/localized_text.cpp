/*
 * Writes a phrase on a label and remembers the result; at a locale change it writes again only if
 * the label still shows exactly that text.
 */
#include "ui/locale/localized_text.h"

#include "foundation/locale/localization_helper.h"

namespace frellow {

void LocalizedText::Build() {
    label_ = GetNode().GetOrAdd<Label>();
    LocalizationHelper::OnLocaleChanged().Connect(*this, &LocalizedText::Refresh);
}

void LocalizedText::SetPhrase(Phrase phrase) {
    phrase_ = std::move(phrase);
    Write();
}

void LocalizedText::Refresh() {
    if (label_->Text() == written_) Write();
}

void LocalizedText::Write() {
    written_ = phrase_.Resolve();
    label_->SetText(written_);
}

}  // namespace frellow
