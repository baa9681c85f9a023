/*
 * Turns a template's description into live nodes, depth first. Each node gets its place, look and
 * children, and then its role. Roles met on the way down a branch are noted in the builder's
 * fields, from which the reward or popup above them takes its parts.
 */
#include "offers/library/ui/template_builder.h"

#include "engine/ui/layout.h"
#include "offers/library/ui/offer_popup.h"
#include "offers/library/ui/offer_widget.h"

namespace frellow::Talvex::ExternalOffers::UI {
namespace {

using Assets::OfferTemplate;
using Assets::TemplateNode;
using Assets::TemplateRole;

/// Builds nodes from a template, and notes those with a role for the component above them to pick up.
class Builder {
public:
    explicit Builder(std::shared_ptr<const OfferTemplate> model) : model_(std::move(model)) {}

    Node& Build(const TemplateNode& description, Node* parent) {
        Node& node = parent ? parent->AddChild(description.name) : Node::Create(description.name);
        // A node without a size is stretched, and its offset is not used.
        if (description.size) {
            node.Place(description.offset, *description.size);
        } else {
            node.Stretch();
        }
        node.SetAngle(description.angle);
        AddLook(description, node);
        if (description.rowSpacing) node.Add<StackLayout>(StackLayout::Axis::Row, *description.rowSpacing);
        // Children must come before GiveRole: MakeReward and MakePopup copy the parts noted so
        // far, and would miss any found later.
        for (const TemplateNode& child : description.children) Build(child, &node);
        GiveRole(description, node);
        return node;
    }

private:
    // The first match wins: text, picture, sprite, then plain colour. A node with none of them
    // gets no visible component.
    void AddLook(const TemplateNode& description, Node& node) const {
        const Color color = description.color.value_or(kWhite);
        if (description.text) {
            node.Add<Label>(*description.text, description.style);
        } else if (!description.picture.empty()) {
            // An unknown picture name makes `at` throw, which ends the build.
            node.Add<Image>(model_->pictures.at(description.picture), color).mode = Image::Mode::Fit;
        } else if (!description.sprite.empty()) {
            node.Add<Image>(description.sprite, color);
        } else if (description.color) {
            node.Add<Image>(color).raycastTarget = true;
        }
    }

    void GiveRole(const TemplateNode& description, Node& node) {
        switch (description.role) {
            case TemplateRole::None: break;
            case TemplateRole::Panel: panel_ = node; break;
            case TemplateRole::Close: parts_.closeButton = node.Add<Button>(); break;
            case TemplateRole::Cta: parts_.ctaButton = node.Add<Button>(); break;
            case TemplateRole::RewardAmount: amountText_ = node.Get<Label>(); break;
            case TemplateRole::RewardIcon:
                // The node may already have an image from AddLook; if not, it gets one for
                // OfferRewardItem::Set to fill.
                icon_ = node.GetOrAdd<Image>();
                icon_->mode = Image::Mode::Fit;
                break;
            case TemplateRole::Reward: MakeReward(description, node); break;
            case TemplateRole::Popup: MakePopup(node); break;
            case TemplateRole::Widget:
                // The button goes on first, as OfferWidget::OnCreate looks for it on this node.
                node.Add<Button>();
                node.Add<OfferWidget>();
                break;
        }
    }

    void MakeReward(const TemplateNode& description, Node& node) {
        parts_.rewardTemplate = node.Add<OfferRewardItem>(icon_, amountText_);

        // The description is a part of the model, which the function keeps alive.
        parts_.copyRewardTemplate = [model = model_, &description](Node& parent) -> OfferRewardItem& {
            // A new Builder keeps the copy's icon and label apart from those of the original. The
            // description has the Reward role, so building it adds the OfferRewardItem fetched
            // here.
            return *Builder(model).Build(description, &parent).Get<OfferRewardItem>();
        };
    }

    void MakePopup(Node& node) const {
        FadeGroup& group = node.Add<FadeGroup>();
        // Starts transparent, as a closed popup should be, so the first Open fades in from 0.
        group.alpha = 0;
        node.Add<OfferPopup>(OfferPopup::Transition{group, panel_, model_->animationDuration, model_->scaleAnimation},
                             parts_);
    }

    std::shared_ptr<const OfferTemplate> model_;
    Ref<Node> panel_;
    Ref<Image> icon_;
    Ref<Label> amountText_;
    OfferPopup::Parts parts_;
};

}  // namespace

// The model must not be null; Instantiate checks this before it calls.
Node& BuildTemplate(const std::shared_ptr<const OfferTemplate>& model, Node* parent) {
    const Assembly assembly;
    return Builder(model).Build(model->root, parent);
}

}  // namespace frellow::Talvex::ExternalOffers::UI
