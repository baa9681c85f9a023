/*
 * Creates the services one by one as persistent objects and ends with the notice popup, which goes
 * into the given registry instead. Nothing here calls Init or Initialize, so the native ads and
 * the version check stay idle until a caller begins them.
 */
#include "services/services_scene.h"

#include "services/attribution/tracking_manager.h"
#include "services/corvane_services.h"
#include "services/messaging/fiam_manager.h"
#include "services/native_ads/immersive_ad_controller.h"
#include "services/notices/game_version_update_controller.h"
#include "services/notices/notification_controller.h"
#include "services/notices/popup_ad_notify.h"
#include "services/notices/ui_check_internet.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void BuildServices(TopCanvas& popups) {
    // Declared first, so it lasts until everything below has been created.
    const Assembly assembly;
    CreatePersistent<CorvaneServices>("CorvaneServices");
    CreatePersistent<ImmersiveAdController>("ImmersiveAdController");
    CreatePersistent<TrackingManager>("TrackingManager");
    CreatePersistent<GameVersionUpdateController>("GameVersionUpdateController");
    CreatePersistent<NotificationController>("NotificationController");
    CreatePersistent<Messaging::FIAMManager>("FIAMManager");
    CreatePersistent<UICheckInternet>("UICheckInternet");
    popups.Place<PopupAdNotify>();
}

}  // namespace frellow
