/*
 * Turns the JSON layout of a popup or widget into an OfferTemplate, a tree of plain data. Read
 * makes one LayoutReader per call, whose ReadNode goes down the tree parent first, counting nodes
 * and noting picture names in the result on the way. Lengths and text sizes out of range are
 * clamped, while an unknown role, a bad colour, a "$name" without a value or too many nodes or
 * pictures throw, so the caller never gets half a template.
 */
#include "offers/library/assets/offer_template.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace frellow::Talvex::ExternalOffers::Assets {
namespace {

using namespace Configs;
using namespace Configs::OffersJson;

// A template comes from outside, so what it can cost is bounded.
constexpr int kMaxNodes = 200;
constexpr std::size_t kMaxPictures = 8;
// Offsets, sizes, angles and row spacings are clamped to this on both sides of zero.
constexpr float kMaxLength = 4000;
constexpr float kMinTextSize = 8;
constexpr float kMaxTextSize = 200;
constexpr float kMaxAnimationSeconds = 5;

// At a text size of 40 the outline is 3.2, rounded to 3. At the smallest size, 8, it is 0.64,
// which still rounds up to 1.
constexpr float kOutlineShare = 0.08f;

float Bounded(float length) {
    return std::clamp(length, -kMaxLength, kMaxLength);
}

// Gives nothing unless the array has exactly two elements, so [10] counts as absent. An element
// that is not a number becomes 0: ["x", 20] gives (0, 20).
std::optional<Vec2> ReadPair(const JsonObject& map, std::string_view key) {
    const JsonArray& pair = ElementsOf(map, key);
    if (pair.size() != 2) return std::nullopt;
    return Vec2(Bounded(ToFloat(pair[0]).value_or(0)), Bounded(ToFloat(pair[1]).value_or(0)));
}

/// Reads the nodes of one layout into a template.
class LayoutReader {
public:
    LayoutReader(const JsonObject& values, OfferTemplate& result) : values_(values), result_(result) {}

    TemplateNode ReadNode(const JsonObject& map) {
        // Counted before the children are read, so that an oversized tree stops at its 201st node
        // instead of being built to the end first.
        if (++nodeCount_ > kMaxNodes) throw std::runtime_error("The template has too many nodes.");
        TemplateNode node{.name = Text(map, "name").value_or("Node"),
                          .role = Role(map),
                          .offset = ReadPair(map, "at").value_or(Vec2()),
                          .size = ReadPair(map, "size"),
                          .angle = Bounded(GetFloat(map, "angle")),
                          .sprite = Text(map, "sprite").value_or(""),
                          .picture = Text(map, "picture").value_or(""),
                          .text = Text(map, "text"),
                          .style = Style(map),
                          .color = ColorAt(map, "color")};
        // The fallback of -1 stands for "no row", because a spacing of 0 still makes one.
        if (const float spacing = GetFloat(map, "row", -1); spacing >= 0) node.rowSpacing = Bounded(spacing);
        // Nodes that name the same picture share one entry, so the limit below counts distinct
        // names, and the ninth throws.
        if (!node.picture.empty()) result_.pictures.try_emplace(node.picture);
        if (result_.pictures.size() > kMaxPictures) throw std::runtime_error("The template has too many pictures.");

        for (const JsonValue& element : ElementsOf(map, "children")) {
            if (const auto* child = element.As<JsonObject>()) node.children.push_back(ReadNode(*child));
        }
        return node;
    }

private:
    // An empty text counts as absent. A value found through "$name" is returned as it is, so one
    // that itself begins with "$" is not looked up again.
    std::optional<std::string> Text(const JsonObject& map, std::string_view key) const {
        const std::string text = GetString(map, key);
        if (!text.starts_with('$')) return text.empty() ? std::nullopt : std::optional(text);
        const std::string value = GetString(values_, text.substr(1));
        if (value.empty()) throw std::runtime_error(fmt::format("The catalog gives no value for {}.", text));
        return value;
    }

    TemplateRole Role(const JsonObject& map) const {
        const std::string name = Text(map, "role").value_or("None");
        if (const auto role = ParseEnum<TemplateRole>(name)) return *role;
        throw std::runtime_error(fmt::format("There is no role \"{}\".", name));
    }

    /// "#rrggbb" or "#rrggbbaa".
    std::optional<Color> ColorAt(const JsonObject& map, std::string_view key) const {
        const std::optional<std::string> text = Text(map, key);
        if (!text) return std::nullopt;
        // Six digits get an opaque alpha: "#ff8000" becomes "ff8000ff", which splits into the
        // colour 0xff8000 and the alpha 255 / 255 = 1.
        const std::string digits = text->substr(1) + (text->size() == 7 ? "ff" : "");
        std::uint32_t rgba = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), rgba, 16).ptr;
        if (!text->starts_with('#') || digits.size() != 8 || *end != '\0') {
            throw std::runtime_error(fmt::format("\"{}\" is not a colour.", *text));
        }
        return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
    }

    // Shares the key "color" with the node itself: without it the text is white, while the node's
    // own colour stays unset.
    TextStyle Style(const JsonObject& map) const {
        TextStyle style{.color = ColorAt(map, "color").value_or(kWhite),
                        .weight = GetBool(map, "heavy") ? FontWeight::Black : FontWeight::Bold,
                        .wraps = GetBool(map, "wraps")};
        style.size = std::clamp(GetFloat(map, "fontSize", style.size), kMinTextSize, kMaxTextSize);
        // Needs the clamped size from the line above, since the width is a share of it.
        if (const std::optional<Color> outline = ColorAt(map, "outline")) {
            style.outline = std::round(style.size * kOutlineShare);
            style.outlineColor = *outline;
        }
        return style;
    }

    const JsonObject& values_;
    OfferTemplate& result_;
    int nodeCount_ = 0;
};

}  // namespace

OfferTemplate OfferTemplate::Read(const JsonObject& layout, const JsonObject& values) {
    OfferTemplate result;
    // The reader fills result.pictures through its reference while it returns the root, so result
    // must exist before it.
    result.root = LayoutReader(values, result).ReadNode(layout);
    result.animationDuration =
        std::min(GetFloat(layout, "animationDuration", result.animationDuration), kMaxAnimationSeconds);
    result.scaleAnimation = GetBool(layout, "scaleAnimation", result.scaleAnimation);
    return result;
}

}  // namespace frellow::Talvex::ExternalOffers::Assets
