#pragma once

#include "engine/graphics/image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace frellow {

/// A strip that holds the offers' widgets in a row, and scrolls when they do not fit.
class ExternalOffersWidgetRailView final : public Component {
public:
    static constexpr Color kDefaultBackgroundColor = Color::Hex(0x2caae2);

    /// Makes the strip that a template describes (see docs/offers.md), with only the parts that it names.
    /// Throws, and leaves nothing behind, when the text is not a template.
    static ExternalOffersWidgetRailView& CreateFromTemplate(Node& parent, std::string_view text);
    /// A plain band along the top of the parent.
    static ExternalOffersWidgetRailView& CreateRuntimeFallback(Node& parent);

    /// Finds the strip's parts, and says whether it has them all.
    bool InitializeRuntime();

    /// A collapsed strip is invisible and lets touches through.
    void SetExpanded(bool expanded);
    /// Lays the widgets out now. A strip with a greatest width shrinks around them.
    void Arrange();

    Node* WidgetsRoot() const { return widgetsRoot_; }

private:
    void OnCreate() override { InitializeRuntime(); }
    Node* FindWidgetsRoot() const;

    Ref<Node> widgetsRoot_;
    Ref<Image> background_;
    Ref<ScrollView> scrollRect_;
    Ref<FadeGroup> canvasGroup_;
    /// 0 for a strip that keeps its size.
    float maxWidth_ = 0;
};

}  // namespace frellow
