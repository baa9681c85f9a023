#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "offers/library/configs/offers_json.h"

namespace frellow::Talvex::ExternalOffers::Assets {

/// What the library makes of a node of a template, beyond its look.
FRELLOW_ENUM(TemplateRole, None, Popup, Panel, Close, Cta, Reward, RewardIcon, RewardAmount, Widget);

/// One node of a template. docs/offers.md describes the JSON that it is read from.
struct TemplateNode {
    std::string name;
    TemplateRole role = TemplateRole::None;

    /// From the middle of the parent. Without a size it fills the parent.
    Vec2 offset{};
    std::optional<Vec2> size;
    float angle = 0;

    /// It shows one of the app's sprites, a picture of the template, a text, or else a patch of its colour, if any.
    std::string sprite;
    std::string picture;
    std::optional<std::string> text;
    TextStyle style;
    std::optional<Color> color;

    /// Lines its children up side by side, this far apart.
    std::optional<float> rowSpacing;
    std::vector<TemplateNode> children;
};

/// The description of a popup or widget: only data, from which any number of instances can be built.
struct OfferTemplate {
    /// A text "$name" in `layout` stands for the member of `values` of that name. Throws when the layout is too
    /// large, or asks for a value, role or colour that does not exist.
    static OfferTemplate Read(const Configs::JsonObject& layout, const Configs::JsonObject& values);

    TemplateNode root;

    /// Every picture that the nodes name, by location. Read leaves them empty for the loader to fill.
    std::map<std::string, Sprite> pictures;

    float animationDuration = 0.25f;
    bool scaleAnimation = true;
};

}  // namespace frellow::Talvex::ExternalOffers::Assets
