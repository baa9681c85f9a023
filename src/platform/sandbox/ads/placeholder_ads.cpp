#include "platform/sandbox/ads/placeholder_ads.h"

#include <cmath>
#include <utility>

#include "engine/graphics/image.h"
#include "engine/ui/button.h"

namespace frellow::PlaceholderAds {
namespace {

constexpr Color kMarkColor = Color::Hex(0xffc93c);
constexpr Color kDoneColor = Color::Hex(0x1f8a45);
constexpr Vec2 kBarSize{720, 16};
constexpr TextStyle kUnitStyle = Placeholder::kBody.Colored(Color::Hex(0x9fadc7)).With(&TextStyle::wraps, false);

std::string TitleOf(AdFormat format) {
    return format == AdFormat::AppOpen ? "App-open ad" : NameOf(format) + " ad";
}

/// The yellow "AD" that every ad carries.
void AddMark(Node& parent, Vec2 offset, float height, Vec2 anchor) {
    Node& mark = parent.Spawn<Image>("Mark", "ui/rounded_8", kMarkColor).GetNode();
    // The mark scales from its height alone: a height of 64 gives a width of 102.4 and, below, a
    // text size of 39.68.
    mark.Place(offset, {height * 1.6f, height}, anchor);
    const TextStyle style{.size = height * 0.62f, .color = Placeholder::kBackdrop, .weight = FontWeight::Black};
    Placeholder::AddText(mark, "AD", style).Stretch();
}

void AddPicture(Node& parent, Vec2 offset, float size, Vec2 anchor = Anchor::kCenter) {
    parent.Spawn<Image>("Picture", "icons/games").GetNode().Place(offset, Vec2(size), anchor);
}

Node& AddCard(Node& parent, Action onClick, std::string_view sprite = "ui/rounded_32") {
    Node& card = parent.Spawn<Image>("Ad", sprite, Placeholder::kSurface).GetNode();
    Button& button = card.Add<Button>();
    button.showsPress = false;
    button.clicked.Connect(card, std::move(onClick));
    return card;
}

/// The bar, the count and the close button of a full-screen ad. It lies beside the ad's Placeholder.
class Countdown final : public Component {
public:
    Countdown(float seconds, bool isRewarded) : seconds_(seconds), isRewarded_(isRewarded) {}

    Task<bool> Outcome() const { return outcome_.GetTask(); }

private:
    void Build() override {
        Node& root = GetNode();
        status_ = Placeholder::AddText(root, "").Place({0, -400}, {900, 70}).Get<Label>();
        Node& track = root.Spawn<Image>("Track", "ui/rounded_8", Placeholder::kSurface).GetNode();
        bar_ = track.Place({0, -470}, kBarSize).Spawn<Image>("Bar", "ui/rounded_8", kMarkColor);
        const auto close = [this] { Close(); };
        closeButton_ = root.Get<Placeholder>()
                           ->AddButton(root, "Close", isRewarded_ ? "Close without the reward" : "Close", close,
                                       Placeholder::kSurface)
                           .Place({0, -620}, {kBarSize.x, 144});
        // The status label is created empty, so it is filled here instead of waiting for the first
        // OnFrame.
        Refresh();
    }

    void OnFrame() override {
        elapsed_ += Time::RealDelta();
        Refresh();
    }

    // Reaching the exact end counts as over. A duration of zero is therefore over from the first
    // Refresh, which then never divides by it.
    bool IsOver() const { return elapsed_ >= seconds_; }

    void Refresh() {
        const float share = IsOver() ? 1 : elapsed_ / seconds_;
        // The inset shrinks from 704 to 0 as the share grows. The bar thus begins 16 wide, as wide
        // as it is high, and not at nothing; at half time the inset is 352 and the bar 368 wide.
        bar_->GetNode().Stretch({0, 0, (kBarSize.x - kBarSize.y) * (1 - share), 0});
        if (!IsOver()) {
            // Rounded up, so 4.2 seconds left reads as 5, and the text goes from 1 straight to the
            // finished state without showing 0.
            const float left = std::ceil(seconds_ - elapsed_);
            return status_->SetText(fmt::format("{} in {} s", isRewarded_ ? "Reward" : "Ends", left));
        }
        // Each frame after the end comes through here again and sets the same texts and colour, so
        // nothing has to remember that the change was made.
        status_->SetText(isRewarded_ ? "You have earned the reward" : "The ad has ended");
        closeButton_->Get<Image>()->color = kDoneColor;
        closeButton_->GetInChildren<Label>()->SetText(isRewarded_ ? "Collect the reward" : "Back to the game");
    }

