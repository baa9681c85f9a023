#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "foundation/records/reward_item_data.h"
#include "foundation/records/shop_pack_id.h"

namespace frellow {

FRELLOW_ENUM(ExcuteType, None, ResetOnNewDay, SpecificTime);

/// A grant that pays out day by day until a date. Its dates are on the game clock.
struct CronJobData {
    std::string JobId;
    frellow::ExcuteType ExcuteType = frellow::ExcuteType::None;
    DateTime StartDate;
    DateTime ExpiredDate;
    DateTime NextTask;
    bool IsActive = false;

    /// What one day pays.
    std::vector<RewardItemData> listRewards;
    ShopPackId Source = ShopPackId::None;
    std::string ExtentData;

    bool operator==(const CronJobData&) const = default;
};

}  // namespace frellow
