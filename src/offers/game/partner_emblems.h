#pragma once

#include <string_view>

/// The sprite that stands for each partner.
namespace frellow::PartnerEmblem {

inline constexpr std::string_view kAlmedia = "icons/partner_kite";
inline constexpr std::string_view kFluent = "icons/partner_wave";
inline constexpr std::string_view kVybs = "icons/partner_bolt";
inline constexpr std::string_view kVybsNew = "icons/partner_sprout";
inline constexpr std::string_view kMistplay = "icons/partner_comet";

}  // namespace frellow::PartnerEmblem
