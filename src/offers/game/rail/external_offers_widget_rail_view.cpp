/*
 * Builds a horizontally scrolling strip either from a JSON layout or from fixed numbers, then
 * caches references to its parts. Both ways start from the same node with a scroll view and a fade
 * group, and differ in placement, background and row. The parts are found by component type, so a
 * template that names no background or no widgets gives a view whose InitializeRuntime returns
 * false. SetExpanded and Arrange use the parts unchecked, so call them only after it has returned
 * true.
 */
#include "offers/game/rail/external_offers_widget_rail_view.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "ui/theme.h"

namespace frellow {
namespace {

using nlohmann::json;

constexpr Vec2 kWidgetSize{180, 180};

ExternalOffersWidgetRailView& AddStrip(Node& parent) {
    Node& strip = parent.AddChild("ExternalOffersWidgetViewport").SetPivot(Anchor::kTop);
    strip.Add<ScrollView>(ScrollView::Axis::Horizontal);
    strip.Add<FadeGroup>();
    return strip.Add<ExternalOffersWidgetRailView>();
}

GridLayout& AddWidgetRow(Node& strip, float spacing) {
    Node& row =
        strip.AddChild("ExternalOffersWidgets").SetAnchors(Anchor::kLeft, Anchor::kLeft).SetPivot(Anchor::kLeft);
    auto& grid = row.Add<GridLayout>(kWidgetSize, Vec2(spacing, 0));
    grid.fixedRows = 1;
    grid.align = Anchor::kLeft;
    grid.fitsWidth = grid.fitsHeight = true;
    return grid;
}

}  // namespace

ExternalOffersWidgetRailView& ExternalOffersWidgetRailView::CreateFromTemplate(Node& parent, std::string_view text) {
    // Parsed before any node is made, so text that is not JSON throws with nothing to undo.
    const json layout = json::parse(text);
    const Assembly assembly;
    ExternalOffersWidgetRailView& view = AddStrip(parent);
    Node& strip = view.GetNode();
    try {
        // Required, like the height: a missing or mistyped value throws into the handler below,
        // which removes the half-built strip.
        view.maxWidth_ = layout.at("maxWidth");
        const Vec2 size{view.maxWidth_, layout.at("height")};
        if (const auto bottom = layout.find("bottom"); bottom != layout.end()) {
            // A strip that stands on the foot of the panel, its middle so far to the side of the panel's.
            strip.SetPivot(Anchor::kBottom).Place({layout.at("x"), *bottom}, size, Anchor::kBottom);
        } else {
            // The template gives the distance down from the top, so a top of 20 becomes a y of
            // -20.
            strip.Place({0, -layout.at("top").get<float>()}, size, Anchor::kTop);
        }
        strip.SetScale(layout.value("scale", 1.0f));
        if (const auto sprite = layout.find("background"); sprite != layout.end()) {
            strip.Add<Image>(sprite->get<std::string>(), Palette::kShade);
        }
        if (const auto widgets = layout.find("widgets"); widgets != layout.end()) {
            const float margin = widgets->at("margin");
            AddWidgetRow(strip, widgets->at("spacing")).padding = {.left = margin, .right = margin};
        }
    } catch (const json::exception&) {
        strip.DestroyNow();
        throw;
    }
    return view;
}

ExternalOffersWidgetRailView& ExternalOffersWidgetRailView::CreateRuntimeFallback(Node& parent) {
    const Assembly assembly;
    ExternalOffersWidgetRailView& view = AddStrip(parent);
    Node& strip = view.GetNode();
    // Both anchors lie on the top edge, so the band runs from 114 to 334 below it: 220 high,
    // around widgets of 180.
    strip.Stretch({.left = 24, .top = 114, .right = 160, .bottom = -334}, Anchor::kTopLeft, Anchor::kTopRight);
    strip.Add<Image>(kDefaultBackgroundColor).raycastTarget = true;
    AddWidgetRow(strip, 12).padding.left = 8;
    view.InitializeRuntime();
    return view;
}

bool ExternalOffersWidgetRailView::InitializeRuntime() {
    // Looks up only what is still empty, so a repeated call fills gaps and keeps the parts already
    // found.
    if (!background_) background_ = GetNode().Get<Image>();
    if (!scrollRect_) scrollRect_ = GetNode().Get<ScrollView>();
    if (!canvasGroup_) canvasGroup_ = GetNode().Get<FadeGroup>();
    if (!widgetsRoot_) widgetsRoot_ = FindWidgetsRoot();
    if (scrollRect_ && widgetsRoot_) scrollRect_->SetContent(*widgetsRoot_);
    return background_ && scrollRect_ && canvasGroup_ && widgetsRoot_;
}

Node* ExternalOffersWidgetRailView::FindWidgetsRoot() const {
    const auto* grid = GetNode().GetInChildren<GridLayout>();
    return grid ? &grid->GetNode() : nullptr;
}

void ExternalOffersWidgetRailView::SetExpanded(bool expanded) {
    // Undoes the deactivation of a parked strip. A collapsed strip stays active and is hidden by
    // its alpha alone.
    GetNode().SetActive(true);
    canvasGroup_->alpha = expanded ? 1 : 0;
    canvasGroup_->interactable = canvasGroup_->blocksRaycasts = expanded;
    background_->raycastTarget = expanded;
    scrollRect_->SetEnabled(expanded);
}

void ExternalOffersWidgetRailView::Arrange() {
    // Must come first, because the width read next is the one that this pass gives the row.
    Layout::Rebuild(*widgetsRoot_);
    // With a greatest width of 600, spacing 12 and no margin, three widgets make the strip 564
    // wide, while four need 756 and scroll within 600.
    if (maxWidth_ > 0) GetNode().SetSize({std::min(widgetsRoot_->Size().x, maxWidth_), GetNode().Size().y});
}

}  // namespace frellow
