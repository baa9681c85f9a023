#include "platform/sandbox/device/sandbox_store_review.h"

#include "platform/sandbox/placeholder.h"

namespace frellow {

Task<ReviewInfo> SandboxStoreReview::RequestFlow() {
    Record("request");
    co_await Respond("Request");
    co_return ReviewInfo{"sandbox"};
}

Task<> SandboxStoreReview::LaunchFlow(ReviewInfo) {
    co_await Respond("Launch");
    Record("launch");
    Placeholder::Notify("Thank you! On a phone, the store would now ask for your review.");
}

}  // namespace frellow
