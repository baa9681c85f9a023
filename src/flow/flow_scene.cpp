/*
 * Creates the controllers that outlive scene changes, then gives the canvas the popups of this
 * floor. The controllers come first because the popups reach them through Instance(). The home
 * screen and the settings are placed directly, while the other four popups are registered as
 * templates.
 */
#include "flow/flow_scene.h"

#include "flow/fail/popup_end_game.h"
#include "flow/fail/popup_out_of.h"
#include "flow/fail/popup_warning_exit.h"
#include "flow/home/popup_main_menu.h"
#include "flow/home/popup_settings.h"
#include "flow/levels/game_controller.h"
#include "flow/levels/level_controller.h"
#include "flow/levels/level_manager.h"
#include "flow/lives/popup_buy_stamina.h"
#include "flow/lives/stamina_controller.h"
#include "flow/rating/rating_controller.h"
#include "flow/startup/offline_reward_controller.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void BuildFlow(TopCanvas& canvas) {
    CreatePersistent<LevelController>("LevelController");
    CreatePersistent<LevelManager>("LevelManager");
    CreatePersistent<GameController>("GameController");
    CreatePersistent<RatingController>("RatingController");
    CreatePersistent<OfflineRewardController>("OfflineRewardController");
    Node::Create("StaminaController").KeepAcrossScenes().Add<StaminaController>();

    // The home screen goes into the full-screen holder, unlike the settings, which name no holder.
    canvas.Place<PopupMainMenu>(canvas.fullScreenPopupHolder);
    canvas.Place<PopupSettings>();
    canvas.AddTemplate<PopupBuyStamina>();
    canvas.AddTemplate<PopupWarningExit>();
    canvas.AddTemplate<PopupEndGame>();
    canvas.AddTemplate<PopupOutOf>();
}

}  // namespace frellow
