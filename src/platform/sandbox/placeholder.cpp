/*
 * Puts canvases over the game, each on its own node that is kept across scenes and runs while
 * paused. Open makes the node and Build gives it a canvas, with a backdrop and a call to
 * Application::Cover for a full screen. The flag covers_ remembers that call, so that it is undone
 * once, whether through Close or OnDestroy.
 */
#include "platform/sandbox/placeholder.h"

#include <utility>

#include "engine/application.h"
#include "engine/core/run_local.h"
#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace frellow {
namespace {

// Above every canvas of the game.
constexpr int kOverlayOrder = 100'000;
// Higher than kOverlayOrder, so a full screen also lies over notices and other overlays.
constexpr int kFullScreenOrder = 101'000;
constexpr float kNoticeSeconds = 4;

struct CurrentNotice {
    Ref<Placeholder> placeholder;
};

}  // namespace

Placeholder& Placeholder::Open(std::string name, Kind kind) {
    return Node::Create(std::move(name)).KeepAcrossScenes().SetRunsWhilePaused(true).Add<Placeholder>(kind);
}

void Placeholder::Notify(std::string text) {
    // Remembers the latest notice within the run, so that the next one can close it first.
    Ref<Placeholder>& current = RunLocal<CurrentNotice>().placeholder;
    if (current) current->Close();

    Placeholder& notice = Open("SandboxNotice", Kind::Overlay);
    Node& panel = AddPanel(notice.GetNode(), "Panel", kBackdrop).Place({0, 400}, {980, 200}, Anchor::kBottom);
    AddText(panel, std::move(text), kBody.Sized(36)).Stretch(Insets::All(24));
    notice.AfterRealTime(kNoticeSeconds, [&notice] { notice.Close(); });
    current = notice;
}

Node& Placeholder::AddPanel(Node& parent, std::string name, Color color) {
    return parent.Spawn<Image>(std::move(name), "ui/rounded_32", color).GetNode();
}

Node& Placeholder::AddText(Node& parent, std::string text, const TextStyle& style) {
    return parent.Spawn<Label>("Text", std::move(text), style).GetNode();
}

Node& Placeholder::AddButton(Node& parent, std::string name, std::string caption, Action onClick, Color color) {
    Node& node = AddPanel(parent, std::move(name), color);
    // The click is connected on behalf of this placeholder, which is why AddButton is not static
    // as AddPanel and AddText are.
    node.Add<Button>().clicked.Connect(*this, std::move(onClick));
    AddText(node, std::move(caption), TextStyle{.size = 48}).Stretch(Insets::All(16));
    return node;
}

void Placeholder::Close() {
    // Lifts the cover at once rather than when the node is destroyed. OnDestroy then finds covers_
    // false and does nothing.
    Uncover();
    GetNode().Destroy();
}

void Placeholder::Build() {
    GetNode().Add<Canvas>(kind_ == Kind::FullScreen ? kFullScreenOrder : kOverlayOrder);
    if (kind_ != Kind::FullScreen) return;

    Image& backdrop = GetNode().Spawn<Image>("Backdrop", kBackdrop);
    backdrop.raycastTarget = true;
    backdrop.GetNode().Stretch();
    Application::Cover();
    covers_ = true;
}

void Placeholder::OnDestroy() {
    Uncover();
}

void Placeholder::Uncover() {
    if (std::exchange(covers_, false)) Application::Uncover();
}

}  // namespace frellow
