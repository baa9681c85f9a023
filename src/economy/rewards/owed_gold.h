#pragma once

#include <map>

#include "foundation/core/singleton.h"

namespace frellow {

/// Gold that has been earned but is paid only when its coins land. It lasts the whole run, and pays all that it still
/// owes before the game quits or goes to the background, so none is ever lost.
class OwedGold final : public Singleton<OwedGold> {
public:
    /// Shows the gold in the reward popup. Closing that throws the coins.
    void Present(int gold);
    /// For coins that are already in the air.
    void PaySoon(int gold) { PayOnLanding(Owe(gold)); }

private:
    void OnPause(bool paused) override;
    void OnQuit() override { PayAll(); }

    int Owe(int gold);
    void PayOnLanding(int debt);
    void Pay(int debt);
    void PayAll();

    /// The amounts, by the number of the debt.
    std::map<int, int> debts_;
    int nextDebt_ = 0;
};

}  // namespace frellow
