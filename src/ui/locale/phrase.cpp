/*
 * Turns a phrase into words: fixed text comes back as it is, and a key is formatted with its
 * values at each call.
 */
#include "ui/locale/phrase.h"

#include "foundation/locale/localization_helper.h"

namespace frellow {

Phrase Phrase::Fixed(std::string text) {
    Phrase phrase(std::move(text));
    phrase.isFixed_ = true;
    return phrase;
}

std::string Phrase::Resolve() const {
    return isFixed_ ? text_ : LocalizationHelper::Format(text_, args_);
}

}  // namespace frellow
