#include <algorithm>
#include <vector>

#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "offers/game/overlay/popup_mistplay_info.h"
#include "offers/game/partner_emblems.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

constexpr float kCardPadding = 36;
constexpr float kTextWidth = Metrics::kContentWidth - 2 * kCardPadding;

/// The texts have words in a bright green, which needs a dark ground.
Node& AddDarkCard(Node& parent) {
    Node& card = Kit::AddColumn(parent, "Card");
    card.Add<Image>("ui/rounded_32", Palette::kNight);
    card.Get<StackLayout>()->padding = Insets::All(kCardPadding);
    return card;
}

Label& AddCardText(Node& card, std::string name) {
    return Kit::AddParagraph(card, std::move(name), {}, Styles::kLightBody, kTextWidth);
}

/// Over the home map a dimmed map is the right ground, but over another panel, such as the win popup's, a dim
/// backdrop lets that panel's ribbon show through beside this one's: there it hides what lies beneath.
class PanelCover final : public Component {
public:
    PanelCover(const BasePopup& popup, Image& backdrop) : popup_(popup), backdrop_(backdrop) {}

protected:
    void OnEnable() override {
        const std::vector<BasePopup*> shown = Scenes::FindAll<BasePopup>();
        const bool overPanel = std::ranges::any_of(shown, [this](const BasePopup* other) {
            return other != popup_.Get() && other->useAnim && other->IsShown();
        });
        backdrop_->color = overPanel ? Palette::kBackdrop.WithAlpha(1) : Palette::kBackdrop;
    }

private:
    Ref<const BasePopup> popup_;
    Ref<Image> backdrop_;
};

}  // namespace

void PopupMistplayInfo::Build() {
    Node& body = BuildPanel(Phrase::Fixed("Mistplay")).body;
    Node& backdrop = *GetNode().Find("Backdrop");
    backdrop.Add<PanelCover>(*this, *backdrop.Get<Image>());
    Kit::AddHeroIcon(body, PartnerEmblem::kMistplay);
    BuildBefore(body);
    BuildAfter(body);
}

void PopupMistplayInfo::BuildBefore(Node& body) {
    preObject_ = Kit::AddColumn(body, "Before");
    Node& card = AddDarkCard(*preObject_);
    reachLevelText_ = AddCardText(card, "ReachLevel");
    levelProgressSlider_ = Kit::AddProgressBar(card, "LevelProgress", {kTextWidth, 52});
    rewardCoinTextBefore_ = AddCardText(card, "Reward");
    Kit::AddButton(*preObject_, "KeepPlaying", "keep_playing").clicked.Connect(*this, &PopupMistplayInfo::Hide);
}

void PopupMistplayInfo::BuildAfter(Node& body) {
    afterObject_ = Kit::AddColumn(body, "After");
    Node& card = AddDarkCard(*afterObject_);
    descriptionTextAfter_ = AddCardText(card, "Description");
    rewardCoinTextAfter_ = Kit::AddPrize(card, "icons/gold", {}).amount;
    Kit::AddButton(*afterObject_, "Claim", "claim").clicked.Connect(*this, &PopupMistplayInfo::OnClick);
}

}  // namespace frellow
