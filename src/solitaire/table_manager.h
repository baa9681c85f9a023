#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/scene/node.h"

namespace frellow::Solitaire {

/// The base of a manager of the card table, which everyone reaches by T::Instance(). The newest one wins. A manager
/// that names itself in the warning about an older one gives `static constexpr std::string_view kTitle`, and one that
/// takes over without a word, leaving the older one be, gives `static constexpr bool kTakesOverQuietly = true`.
template <class T>
class TableManager : public Component {
public:
    /// Absent while no table is loaded; using it then throws MissingObject.
    static Ref<T> Instance() { return RunLocal<Stored>().instance; }

protected:
    /// An override must call this one.
    void OnCreate() override {
        Ref<T>& instance = RunLocal<Stored>().instance;
        constexpr bool kIsQuiet = requires {
            requires T::kTakesOverQuietly;
        };
        if (!kIsQuiet && instance && !instance->IsDoomed() && instance->GetNode().IsActiveInTree()) {
            Log::Warning("There are multiple instances of the {} script. Removing the old manager from the scene.",
                         Title());
            instance->GetNode().Destroy();
        }
        instance = static_cast<T*>(this);
    }

private:
    std::string_view Title() const {
        if constexpr (requires { T::kTitle; }) {
            return T::kTitle;
        } else {
            return GetNode().Name();
        }
    }

    struct Stored {
        Ref<T> instance;
    };
};

/// Switches on extra lines in the log, all over the table, for the rest of the run.
inline bool& DEBUG_MODE() {
    struct Switch {
        bool isOn = false;
    };
    return RunLocal<Switch>().isOn;
}

template <class... Args>
void DebugLog(fmt::format_string<Args...> format, Args&&... args) {
    if (DEBUG_MODE()) Log::Info(format, std::forward<Args>(args)...);
}

}  // namespace frellow::Solitaire
