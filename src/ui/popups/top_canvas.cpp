/*
 * Makes registered popups on demand and runs the toast and the overlay. Resolve returns the live
 * popup of an entry or makes one from its template; a OneShowing popup leaves its entry when it
 * hides, so the next request makes another. Each new toast text restarts one routine, and the
 * overlay fades through its fader.
 */
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr float kOverlayFadeSeconds = 0.3f;

constexpr float kToastFadeInSeconds = 0.2f;
constexpr float kToastRiseSeconds = 0.5f;
constexpr float kToastHoldSeconds = 1;
constexpr float kToastFadeOutSeconds = 0.5f;
constexpr Vec3 kToastFrom{0, -100, 0};
constexpr Vec3 kToastTo{0, 100, 0};

}  // namespace

void* TopCanvas::Resolve(const void* key, const std::type_info& pointerType) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) ThrowMissingObject(pointerType);
    Entry& entry = found->second;
    if (entry.popup && !entry.popup->IsDoomed()) return entry.typed;
    // A popup from Place has no template, so once it is destroyed it cannot be made again.
    if (!entry.create) ThrowMissingObject(pointerType);

    entry.create(entry, *popupHolder);
    if (entry.lifetime == Lifetime::OneShowing) {
        // The entry can be held by reference because an unordered_map keeps its elements in place
        // when others are added.
        entry.popup->OnHide(*this, [this, &entry, popup = entry.popup] { Forget(entry, popup); });
    }
    return entry.typed;
}

void TopCanvas::Forget(Entry& entry, const Ref<BasePopup>& popup) {
    // By now the entry may hold a newer popup, which another hide of the old one must not clear.
    if (entry.popup.Get() == popup.Get()) entry.popup = nullptr;

    // Not at once: the hide actions after this one may belong to the popup itself.
    popup->GetNode().AfterRealTime(0, [popup] { popup->GetNode().Destroy(); });
}

void TopCanvas::ShowToast(std::string_view text) {
    toastText->SetText(text);
    toastRoutine_.Stop();
    toastRoutine_ = Start(PresentToast());
}

Routine TopCanvas::PresentToast() {
    FadeGroup& group = *toastCanvasGroup;
    // Stopping the routine does not end the tweens it began, and those of a toast cut short would
    // go on moving the new one.
    group.KillTweens();
    group.GetNode().KillTweens();
    group.alpha = 0;
    Fade(group, 1, kToastFadeInSeconds);
    TweenLocalPosition(group.GetNode().SetActive(true).SetLocalPosition(kToastFrom), kToastTo, kToastRiseSeconds);
    // The hold counts from the start of the fade-in, so the rise falls within it: 1 second, then
    // 0.5 for the fade-out, makes about 1.5 in all.
    co_await Seconds(kToastHoldSeconds);
    Fade(*toastCanvasGroup, 0, kToastFadeOutSeconds);
    // Waits for the fade to finish, as deactivating the node earlier would cut it off.
    co_await Seconds(kToastFadeOutSeconds);
    toastCanvasGroup->GetNode().SetActive(false);
}

void TopCanvas::ActiveOverlay(bool active, bool force, Action action, float delayAutoHide) {
    if (!active) {
        if (force) return RemoveOverlay();
        return overlayFader->FadeOut(kOverlayFadeSeconds, [this, action = std::move(action)] {
            RemoveOverlay();
            if (action) action();
        });
    }
    overlay->GetNode().SetActive(true);
    overlay->alpha = 0;
    overlayFader->FadeIn(force ? 0 : kOverlayFadeSeconds, std::move(action));
    if (delayAutoHide != kNoAutoHide) overlay->GetNode().AfterRealTime(delayAutoHide, [this] { RemoveOverlay(); });
}

void TopCanvas::RemoveOverlay() {
    // Stopped first, or a fade still under way could change the alpha set below.
    overlayFader->StopFade();
    overlay->alpha = 0;
    overlay->GetNode().SetActive(false);
}

}  // namespace frellow
