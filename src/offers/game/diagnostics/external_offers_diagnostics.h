#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace frellow {

/// Opens every line that the offers driver writes to the log.
inline constexpr std::string_view kOffersTag = "[ExternalOffers]";

/// A bounded trace of what the offers do on this device, which a tester can send to the developers. It keeps the
/// first and the latest entries of the run. Any thread may call Log; all else belongs to the main thread.
class ExternalOffersDiagnostics final : public Object {
public:
    static ExternalOffersDiagnostics& Instance();

    /// Adds an entry and repeats it in the run's log. An empty message is ignored.
    void Log(std::string_view message);
    /// From now on the errors of the run's log become entries too.
    void HookEngineLog();
    /// Reads the clock for the entries of other threads, which cannot.
    void NoteTime();

    /// The status and the entries that usually explain it.
    std::string BuildSummary() const;
    std::string BuildReport() const;
    /// Saves, copies and shares the report. Gives the file's path, or why it could not be written.
    std::string Export() const;

    std::string Adid;
    std::string AppId;
    std::string InstallCountry;
    std::string NetworkName;
    std::string Campaign;
    std::string AdvertisingId;
    /// Describes the driver in one line.
    std::function<std::string()> StateProvider;
    bool OfferShown = false;

private:
    void Append(std::string_view message);
    void Capture(Log::Level level, std::string_view line);
    std::string DescribeState() const;

    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::atomic<double> now_ = 0;
    bool isLogHooked_ = false;

    /// Guards the three below.
    mutable std::mutex gate_;
    /// The first 150 lines, and the last 350 after them.
    std::vector<std::string> head_;
    std::deque<std::string> tail_;
    int dropCount_ = 0;
};

/// Formats one entry of the trace, on the main thread.
template <class... Args>
void Diagnose(fmt::format_string<Args...> format, Args&&... args) {
    ExternalOffersDiagnostics::Instance().Log(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace frellow
