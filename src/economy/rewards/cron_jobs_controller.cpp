/*
 * Pays the daily rewards of saved jobs for the days since the last login, then shows them. The
 * first pass, from Initialize or ResetOnNewDay, loads the jobs and pays; later new days go
 * straight to PayUntil. Rewards are granted before any popup opens, so the popups only report
 * them.
 */
#include "economy/rewards/cron_jobs_controller.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "economy/catalogue/resource_controller.h"
#include "economy/catalogue/shop_data.h"
#include "economy/rewards/grants.h"
#include "economy/rewards/popup_receive_reward.h"
#include "engine/async/task.h"
#include "engine/core/log.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/core/saturating.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/save/save_controller.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

std::vector<RewardItemData> CronJob::Excute(int excuteTime) const {
    if (!data_.IsActive) return {};
    std::vector<RewardItemData> payout = data_.listRewards;
    // The value already holds one run, so the other excuteTime - 1 are added: 50 over 3 days gains
    // 100 and becomes 150. The product is taken in 64 bits so that it cannot overflow an int.
    for (RewardItemData& reward : payout) AddSaturating(reward.value, std::int64_t{reward.value} * (excuteTime - 1));
    GrantRewards(payout);
    return payout;
}

void CronJobsController::Initialize() {
    InitializeUntil(DateTimeHelper::Instance()->GetTimeNow());
}

void CronJobsController::InitializeUntil(DateTime newDate) {
    if (std::exchange(isInitialized_, true)) return;
    Log::Info("[Cron] Initialize!!!");
    const Ref<SaveController> saves = SaveController::Instance();
    if (!saves) return;

    for (const CronJobData& job : saves->GetSaveData().ListCronJobs) ListJobs.emplace_back(job);
    PayUntil(newDate);
    saves->ValiateVipCard();
}

void CronJobsController::ResetOnNewDay(DateTime newDate) {
    // The first pass of a run pays these days already, and they must not be paid twice.
    if (!isInitialized_) return InitializeUntil(newDate);
    PayUntil(newDate);
}

void CronJobsController::PayUntil(DateTime newDate) {
    // This date is only read here, so a second call before it moves on would count the same days
    // again.
    const DateTime lastLogin = PlayerSave().lastLogedInDate;
    Log::Info("[Cron] ResetOnNewDay!!! > total day cron task: {0}", (newDate - lastLogin).ToString());

    std::vector<ShopPackId> sources;
    std::vector<std::vector<RewardItemData>> payouts;
    for (const CronJob& job : ListJobs) {
        // Days stop at the job's expiry: a login on the 10th, an expiry on the 13th and a newDate
        // on the 15th give 3. An expiry before the login gives less than 1 and is skipped.
        const int days = (std::min(newDate, job.Data().ExpiredDate) - lastLogin).Days();
        if (job.Data().ExcuteType != ExcuteType::ResetOnNewDay || days < 1) continue;
        if (std::vector<RewardItemData> payout = job.Excute(days); !payout.empty()) {
            sources.push_back(job.Data().Source);
            payouts.push_back(std::move(payout));
        }
    }
    Start(ReceiveRewards(std::move(sources), std::move(payouts)));
}

// Takes both lists by value, since the coroutine outlives the call that starts it. They are paired
// by index.
Routine CronJobsController::ReceiveRewards(std::vector<ShopPackId> source,
                                           std::vector<std::vector<RewardItemData>> rws) {
    for (std::size_t index = 0; index < rws.size(); ++index) {
        const ShopItemData* pack = ResourceController::Instance()->GetShopItemData(source.at(index));
        const std::string title = "Reward from " + (pack ? LocalizationHelper::Get(pack->name) : "");

        const Promise<void> closing;
        TopCanvas::Instance()->popupReceiveReward().Show(
            rws[index], [closing] { closing.Resolve(); }, title);
        // Waits for this popup to close, so that the next payout does not open over it.
        co_await closing.GetTask();
    }
}

}  // namespace frellow
