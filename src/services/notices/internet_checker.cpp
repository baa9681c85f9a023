#include "services/notices/internet_checker.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/account_settings.h"
#include "platform/device/network.h"
#include "services/host.h"

namespace frellow {
namespace {

constexpr double kPollSeconds = 0.05;

}  // namespace

void InternetChecker::Initialize() {
    if (!std::exchange(hasBegun_, true)) Start(KeepChecking());
}

bool InternetChecker::InternetAvailable() {
    return !Instance() || Instance()->isAvailable_;
}

Routine InternetChecker::KeepChecking() {
    while (!Use<ServicesHost>().AreAdsRemoved()) {
        const Task<bool> check = Check();
        const bool isAvailable = co_await check;
        if (std::exchange(isAvailable_, isAvailable) != isAvailable) InternetAvailabilityChanged.Emit(isAvailable);
        co_await RealSeconds(CheckDelay);
    }
    stopped.Emit();
}

Task<bool> InternetChecker::Check() {
    if (Use<Network>().GetReachability() == Reachability::NotReachable) co_return false;
    std::vector<Task<>> pings;
    for (const std::string& address : AccountSettings::GetList("network.pingAddresses")) {
        pings.push_back(Use<Network>().Ping(address));
    }
    const RealSeconds deadline(MaxResponseTime);
    co_await NextFrame();
    // The replies come first: time spent behind an ad or in the background must not make an answered ping count as
    // lost.
    while (std::ranges::none_of(pings, &Task<>::IsDone)) {
        if (deadline.IsOver()) co_return false;
        co_await RealSeconds(kPollSeconds);
    }
    co_return true;
}

}  // namespace frellow