    void Close() {
        // The clock at the moment of the press decides: closing at 4.9 of 5 seconds gives false.
        // The promise is resolved before closing the Placeholder that shares this component's
        // node.
        outcome_.Resolve(IsOver());
        GetNode().Get<Placeholder>()->Close();
    }

    float seconds_;
    bool isRewarded_;
    float elapsed_ = 0;
    Promise<bool> outcome_;
    Ref<Label> status_;
    Ref<Image> bar_;
    Ref<Node> closeButton_;
};

}  // namespace

// The task gives true for any format whose count ran out, not just for a rewarded one, so the
// caller must check the format before it pays a reward. The format only changes the wording here.
Task<bool> ShowFullScreen(const AdInfo& ad, float seconds, Action onClick) {
    Node& root = Placeholder::Open("FullScreenAd", Placeholder::Kind::FullScreen).GetNode();
    Node& card = AddCard(root, std::move(onClick)).Place({0, 220}, {900, 1000});
    AddMark(card, {96, -72}, 64, Anchor::kTopLeft);
    AddPicture(card, {0, 210}, 280);
    Placeholder::AddText(card, TitleOf(ad.format), Placeholder::kHeading).Place({0, -40}, {800, 110});
    Placeholder::AddText(card, "This is a placeholder. On a phone, a real ad would play here.")
        .Place({0, -190}, {720, 160});
    Placeholder::AddText(card, ad.unitId, kUnitStyle.Sized(32)).Place({0, 70}, {800, 50}, Anchor::kBottom);
    return root.Add<Countdown>(seconds, ad.format == AdFormat::Rewarded).Outcome();
}

Placeholder& ShowBanner(const AdInfo& ad, Action onClick) {
    Placeholder& banner = Placeholder::Open("BannerAd", Placeholder::Kind::Overlay);
    Node& card = AddCard(banner.GetNode(), std::move(onClick), "ui/rounded_16").SetName("BannerAd");
    // The offset is that of the card's middle. Half its height, 75 units, above the bottom anchor
    // puts its lower edge on the bottom of the screen, which SandboxAdMediation::BannerLayout also
    // assumes.
    card.Place({0, kBannerSize.y / 2}, kBannerSize, Anchor::kBottom);
    AddPicture(card, {90, 0}, 104, Anchor::kLeft);
    Placeholder::AddText(card, "Banner ad placeholder", Placeholder::kHeading.Sized(44).Aligned(Anchor::kLeft))
        .Place({0, 24}, {620, 60});
    Placeholder::AddText(card, ad.unitId, kUnitStyle.Sized(30).Aligned(Anchor::kLeft)).Place({0, -30}, {620, 44});
    AddMark(card, {-76, 0}, 52, Anchor::kRight);
    return banner;
}

void DrawNative(Node& node, const std::string& unitId, Action onClick) {
    // The card stretches with the node, but what lies on it has fixed sizes. The lowest text ends
    // 133 units below the middle (120 plus half of 26), so a node less than 266 high would not
    // hold it.
    Node& card = AddCard(node, std::move(onClick), "ui/rounded_16").Stretch();
    AddMark(card, {40, -31}, 30, Anchor::kTopLeft);
    AddPicture(card, {0, 48}, 112);
    Placeholder::AddText(card, "Native ad", Placeholder::kHeading.Sized(34)).Place({0, -42}, {270, 46});
    Placeholder::AddText(card, "Placeholder", Placeholder::kBody.Sized(24)).Place({0, -80}, {270, 34});
    Placeholder::AddText(card, unitId, kUnitStyle.Sized(17)).Place({0, -120}, {270, 26});
}

}  // namespace frellow::PlaceholderAds
