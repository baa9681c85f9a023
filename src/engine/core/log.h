#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/object.h"

/// The run's log. Everything goes to a size-capped "game.log" in the data folder, after the lines of the runs before,
/// and is on disk as soon as it is written; warnings and errors also go to the terminal. Any thread may write.
namespace frellow::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

/// Hands every line written on the main thread to `listener` while `owner` lives.
void Listen(const Object& owner, std::function<void(Level, std::string_view)> listener);

/// Logs and counts an exception that nothing else handled.
void Exception(const std::exception_ptr& exception);

/// How many exceptions this run has logged.
int ExceptionCount();

/// The message of an exception of any type.
std::string Describe(const std::exception_ptr& exception);

}  // namespace frellow::Log

namespace frellow {

/// Calls `action`; an exception is logged and goes no further. The frame loop calls all game code this way.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace frellow
