#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "platform/sandbox/sandbox_service.h"
#include "platform/store/store.h"

namespace frellow {

/// Sells everything and charges nothing. The service "store", with "Purchase". Its price texts are those of
/// "store/prices.json", unless its own setting "prices" has others.
class SandboxStore final : public Store, public SandboxService {
public:
    SandboxStore();

    StoreProduct Describe(std::string_view productId) const override;
    Task<StoreProduct> Purchase(std::string productId) override;
    bool ChargesMoney() const override { return false; }

private:
    std::map<std::string, std::string, std::less<>> prices_;
};

}  // namespace frellow
