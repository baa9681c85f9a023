/*
 * Runs one check after another in a single routine and keeps the last result for InternetAvailable
 * to return. The change signal goes out only when a result differs from the one before. As the
 * state starts out true, the first change reported is a loss.
 */
#include "services/notices/internet_checker.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/account_settings.h"
#include "platform/device/network.h"
#include "services/host.h"

namespace frellow {

void InternetChecker::Build() {
    const std::vector<std::string> addresses = AccountSettings::GetList("network.pingAddresses");
    const auto at = [&addresses](std::size_t index) { return index < addresses.size() ? addresses[index] : ""; };
    IP1 = at(0);
    IP2 = at(1);
    IP3 = at(2);
}

void InternetChecker::Initialize() {
    // The exchange lets only the first call start the routine; a second loop would double the
    // pings.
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

// The first ping to finish settles the check, whichever address it went to. With no address set
// nothing can finish, so the check waits out its time and returns false.
Task<bool> InternetChecker::Check() {
    if (Use<Network>().GetReachability() == Reachability::NotReachable) co_return false;
    std::vector<Task<>> pings;
    for (const std::string* address : {&IP1, &IP2, &IP3}) {
        if (!address->empty()) pings.push_back(Use<Network>().Ping(*address));
    }
    // Counted in frames, so that time in the background or behind an ad is not taken for silence.
    for (float waited = 0; waited < MaxResponseTime; waited += Time::RealDelta()) {
        co_await NextFrame();
        if (std::ranges::any_of(pings, &Task<>::IsDone)) co_return true;
    }
    co_return false;
}

}  // namespace frellow
