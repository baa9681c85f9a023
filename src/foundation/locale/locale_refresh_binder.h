#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace frellow {

/// Runs the refresh callbacks of its node's components when it is enabled and, while it is, on every change of locale.
class LocaleRefreshBinder final : public Component {
public:
    /// Keeps one callback of each kind for each owner: registering from the same place again does nothing.
    void Register(const Object& owner, Action refresh, bool invokeNow);

    /// Newest first. A callback's exception is logged, and the others still run.
    void InvokeAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Callback {
        ObjectId owner;
        Action refresh;
    };

    std::vector<Callback> callbacks_;
};

namespace LocalizeRefreshExtensions {

/// Registers `refresh` with the binder of the owner's node, which is added when missing. Pass a lambda that reads
/// the owner's current state, since a second registration of it is ignored.
void LocalizeRefresh(Component& owner, Action refresh, bool invokeNow = true);

}  // namespace LocalizeRefreshExtensions

}  // namespace frellow
