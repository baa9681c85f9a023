/*
 * Formats numbers, durations and dates as display text, and works out the player's day and level
 * from the save. Much of it falls back instead of failing: a bad template comes back unfilled, an
 * unknown pack name becomes None, and the day and level lookups run inside OrZero, which turns a
 * thrown std::exception into 0. Time stamps pass through TimeStampToDate before days are compared,
 * so a day begins at local midnight.
 */
#include "foundation/core/fb_utils.h"

#include <array>

#include "engine/core/log.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/host.h"
#include "foundation/save/save_controller.h"

namespace frellow {
namespace {

/// Gives what `read` gives, or 0 with an error in the log.
template <class Read>
int OrZero(std::string_view operation, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        Log::Error("[FBUtils] {} failed {}", operation, error.what());
        return 0;
    }
}

}  // namespace

std::string FBUtils::SafeStringFormat(std::string_view input, const FormatArgs& args) {
    try {
        return CompositeFormat(input, args);
    } catch (const FormatError& error) {
        Log::Error("{}", error.what());
        return std::string(input);
    }
}

std::string FBUtils::FormatNumber(std::int64_t num) {
    // Digits after the third are cut, not rounded: 1234567 gives a lastDigit of 10000, becomes
    // 1230000 and prints as "1.23M". Rounding would turn 999999 into "1000K" instead of "999K".
    std::int64_t lastDigit = 1;
    while (num / lastDigit >= 1000) lastDigit *= 10;
    num -= num % lastDigit;

    constexpr std::array<std::pair<double, const char*>, 3> kUnits{{{1e9, "B"}, {1e6, "M"}, {1e3, "K"}}};
    for (const auto& [unit, letter] : kUnits) {
        const double count = static_cast<double>(num) / unit;
        if (count >= 1) return FormatArg(count).ToString("0.##") + letter;
    }
    return FormatArg(num).ToString("#,0");
}

std::string FBUtils::convertMoneyToLocalLocale(double money) {
    return FormatArg(money).ToString("N0");
}

std::string FBUtils::GetTimeDurationText(int seconds) {
    const TimeSpan duration = TimeSpan::FromSeconds(seconds);
    // Whole hours, days included and the rest dropped: 5400 seconds give "1 hour" and 90000 give
    // "25 hours".
    const int hours = static_cast<int>(duration.TotalHours());
    if (hours > 1) return fmt::format("{0} hours", hours);
    return hours == 1 ? fmt::format("{0} hour", hours) : fmt::format("{0} minutes", duration.Minutes());
}

ShopPackId FBUtils::ConvertStrToPackId(std::string_view str) {
    return ParseEnum<ShopPackId>(str).value_or(ShopPackId::None);
}

std::int64_t FBUtils::ConvertDateToTimeStamp(DateTime dateTime) {
    return dateTime.ToUnixSeconds();
}

std::int64_t FBUtils::GetLocalTimeStamp() {
    return DateTime::UtcNow().ToUnixSeconds();
}

DateTime FBUtils::TimeStampToDate(std::int64_t timeStamp) {
    return DateTime::FromUnixSeconds(timeStamp).ToLocalTime();
}

bool FBUtils::IsDay0() {
    const std::int64_t day0 = PlayerSave().day0;
    return day0 == SaveData::kNotRecorded || TimeStampToDate(day0).Date() == DateTime::Now().Date();
}

int FBUtils::GetLifetimeDay() {
    return OrZero("GetLifetimeDay", [] {
        const std::int64_t day0 = SaveController::Instance() ? PlayerSave().day0 : 0;
        if (day0 <= 0) return 0;
        const DateTimeHelper* clock = DateTimeHelper::Instance();
        // Both dates must come from the same clock, or the difference could be a day out.
        const DateTime now = clock ? clock->GetTimeNow() : DateTime::Now();
        const DateTime install = clock ? clock->TimeStampToReferenceTime(day0) : TimeStampToDate(day0);
        // Midnights are counted, not spans of 24 hours, so 23:59 to 00:01 is one day. A clock set
        // back before the install gives 0.
        return std::max(0, (now.Date() - install.Date()).Days());
    });
}

int FBUtils::GetClassicLevel() {
    return OrZero("GetClassicLevel", [] {
        // The level on screen stands in only while there is no save controller.
        if (SaveController::Instance()) return PlayerSave().levelSaveData.highestLevel;
        return Use<FoundationHost>().CurrentLevel().value_or(0);
    });
}

void FBUtils::SetActiveEx(Node* node, bool value) {
    if (node && node->IsActive() != value) node->SetActive(value);
}

float RectTransformExtensions::GetWidth(const Node& node) {
    return node.Size().x;
}

void RectTransformExtensions::SetBottom(Node& node, float bottom) {
    const float pivot = node.Pivot().y;
    // The size shrinks by the rise and the pivot takes its share, which holds the upper edge
    // still. With pivot 0.5, offset 0, height 100 and bottom -30, the rise is 20: height 80,
    // offset 10, edges -30 and 50.
    const float rise = bottom - (node.Offset().y - node.SizeDelta().y * pivot);
    node.SetSizeDelta(node.SizeDelta() - Vec2(0, rise)).SetOffset(node.Offset() + Vec2(0, rise * (1 - pivot)));
}

}  // namespace frellow
