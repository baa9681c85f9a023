#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"

namespace frellow {

/// When in the week a reminder is due.
struct NotificationData {
    /// From 0 for Sunday.
    int dayOfWeek = 0;
    int hour = 0;
};

/// Holds the texts of the local reminders, a title and a description at each index. Nothing schedules them.
class NotificationController final : public Singleton<NotificationController> {
public:
    static constexpr std::array<std::string_view, 3> titles{
        "❌⭕ Don't forget ⭕❌",
        "Over 1.000.000 people have surpassed 1000 levels 😱😱. How about you? 😎",
        "Time to relax ~~ 🤗🤗🌞",
    };
    static constexpr std::array<std::string_view, 3> description{
        "🎯 Goal for today is passing 20 levels",
        "👉 🎮🎮🎮🎮🎮🎮🎮🎮",
        "Luck is on your side. Complete your challenge now 🌞🌞🌞",
    };

    std::vector<NotificationData> data;
};

}  // namespace frellow
