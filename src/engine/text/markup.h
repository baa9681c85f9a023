#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// Reads the tags in a text: <color=#rrggbb>, which may add an alpha, and <size=n>, which may be a percentage.
/// Each holds until its closing tag. Anything else in angle brackets is ordinary text.
namespace frellow::Markup {

/// A stretch of text between tags.
struct Span {
    std::string_view text;
    float size = 0;
    std::optional<Color> color;
};

/// The spans point into `text`. `size` is that of the text outside any size tag.
std::vector<Span> Parse(std::string_view text, float size);

std::string Strip(std::string_view text);

}  // namespace frellow::Markup
