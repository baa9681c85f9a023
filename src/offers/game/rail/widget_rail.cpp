/*
 * Attach puts a strip under the home panel, reads the widget order and hands the row's node to the
 * library. After that, each late frame compares the ids of the row's children with those last laid
 * out, and sorts and arranges only when they differ. Park withdraws the row and moves the strip
 * under this component's own node, and that parent is what tells later frames to do nothing.
 * SetLibrary and Attach may come in either order, since the later one passes the row on.
 */
#include "offers/game/rail/widget_rail.h"

#include <algorithm>

#include "engine/files/resources.h"
#include "engine/scene/node.h"
#include "offers/game/driver/offers_config.h"
#include "offers/library/ui/offer_widget.h"

namespace frellow {
namespace {

using RailView = ExternalOffersWidgetRailView;

constexpr std::string_view kWidgetRailResourcePath = "ExternalOffers/ExternalOffersWidgetViewport";

RailView* TryLoadRail(Node& parent) {
    try {
        const std::optional<std::string> text = Resources::TryRead(fmt::format("{}.json", kWidgetRailResourcePath));
        if (!text) return nullptr;
        RailView& view = RailView::CreateFromTemplate(parent, *text);
        if (view.InitializeRuntime()) return &view;
        // Removes the incomplete strip, so that it does not stand beside the fallback that the
        // caller then makes.
        view.GetNode().DestroyNow();
        Log::Error("{} The rail template lacks required references; using the fallback layout.", kOffersTag);
    } catch (const std::exception& failure) {
        Log::Error("{} The rail template cannot be read: {}", kOffersTag, failure.what());
    }
    return nullptr;
}

// A child that is no offer widget, or whose source is empty, is ranked by its node's name.
const std::string& KeyOf(const Node& child) {
    const auto* widget = child.Get<Talvex::ExternalOffers::UI::OfferWidget>();
    return widget && !widget->Source().empty() ? widget->Source() : child.Name();
}

}  // namespace

void WidgetRail::SetLibrary(TalvexExternalOffers& sdk) {
    sdk_ = sdk;
    if (widgetsRoot_) sdk.SetWidgetsRoot(widgetsRoot_);
}

void WidgetRail::Attach(Node& homePanel) {
    EnsureWidgetViewport(homePanel);
    RebuildWidgetSourceOrder();
    // Makes a row that already holds widgets count as changed, so it is sorted by the order just
    // read.
    lastWidgetSignature_.clear();
    UpdateWidgetRailLayout();
    if (sdk_) sdk_->SetWidgetsRoot(widgetsRoot_);
}

void WidgetRail::EnsureWidgetViewport(Node& homePanel) {
    // Parking keeps the view, so a later visit reuses it without reading the template again.
    if (!widgetRailView_) widgetRailView_ = TryLoadRail(homePanel);
    if (!widgetRailView_) {
        Log::Warning("{} Cannot load Resources/{}; using the runtime fallback layout.", kOffersTag,
                     kWidgetRailResourcePath);
        widgetRailView_ = RailView::CreateRuntimeFallback(homePanel);
    }
    widgetsRoot_ = widgetRailView_->WidgetsRoot();
    // Leaving this component's node ends the parked state, so it must happen before the layout
    // update in Attach.
    widgetRailView_->GetNode().SetParent(&homePanel, Node::Keep::Local).BringToFront();
    widgetRailView_->SetExpanded(false);
}

void WidgetRail::Park() {
    if (!widgetRailView_) return;
    WithdrawFromLibrary();
    widgetRailView_->SetExpanded(false);
    widgetRailView_->GetNode().SetActive(false).SetParent(&GetNode(), Node::Keep::Local);
}

void WidgetRail::WithdrawFromLibrary() {
    if (sdk_ && widgetsRoot_) sdk_->ClearWidgetsRoot(widgetsRoot_);
}

void WidgetRail::RebuildWidgetSourceOrder() {
    // Cleared first, so a failed read leaves an empty order and the widgets are sorted by name
    // alone.
    widgetSourceOrder_.clear();
    try {
        widgetSourceOrder_ = OffersConfig::ReadPattern();
    } catch (const std::exception& failure) {
        Log::Warning("{} Cannot read widget order from Remote Config: {}", kOffersTag, failure.what());
    }
}

void WidgetRail::UpdateWidgetRailLayout() {
    const bool isParked = !widgetRailView_ || widgetRailView_->GetNode().Parent() == &GetNode();
    if (isParked || BuildWidgetSignature() == lastWidgetSignature_) return;

    SortWidgetChildren();
    // Taken again because sorting changes the order of the ids. The signature from before the sort
    // would differ on the next frame and cause another layout.
    lastWidgetSignature_ = BuildWidgetSignature();
    widgetRailView_->SetExpanded(!lastWidgetSignature_.empty());
    widgetRailView_->Arrange();
}

std::vector<ObjectId> WidgetRail::BuildWidgetSignature() const {
    std::vector<ObjectId> signature;
    for (const Node* child : widgetsRoot_->Children()) {
        // A widget about to be destroyed already counts as gone, so the strip can collapse without
        // waiting for it.
        if (!child->IsDoomed()) signature.push_back(child->Id());
    }
    return signature;
}

void WidgetRail::SortWidgetChildren() {
    const auto rankOf = [this](const Node* child) {
        const std::string& key = KeyOf(*child);
        const auto isKey = [&key](const std::string& source) { return Strings::EqualsIgnoreCase(source, key); };
        // Ranks by place in the pattern, then by name. With the pattern "b, a", the children "D",
        // "A", "c" and "b" become b, A, c, D: the unlisted ones share the end position and follow
        // in alphabetical order.
        return std::pair(std::ranges::find_if(widgetSourceOrder_, isKey), Strings::ToUpper(key));
    };
    std::vector<Node*> children = widgetsRoot_->Children();
    std::ranges::stable_sort(children, {}, rankOf);
    // Each call moves its child behind those moved before, so the row ends up in sorted order.
    for (Node* child : children) child->BringToFront();
}

}  // namespace frellow
