#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/core/date_time.h"
#include "foundation/core/singleton.h"
#include "foundation/records/reward_item_data.h"
#include "foundation/records/shop_pack_id.h"
#include "foundation/save/cron_job_data.h"

namespace frellow {

/// One daily job of the save.
class CronJob {
public:
    explicit CronJob(CronJobData data) : data_(std::move(data)) {}

    const CronJobData& Data() const { return data_; }

    /// Grants its rewards so many times over and gives what it granted, which for an inactive job is nothing.
    std::vector<RewardItemData> Excute(int excuteTime) const;

private:
    CronJobData data_;
};

/// Pays the save's daily jobs for the whole days that the player has been away.
class CronJobsController final : public Singleton<CronJobsController> {
public:
    /// Pays up to now, and drops what has expired. Only the first call of a run acts; its caller then moves the last
    /// login on, which is what keeps a day from being paid twice.
    void Initialize();

    /// Pays for the time from the last login to `newDate`. A first call of the run does what Initialize does, up to
    /// that date.
    void ResetOnNewDay(DateTime newDate);

    /// Shows each pack's payout once the one before has been closed.
    Routine ReceiveRewards(std::vector<ShopPackId> source, std::vector<std::vector<RewardItemData>> rws);

    std::vector<CronJob> ListJobs;

private:
    void InitializeUntil(DateTime newDate);
    void PayUntil(DateTime newDate);

    bool isInitialized_ = false;
};

}  // namespace frellow
