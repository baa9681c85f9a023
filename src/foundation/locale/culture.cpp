/*
 * Asks ICU how the device's language writes separators and dates, and for upper case and language
 * names. DeviceCulture reads the locale and both separators once, when it is built, and the number
 * and date functions share that one object. ToUpper and EnglishName do not touch it, so the
 * device's language has no say in them.
 */
#include "foundation/locale/culture.h"

#include <memory>

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "platform/device/device.h"

namespace frellow::Culture {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

/// A code that ICU does not know gives the conventions of no culture, which are close to English ones.
icu::Locale LocaleOf(std::string_view code) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(std::string(code), status);
    // Forces Western digits and the separators that go with them, since the number formatter
    // writes no others. ICU calls do nothing once the status holds a failure, so the single check
    // below covers both.
    locale.setKeywordValue("numbers", "latn", status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

struct DeviceCulture {
    DeviceCulture() {
        UErrorCode status = U_ZERO_ERROR;
        const icu::DecimalFormatSymbols symbols(locale, status);
        // On failure the defaults below stay: a point and a comma.
        if (U_FAILURE(status)) return;
        decimalSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));

        // The game's font has no narrow no-break space.
        groupSeparator = Strings::ReplaceAll(
            ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)), "\u202f", "\u00a0");
    }

    icu::Locale locale = LocaleOf(Use<Device>().Language());
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

}  // namespace

const std::string& DecimalSeparator() {
    return RunLocal<DeviceCulture>().decimalSeparator;
}

const std::string& GroupSeparator() {
    return RunLocal<DeviceCulture>().groupSeparator;
}

std::string GeneralDateTime(DateTime date) {
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kShort, icu::DateFormat::kMedium, RunLocal<DeviceCulture>().locale));
    if (!format) return date.ToIso();

    // The reading is written as it stands, in no zone.
    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    return ToUtf8(format->format(static_cast<UDate>(date.AsUtc().ToUnixSeconds()) * 1000, text));
}

std::string ToUpper(std::string_view text) {
    // The root locale turns "i" into "I" even on a Turkish device.
    return ToUtf8(icu::UnicodeString::fromUTF8(std::string(text)).toUpper(icu::Locale::getRoot()));
}

std::string EnglishName(std::string_view languageCode) {
    const icu::Locale locale = LocaleOf(languageCode);
    const std::string_view language = locale.getLanguage();
    icu::UnicodeString text;
    const std::string name = ToUtf8(locale.getDisplayLanguage(icu::Locale::getEnglish(), text));
    // ICU hands back the code itself when it knows no name for it, which counts as none.
    return language.empty() || name == language ? std::string() : name;
}

}  // namespace frellow::Culture
