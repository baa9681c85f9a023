/*
 * Keeps texts on screen in step with the locale. LocalizeRefresh finds or adds the binder on the
 * owner's node, and Register stores the callback there; InvokeAll then runs the list on enabling
 * and on each locale change heard while enabled.
 */
#include "foundation/locale/locale_refresh_binder.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundation/locale/localization_helper.h"

namespace frellow {

void LocaleRefreshBinder::Register(const Object& owner, Action refresh, bool invokeNow) {
    const auto isSame = [&](const Callback& known) {
        // The type stands for the place in the code: each lambda expression has its own, whatever
        // it captures.
        return known.owner == owner.Id() && known.refresh.target_type() == refresh.target_type();
    };
    if (std::ranges::any_of(callbacks_, isSame)) return;

    callbacks_.push_back({owner.Id(), refresh});
    if (invokeNow && IsEnabled()) Guarded(refresh);
}

void LocaleRefreshBinder::InvokeAll() {
    // A copy, since a callback may register another.
    const std::vector<Callback> callbacks = callbacks_;
    for (const Callback& callback : std::views::reverse(callbacks)) {
        if (callback.owner.IsAlive()) Guarded(callback.refresh);
    }
}

void LocaleRefreshBinder::OnEnable() {
    LocalizationHelper::OnLocaleChanged().Connect(*this, &LocaleRefreshBinder::InvokeAll);
    // Catches up with changes missed while disabled, and runs callbacks that Register could not
    // run yet.
    InvokeAll();
}

void LocaleRefreshBinder::OnDisable() {
    LocalizationHelper::OnLocaleChanged().Disconnect(*this);
}

void LocalizeRefreshExtensions::LocalizeRefresh(Component& owner, Action refresh, bool invokeNow) {
    if (refresh) owner.GetNode().GetOrAdd<LocaleRefreshBinder>().Register(owner, std::move(refresh), invokeNow);
}

}  // namespace frellow
