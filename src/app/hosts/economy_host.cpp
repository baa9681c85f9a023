#include "app/hosts/economy_host.h"

#include "economy/host.h"
#include "engine/core/run_local.h"
#include "flow/levels/game_controller.h"
#include "flow/levels/level_controller.h"

namespace frellow {
namespace {

/// Answers the economy from the levels and the screens above it.
class GameEconomyHost final : public EconomyHost {
public:
    int CurrentLevel() const override { return LevelController::Instance()->currentLevel; }

    void AskToRestart() override { GameController::Instance()->Restart(); }

    void RestartLevel() override { GameController::Instance()->OnRestart(false); }
};

}  // namespace

void ProvideEconomyHost() {
    Provide<EconomyHost, GameEconomyHost>();
}

}  // namespace frellow
