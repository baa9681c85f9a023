/*
 * Assembles the economy in two stages: first the controllers that persist, then the popups on the
 * canvas. The popups come second because some of them reach for a controller when they are
 * created; both offers to remove ads, for instance, connect to NoAdsController in OnCreate. Other
 * code then opens the popups through the canvas, as in TopCanvas::Instance()->popupNoAds().
 */
#include "economy/economy_scene.h"

#include "economy/boosters/popup_buy_booster.h"
#include "economy/catalogue/resource_controller.h"
#include "economy/no_ads/no_ads_controller.h"
#include "economy/no_ads/popup_no_ads.h"
#include "economy/no_ads/popup_no_ads_24_hours.h"
#include "economy/packs/popup_halloween_bundle.h"
#include "economy/packs/popup_offer.h"
#include "economy/packs/popup_offer_pack.h"
#include "economy/payment/popup_choose_currency.h"
#include "economy/payment/popup_prompt_gem.h"
#include "economy/payment/popup_skip_its.h"
#include "economy/rewards/cron_jobs_controller.h"
#include "economy/rewards/owed_gold.h"
#include "economy/rewards/popup_offline_reward.h"
#include "economy/rewards/popup_receive_reward.h"
#include "economy/shop/iap_controller.h"
#include "economy/shop/popup_shop.h"
#include "economy/skins/popup_theme.h"
#include "economy/skins/popup_unlock_new_ace_card.h"
#include "economy/skins/popup_unlock_skin.h"
#include "foundation/core/singleton.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void BuildEconomy(TopCanvas& canvas) {
    CreatePersistent<ResourceController>("Resource Controller");
    CreatePersistent<IAPController>("IAP Controller");
    CreatePersistent<NoAdsController>("No Ads Controller");
    CreatePersistent<CronJobsController>("Cron Jobs Controller");
    CreatePersistent<OwedGold>("Owed Gold");

    // NoAdsController opens PopupNoAds24Hours after enough interstitials, and several purchases
    // end by showing PopupReceiveReward, so both must be registered before play begins.
    canvas.Place<PopupShop>();
    canvas.Place<PopupTheme>();
    canvas.Place<PopupNoAds>();
    canvas.Place<PopupNoAds24Hours>();
    canvas.Place<PopupPromptGem>();
    canvas.Place<PopupOfflineReward>();
    canvas.Place<PopupReceiveReward>();

    canvas.AddTemplate<PopupSkipIts>();
    canvas.AddTemplate<PopupChooseCurrency>();
    canvas.AddTemplate<PopupOffer>();
    canvas.AddTemplate<PopupOfferPack>();
    canvas.AddTemplate<PopupHalloweenBundle>();
    canvas.AddTemplate<PopupUnlockNewAceCard>();
    // These two pass OneShowing explicitly, while the templates above take the default lifetime of
    // AddTemplate.
    canvas.AddTemplate<PopupUnlockSkin>(TopCanvas::Lifetime::OneShowing);
    canvas.AddTemplate<PopupBuyBooster>(TopCanvas::Lifetime::OneShowing);
}

}  // namespace frellow
