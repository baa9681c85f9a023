#include "engine/core/log.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/log_file.h"
#include "engine/core/signal.h"

namespace frellow {
namespace {

/// The log keeps one full file beside the one being written.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;

struct OpenLog {
    spdlog::logger logger{"game"};
    std::thread::id mainThread = std::this_thread::get_id();
    Signal<Log::Level, std::string_view> written;
    bool notifying = false;
    std::atomic<int> exceptions = 0;
};

// Not a RunLocal: other threads write to it, and it must hear the run's last destructor.
std::mutex openLogMutex;
std::shared_ptr<OpenLog> openLog;

std::shared_ptr<OpenLog> CurrentLog() {
    const std::scoped_lock lock(openLogMutex);
    return openLog;
}

spdlog::level::level_enum ToSpdlog(Log::Level level) {
    if (level == Log::Level::Info) return spdlog::level::info;
    return level == Log::Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& path, bool echo) {
    auto log = std::make_shared<OpenLog>();
    auto& sinks = log->logger.sinks();
    sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), kMaxFileBytes, 1));
    sinks.back()->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    if (echo) {
        sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
        sinks.back()->set_pattern("%l: %v");
        sinks.back()->set_level(spdlog::level::warn);
    }
    // A crash gives no chance to write out what is held back, and its last lines are the ones to read.
    log->logger.flush_on(spdlog::level::info);

    const std::scoped_lock lock(openLogMutex);
    openLog = std::move(log);
}

LogFile::~LogFile() {
    const std::scoped_lock lock(openLogMutex);
    openLog.reset();
}

namespace Log {

void Write(Level level, std::string_view line) {
    const auto log = CurrentLog();
    if (!log) {
        if (level != Level::Info) fmt::print(stderr, "{}\n", line);
        return;
    }
    log->logger.log(ToSpdlog(level), spdlog::string_view_t(line));

    // What a listener itself writes is not handed back to it.
    if (std::this_thread::get_id() != log->mainThread || std::exchange(log->notifying, true)) return;
    Guarded([&] { log->written.Emit(level, line); });
    log->notifying = false;
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void Listen(const Object& owner, std::function<void(Level, std::string_view)> listener) {
    if (const auto log = CurrentLog()) log->written.Connect(owner, std::move(listener));
}

void Exception(const std::exception_ptr& exception) {
    if (const auto log = CurrentLog()) ++log->exceptions;
    Error("Unhandled exception: {}", Describe(exception));
}

int ExceptionCount() {
    const auto log = CurrentLog();
    return log ? log->exceptions.load() : 0;
}

std::string Describe(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace Log
}  // namespace frellow
