#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/async/routine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/ui/canvas.h"
#include "foundation/core/singleton.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_names.h"
#include "ui/widgets/canvas_group_fader.h"

namespace frellow {

/// The popup registry, which lasts the whole run. It also owns the overlay between scenes, the toast, the touch
/// blocker and the coin burst. Make it with CreatePersistent.
///
/// It makes only its own two popups. Each floor above registers its own, one line each:
///
///     canvas.Place<PopupShop>();
///     canvas.AddTemplate<PopupBuyBooster>(TopCanvas::Lifetime::OneShowing);
class TopCanvas final : public Singleton<TopCanvas> {
public:
    enum class Lifetime {
        WholeRun,

        /// Forgotten when it hides, and destroyed on the next frame with all the work that it owns.
        OneShowing,
    };

    /// Makes the popup now, hidden. The home screen goes under `fullScreenPopupHolder`, beneath all the others.
    template <class T>
    T& Place(Node* holder = nullptr) {
        T& popup = SpawnPopup<T>(holder ? *holder : *popupHolder);
        entries_[KeyOf<T>()] = {.popup = popup, .typed = &popup};
        return popup;
    }

    /// Has the popup made under `popupHolder` when it is first asked for.
    template <class T>
    void AddTemplate(Lifetime lifetime = Lifetime::WholeRun) {
        const auto create = [](Entry& entry, Node& holder) {
            T& popup = SpawnPopup<T>(holder);
            entry.popup = popup;
            entry.typed = &popup;
        };
        entries_[KeyOf<T>()] = {.create = create, .lifetime = lifetime};
    }

    /// Throws MissingObject when no T was registered. T may be incomplete.
    template <class T>
    T& Popup() {
        return *static_cast<T*>(Resolve(KeyOf<T>(), typeid(T*)));
    }

    // Placed in the canvas.
    PopupCheat& popupCheat() { return Popup<PopupCheat>(); }
    PopupAdNotify& popupAdNotify() { return Popup<PopupAdNotify>(); }
    PopupSettings& popupSettings() { return Popup<PopupSettings>(); }
    PopupNoAds& popupNoAds() { return Popup<PopupNoAds>(); }
    PopupTheme& popupTheme() { return Popup<PopupTheme>(); }
    PopupNoAds24Hours& popupNoAds24Hours() { return Popup<PopupNoAds24Hours>(); }
    PopupMainMenu& popupPopupMainMenu() { return Popup<PopupMainMenu>(); }
    PopupShop& popupShop() { return Popup<PopupShop>(); }
    PopupPromptGem& popupPromptGem() { return Popup<PopupPromptGem>(); }
    PopupReceiveReward& popupReceiveReward() { return Popup<PopupReceiveReward>(); }
    PopupLoading& popupLoading() { return Popup<PopupLoading>(); }
    PopupOfflineReward& popupOfflineReward() { return Popup<PopupOfflineReward>(); }
    PopupUpdate& popupUpdate() { return Popup<PopupUpdate>(); }

    // Made on first use.
    PopupHalloweenBundle& popupHalloween() { return Popup<PopupHalloweenBundle>(); }
    PopupAlmedia& popupAlmedia() { return Popup<PopupAlmedia>(); }
    PopupVybs& popupVybs() { return Popup<PopupVybs>(); }
    PopupFluent& popupFluent() { return Popup<PopupFluent>(); }
    PopupSkipIts& popupSkipticket() { return Popup<PopupSkipIts>(); }
    PopupOfferPack& popupOfferPack() { return Popup<PopupOfferPack>(); }
    PopupUnlockMistplay& popupUnlockMistplay() { return Popup<PopupUnlockMistplay>(); }
    PopupMistplayInfo& popupMistplayInfo() { return Popup<PopupMistplayInfo>(); }
    PopupBuyStamina& popupBuyStamina() { return Popup<PopupBuyStamina>(); }
    PopupWarningExit& popupWarningExit() { return Popup<PopupWarningExit>(); }
    PopupEndGame& popupEndGame() { return Popup<PopupEndGame>(); }
    PopupOutOf& popupOutOf() { return Popup<PopupOutOf>(); }
    PopupUnlockNewAceCard& popupUnlockNewAceCard() { return Popup<PopupUnlockNewAceCard>(); }

    // Made anew after each hide.
    PopupUnlockSkin& popupUnlockSkin() { return Popup<PopupUnlockSkin>(); }
    PopupBuyBooster& popupBuyBooster() { return Popup<PopupBuyBooster>(); }

    /// Shows a text, already localized, for a moment. It replaces one that is showing.
    void ShowToast(std::string_view text);

    /// Fades the overlay in or out and then runs `action`. With `force` it changes at once, and going off runs no
    /// action. Turned on with a `delayAutoHide`, it vanishes by itself after so many real seconds.
    void ActiveOverlay(bool active, bool force = false, Action action = {}, float delayAutoHide = kNoAutoHide);

    static constexpr float kNoAutoHide = -1;

    /// Switched with SetEnabled, and off at first. It draws nothing: it only gives the canvas's view to world objects.
    Ref<Camera> canvasCamera;

    /// Swallows every touch while it is active.
    Ref<Node> blockTouch;
    Ref<Node> fullScreenPopupHolder;
    Ref<Node> popupHolder;

    /// Flies to where the gold counter usually is, until its attractor is set.
    Ref<Particles> collectCoinPs;
    Ref<FadeGroup> toastCanvasGroup;
    Ref<Label> toastText;
    Ref<FadeGroup> overlay;
    Ref<CanvasGroupFader> overlayFader;

private:
    struct Entry {
        Ref<BasePopup> popup;

        /// The same object as its own class, which this floor may know only by name.
        void* typed = nullptr;
        void (*create)(Entry& entry, Node& holder) = nullptr;
        Lifetime lifetime = Lifetime::WholeRun;
    };

    /// An address for each class; unlike its type_info, it is the same where the class is incomplete.
    template <class T>
    static const void* KeyOf() {
        static constexpr char kKey = 0;
        return &kKey;
    }

    void Build() override;
    void BuildOverlay();
    void BuildToast();
    void* Resolve(const void* key, const std::type_info& pointerType);
    void Forget(Entry& entry, const Ref<BasePopup>& popup);
    void RemoveOverlay();
    Routine PresentToast();

    std::unordered_map<const void*, Entry> entries_;
    RoutineHandle toastRoutine_;
};

}  // namespace frellow
