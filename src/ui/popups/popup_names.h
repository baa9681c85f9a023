#pragma once

// The popups of the registry, most of which belong to the floors above.

namespace frellow {

class PopupAdNotify;
class PopupAlmedia;
class PopupBuyBooster;
class PopupBuyStamina;
class PopupCheat;
class PopupEndGame;
class PopupFluent;
class PopupHalloweenBundle;
class PopupLoading;
class PopupMainMenu;
class PopupMistplayInfo;
class PopupNoAds24Hours;
class PopupNoAds;
class PopupOfferPack;
class PopupOfflineReward;
class PopupOutOf;
class PopupPromptGem;
class PopupReceiveReward;
class PopupSettings;
class PopupShop;
class PopupSkipIts;
class PopupTheme;
class PopupUnlockMistplay;
class PopupUnlockNewAceCard;
class PopupUnlockSkin;
class PopupUpdate;
class PopupVybs;
class PopupWarningExit;

}  // namespace frellow
