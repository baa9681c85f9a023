#pragma once

#include <vector>

#include "offers/game/driver/common.h"
#include "offers/game/rail/external_offers_widget_rail_view.h"

namespace frellow {

/// Lends the library a strip on the home screen for its widgets. It keeps them in the order of the offers pattern,
/// shows the strip only while it holds one, and parks it under its own node while the home screen is away.
class WidgetRail final : public Component {
public:
    void SetLibrary(TalvexExternalOffers& sdk);
    void Attach(Node& homePanel);
    void Park();

private:
    void OnLateFrame() override { UpdateWidgetRailLayout(); }
    void OnDestroy() override { WithdrawFromLibrary(); }
    void EnsureWidgetViewport(Node& homePanel);
    void WithdrawFromLibrary();
    void RebuildWidgetSourceOrder();
    void UpdateWidgetRailLayout();
    std::vector<ObjectId> BuildWidgetSignature() const;
    void SortWidgetChildren();

    Ref<TalvexExternalOffers> sdk_;
    Ref<ExternalOffersWidgetRailView> widgetRailView_;
    Ref<Node> widgetsRoot_;
    /// A source's place is that of its first mention.
    std::vector<std::string> widgetSourceOrder_;
    /// The widgets as they were last laid out.
    std::vector<ObjectId> lastWidgetSignature_;
};

}  // namespace frellow
