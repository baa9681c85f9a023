/*
 * Finds the text for a key and fills its placeholders. Get looks in the table held by Texts, which
 * is reloaded at the first lookup after the selection has changed, and Format passes the text on
 * to CompositeFormat. When that throws a FormatError, FallbackFormat tries a looser filling, so a
 * faulty translation still gives the player something to read.
 */
#include "foundation/locale/localization_helper.h"

#include <algorithm>
#include <regex>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "foundation/locale/localization_manager.h"

namespace frellow::Game::Localization::LocalizationHelper {
namespace {

/// A higher number is a slip of the translator's, not a list to be padded.
constexpr int kHighestPlaceholder = 999;

std::string Unescape(std::string text) {
    if (text.find('\\') == text.npos) return text;
    // The escapes are two characters each, a backslash and a letter, and become one control
    // character.
    for (const auto& [escape, character] : {std::pair("\\n", "\n"), {"\\r", "\r"}, {"\\t", "\t"}}) {
        text = Strings::ReplaceAll(text, escape, character);
    }
    return text;
}

/// The texts of the selected locale, with English ones where it has none.
class Texts : public Object {
public:
    Texts() {
        Locales::Changed().Connect(*this, [this](const Locale&) { Guarded([this] { changed.Emit(); }); });
    }

    const StringTable& Table() {
        const Locale* selected = Locales::Selected();
        // Before any selection both pointers are null and the empty table is returned. Select
        // takes a reference, so a selection never turns null again and can be read below.
        if (std::exchange(loaded_, selected) == selected) return table_;

        table_ = Locales::LoadTable(*selected);
        const Locale* english = LocalizationManager::FindLocale(Locales::kEnglish);
        // merge adds only the keys that are missing, so English never replaces a translation.
        if (english && english != selected) table_.merge(Locales::LoadTable(*english));
        return table_;
    }

    Signal<> changed;

private:
    const Locale* loaded_ = nullptr;
    StringTable table_;
};

/// Fills what can be filled of a text that is not a valid format for its arguments.
std::string FallbackFormat(const std::string& text, FormatArgs args) {
    static const std::regex kPlaceholderRegex(R"(\{(\d+)(?:[,:][^}]*)?\})");
    std::string plain;
    int highest = -1;
    auto rest = text.begin();
    for (std::sregex_iterator match(text.begin(), text.end(), kPlaceholderRegex), end; match != end; ++match) {
        const std::optional<int> index = Strings::ParseInt(match->str(1));
        if (!index || *index > kHighestPlaceholder) return text;
        highest = std::max(highest, *index);
        plain += match->prefix().str() + (*index < std::ssize(args) ? args[*index].ToString() : "");
        rest = match->suffix().first;
    }
    // Each placeholder found has its argument, so the text failed for another reason. The
    // arguments stand in their plain form, without width or format.
    if (highest < std::ssize(args)) return plain.append(rest, text.end());

    // Pads with absent arguments and tries again, which keeps the formats: "{0:N0}/{2}" with 1500
    // alone gets three arguments and ends after the slash.
    args.resize(highest + 1);
    try {
        return CompositeFormat(text, args);
    } catch (const FormatError&) {
        return text;
    }
}

}  // namespace

std::string Get(std::string_view key) {
    const StringTable& table = RunLocal<Texts>().Table();
    const auto entry = table.find(key);
    // An empty text counts as a missing one.
    return key.empty() || entry == table.end() || entry->second.empty() ? std::string(key) : Unescape(entry->second);
}

std::string Format(std::string_view key, const FormatArgs& args) {
    std::string text = Get(key);
    // Without arguments nothing is parsed, so braces, even doubled ones, stay as written.
    if (args.empty()) return text;
    try {
        return CompositeFormat(text, args);
    } catch (const FormatError& error) {
        Log::Warning("[Localize] Format failed for key '{0}'. template='{1}', argsCount={2}. {3}", key, text,
                     args.size(), error.what());
        return FallbackFormat(text, args);
    } catch (const std::exception& error) {
        Log::Warning("[Localize] Unexpected Format error for key '{}': {}", key, error.what());
        return text;
    }
}

void Preload() {
    RunLocal<Texts>().Table();
}

Signal<>& OnLocaleChanged() {
    return RunLocal<Texts>().changed;
}

}  // namespace frellow::Game::Localization::LocalizationHelper
