#include "app/hosts/economy_host.h"

#include "economy/host.h"
#include "engine/core/run_local.h"

namespace frellow {
namespace {

class GameEconomyHost final : public EconomyHost {
public:
    int CurrentLevel() const override {
        return 1;  // TODO(wire): LevelController::currentLevel
    }

    void AskToRestart() override {
        // TODO(wire): GameController::Restart
    }

    void RestartLevel() override {
        // TODO(wire): GameController::OnRestart, without an interstitial
    }
};

}  // namespace

void ProvideEconomyHost() {
    Provide<EconomyHost, GameEconomyHost>();
}

}  // namespace frellow
