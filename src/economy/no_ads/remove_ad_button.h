#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "ui/theme.h"

namespace frellow {

/// Makes the button of its node open the offer to remove ads, and shows it only while there are ads to remove.
class RemoveAdButton final : public Component {
private:
    void OnFirstFrame() override;
    void CheckVisible();
};

/// A finished button, named "RemoveAds".
Button& AddRemoveAdButton(Node& parent, float size = Metrics::kTapSize);

}  // namespace frellow
