/*
 * Builds the nodes that lie over the home screen: a camera, two popup holders, a touch blocker,
 * and separate layers for the overlay and the toast. The root's canvas carries the popups, while
 * each layer has a canvas of its own with a higher order. The blocker, overlay and toast are built
 * once, inactive, and the fields keep hold of them for later use.
 */
#include "ui/kit/kit.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/popup_update.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

/// Behind every camera of the table, so that it is the main one only when there is no table.
constexpr int kCameraDepth = 100;

constexpr Vec2 kGoldCounterPlace{70, -72};
constexpr float kToastTextWidth = 760;

Node& AddLayer(Node& parent, std::string name, int order) {
    return parent.AddChild(std::move(name)).Stretch().Add<Canvas>(order).GetNode();
}

}  // namespace

void TopCanvas::Build() {
    Node& root = GetNode();
    root.Add<Canvas>(CanvasOrder::kPopups);

    canvasCamera = root.Spawn<Camera>("CanvasCamera");
    canvasCamera->SetEnabled(false);
    canvasCamera->depth = kCameraDepth;
    // An empty mask leaves the camera no layer of the scene to draw.
    canvasCamera->layerMask = 0;

    fullScreenPopupHolder = root.AddChild("FullScreenPopups").Stretch();
    popupHolder = root.AddChild("Popups").Stretch();
    Place<PopupLoading>();
    Place<PopupUpdate>();

    blockTouch = Kit::AddBackdrop(root, kClear).GetNode().SetName("BlockTouch").SetActive(false);
    BuildOverlay();
    BuildToast();
}

void TopCanvas::BuildOverlay() {
    Node& layer = AddLayer(GetNode(), "OverlayLayer", CanvasOrder::kOverlay);
    Node& column = Kit::AddScreenColumn(layer);
    collectCoinPs = Kit::AddCoinBurst(column);
    // The target is a child of the burst's own column, so it keeps its distance from that column's
    // top left corner.
    collectCoinPs->attractor = column.AddChild("CoinTarget").Place(kGoldCounterPlace, {}, Anchor::kTopLeft);

    Node& cover = Kit::AddBackdrop(layer, Palette::kNight).GetNode().SetName("Overlay").SetActive(false);
    overlay = cover.Add<FadeGroup>();
    // The fader finds this group on the node instead of adding another, so both share one alpha
    // and a first fade in starts from 0.
    overlay->alpha = 0;
    overlayFader = cover.Add<CanvasGroupFader>();
}

void TopCanvas::BuildToast() {
    Node& toast = Kit::AddColumn(AddLayer(GetNode(), "ToastLayer", CanvasOrder::kToast), "Toast").SetActive(false);
    toast.Get<StackLayout>()->padding = {48, 34, 48, 36};
    toast.Add<Image>("ui/rounded_32", Palette::kNight.WithAlpha(0.96f));
    Node& rim = toast.Spawn<Image>("Rim", "ui/outline_32", Palette::kPaleGold).GetNode().Stretch();
    // The toast is a column that stacks its children. Without this the rim would take a row of its
    // own above the text instead of stretching around it.
    rim.Add<LayoutElement>().ignoreLayout = true;
    toastText = Kit::AddParagraph(toast, "ToastText", {}, Styles::kLightBody, kToastTextWidth);
    toastCanvasGroup = toast.Add<FadeGroup>();
}

}  // namespace frellow
