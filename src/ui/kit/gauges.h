#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "ui/theme.h"
#include "ui/widgets/progress_bar.h"

/// What shows an amount.
namespace frellow::Kit {

inline constexpr Vec2 kCounterSize{300, Metrics::kTapSize};

/// The parts of a counter, for the builder that made it.
struct Counter {
    Node& node;
    Image& icon;
    Label& value;

    /// The green plus sign, which only shows that the counter can be tapped.
    Node& plus;

    /// The whole counter.
    Button& button;
};

/// A dark pill with an icon, an amount and a plus sign, as along the top of the screen.
Counter AddCounter(Node& parent, std::string name, std::string_view icon, Vec2 size = kCounterSize);

/// Runs from 0 to 1 until it is given another maximum. Its label is empty.
ProgressBar& AddProgressBar(Node& parent, std::string name, Vec2 size = {Metrics::kContentWidth, 44},
                            std::string_view fill = "ui/progress_fill");

}  // namespace frellow::Kit
