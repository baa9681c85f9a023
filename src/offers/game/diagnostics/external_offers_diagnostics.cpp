/*
 * Keeps a bounded trace of timed entries in memory and turns it into a full report or a filtered
 * summary. Entries arrive through Log, or through Capture once the engine log is hooked, and both
 * ways end in Append, which stamps them and stores them under gate_. The builders put device,
 * build and identity values in front of the entries and call StateProvider for the driver's own
 * account. Those values and StateProvider are read without the lock, so the builders must run on
 * the thread that sets them.
 */
#include "offers/game/diagnostics/external_offers_diagnostics.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/date_time.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "platform/build_info.h"
#include "platform/device/device.h"
#include "platform/device/network.h"

namespace frellow {
namespace {

// Entries 1 to 150 stay for good and 151 to 500 fill the tail; entry 501 then pushes out entry
// 151.
constexpr std::size_t kHeadCapacity = 150;
constexpr std::size_t kTailCapacity = 350;
// Applies to captured engine errors only; a message given to Log is stored whole.
constexpr std::size_t kMaxCapturedCharacters = 300;
constexpr std::string_view kEngineLogTag = "ENGINE ";

// Each marker is matched as a case-sensitive substring anywhere in an entry, so rewording a
// message elsewhere can silently take it out of the summary. "level 12 completed; attempt armed"
// is found by "completed; attempt armed", which leaves out the changing number. kEngineLogTag
// brings in every captured error.
constexpr auto kSummaryMarkers = std::to_array<std::string_view>({"getUserData response",
                                                                  "SDK error",
                                                                  "bootstrap deferred",
                                                                  "WARNING:",
                                                                  kEngineLogTag,
                                                                  "POPUP SHOWN",
                                                                  "SDK declined",
                                                                  "no popup asset ready",
                                                                  "poll refresh",
                                                                  "master config:",
                                                                  "source config",
                                                                  "remote config:",
                                                                  "attribution resolved",
                                                                  "ADID",
                                                                  "SDK Initialized fired",
                                                                  "Initialize called",
                                                                  "completed; attempt armed",
                                                                  "no active events",
                                                                  "Home is not ready",
                                                                  "returned to foreground"});

bool BelongsInSummary(std::string_view entry) {
    return std::ranges::any_of(kSummaryMarkers, [entry](auto marker) { return entry.find(marker) != entry.npos; });
}

std::string OrEmpty(const std::string& value) {
    return value.empty() ? "(empty)" : value;
}

std::string Lines(const std::vector<std::string>& lines) {
    return Strings::Join(lines, "\n") + '\n';
}

}  // namespace

ExternalOffersDiagnostics& ExternalOffersDiagnostics::Instance() {
    return RunLocal<ExternalOffersDiagnostics>();
}

void ExternalOffersDiagnostics::Log(std::string_view message) {
    if (message.empty()) return;
    Append(message);
    // The echo is at Info level and opens with kOffersTag, so Capture does not enter it a second
    // time.
    Log::Info("{} {}", kOffersTag, message);
}

void ExternalOffersDiagnostics::HookEngineLog() {
    // A second listener would enter each error twice.
    if (std::exchange(isLogHooked_, true)) return;
    Log::Listen(*this, [this](Log::Level level, std::string_view line) { Capture(level, line); });
}

void ExternalOffersDiagnostics::NoteTime() {
    now_ = Time::RealNow();
}

void ExternalOffersDiagnostics::Append(std::string_view message) {
    // An entry from another thread takes the time last stored by the main thread, which the runner
    // renews in OnFrame.
    if (std::this_thread::get_id() == mainThread_) NoteTime();
    std::string entry = fmt::format("{:.2f}s  {}", now_.load(), message);

    const std::scoped_lock lock(gate_);
    // The head never loses an entry, so the start of the run survives however long it lasts.
    if (head_.size() < kHeadCapacity) {
        head_.push_back(std::move(entry));
        return;
    }
    // Making room first holds the tail at its capacity, and the count lets the report tell how
    // much is missing.
    if (tail_.size() == kTailCapacity) {
        tail_.pop_front();
        ++dropCount_;
    }
    tail_.push_back(std::move(entry));
}

void ExternalOffersDiagnostics::Capture(Log::Level level, std::string_view line) {
    // The offers' own errors open with kOffersTag and stay out of the trace.
    if (level != Log::Level::Error || line.starts_with(kOffersTag)) return;
    const std::string_view kept = Strings::FirstCharacters(line, kMaxCapturedCharacters);
    Append(fmt::format("{}Error: {}{}", kEngineLogTag, kept, kept.size() < line.size() ? "…" : ""));
}

// Turns a std::exception from the provider into text, so a failing driver still yields a report
// with the reason in it.
std::string ExternalOffersDiagnostics::DescribeState() const {
    if (!StateProvider) return "manager never started";
    try {
        return StateProvider();
    } catch (const std::exception& failure) {
        return fmt::format("state unavailable: {}", failure.what());
    }
}

std::string ExternalOffersDiagnostics::BuildSummary() const {
    const DeviceIdentity device = Use<Device>().Identity();
    std::vector<std::string> lines{
        "=== External Offers — summary ===",
        fmt::format("app_version : {}   platform: {}", RunLocal<BuildInfo>().version, device.platform),
        "device      : " + device.model,
        fmt::format("uptime_sec  : {:.0f}", Time::RealNow()),
        fmt::format("offer_shown : {}", Strings::TrueOrFalse(OfferShown)),
        "adid        : " + OrEmpty(Adid),
        "app_id      : " + OrEmpty(AppId),
        "country     : " + OrEmpty(InstallCountry),
        "final state : " + DescribeState(),
        "",
    };
    // Taken only after DescribeState has run: a provider that calls Log would lock gate_ again in
    // Append, and std::mutex is not recursive.
    const std::scoped_lock lock(gate_);
    std::ranges::copy_if(head_, std::back_inserter(lines), BelongsInSummary);
    std::ranges::copy_if(tail_, std::back_inserter(lines), BelongsInSummary);
    return Lines(lines);
}

std::string ExternalOffersDiagnostics::BuildReport() const {
    const DeviceIdentity device = Use<Device>().Identity();
    std::vector<std::string> lines{
        "=== External Offers diagnostic log ===",
        "generated_at_utc : " + DateTime::UtcNow().Format("yyyy-MM-dd HH:mm:ssZ"),
        fmt::format("uptime_sec       : {:.1f}", Time::RealNow()),
        "app_version      : " + RunLocal<BuildInfo>().version,
        "platform         : " + device.platform,
        "device           : " + device.model + " / " + device.operatingSystem,
        "network          : " + NameOf(Use<Network>().GetReachability()),
        fmt::format("offer_shown      : {}", Strings::TrueOrFalse(OfferShown)),
        "",
        "adid             : " + OrEmpty(Adid),
        "app_id           : " + OrEmpty(AppId),
        "advertising_id   : " + OrEmpty(AdvertisingId),
        "install_country  : " + OrEmpty(InstallCountry),
        "network_name     : " + OrEmpty(NetworkName),
        "campaign         : " + OrEmpty(Campaign),
        "",
        "final state      : " + DescribeState(),
        "",
    };
    const std::scoped_lock lock(gate_);
    // After 620 entries the heading reads "trace (500 entries, 120 middle entries dropped)";
    // without drops the second part is left out.
    const std::string dropped = dropCount_ > 0 ? fmt::format(", {} middle entries dropped", dropCount_) : "";
    lines.push_back(fmt::format("--- trace ({} entries{}) ---", head_.size() + tail_.size(), dropped));
    lines.insert(lines.end(), head_.begin(), head_.end());
    if (dropCount_ > 0) lines.push_back(fmt::format("... {} entries dropped ...", dropCount_));
    lines.insert(lines.end(), tail_.begin(), tail_.end());
    return Lines(lines);
}

}  // namespace frellow
