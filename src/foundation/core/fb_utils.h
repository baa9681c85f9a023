#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/locale/composite_format.h"
#include "foundation/records/shop_pack_id.h"

namespace frellow {

class Node;

/// Small helpers for texts, dates, nodes and lists.
namespace FBUtils {

/// Fills the numbered placeholders; when that fails, logs the error and gives the input.
std::string SafeStringFormat(std::string_view input, const FormatArgs& args);

/// A short count of three digits in the device's culture: "999", "1.23K", "1.5B".
std::string FormatNumber(std::int64_t num);

/// With the device's group separators and no decimals.
std::string convertMoneyToLocalLocale(double money);

/// In English: "10 minutes", "1 hour", "24 hours".
std::string GetTimeDurationText(int seconds);

/// None when no pack has exactly this name.
ShopPackId ConvertStrToPackId(std::string_view str);

/// Time stamps are Unix seconds, and dates are the device's local time unless marked as universal.
std::int64_t ConvertDateToTimeStamp(DateTime dateTime);
std::int64_t GetLocalTimeStamp();
DateTime TimeStampToDate(std::int64_t timeStamp);

/// Whether the device's today is the day of the first open, or none has been recorded.
bool IsDay0();

/// The calendar days since the first open on the game clock; 0 on the day itself.
int GetLifetimeDay();

/// The player's highest unlocked level.
int GetClassicLevel();

/// Shows or hides a node that may be absent.
void SetActiveEx(Node* node, bool value);

constexpr bool Contains(std::uint32_t layerMask, int layer) {
    return (layerMask >> (layer & 31) & 1) != 0;
}

template <class T>
std::vector<T> Clone(const std::vector<T>& source) {
    return source;
}

/// Throws for an empty list.
template <class List>
auto PickRandom(const List& source, RandomSource& random = Random()) {
    if (std::empty(source)) throw std::out_of_range("Cannot pick from an empty list.");
    return source[random.Range(0, static_cast<int>(std::size(source)))];
}

/// Shuffles in place with any generator whose Next(n) gives a number below n.
template <class T, class Generator>
void Shuffle(std::vector<T>& list, Generator& random) {
    for (int count = static_cast<int>(list.size()); count >= 2; --count) {
        std::swap(list[random.Next(count)], list[count - 1]);
    }
}

/// A copy in random order.
template <class T>
[[nodiscard]] std::vector<T> Shuffle(std::vector<T> source) {
    struct RunGenerator {
        int Next(int limit) { return Random().Range(0, limit); }
    } generator;
    Shuffle(source, generator);
    return source;
}

}  // namespace FBUtils

namespace Utilities {

inline bool IsNullOrWhitespace(std::string_view str) {
    return Strings::IsBlank(str);
}

}  // namespace Utilities

namespace RectTransformExtensions {

float GetWidth(const Node& node);

/// Puts the node's lower edge so far above its lower anchor; the other edges stay.
void SetBottom(Node& node, float bottom);

}  // namespace RectTransformExtensions

}  // namespace frellow
