#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"
#include "offers/game/driver/common.h"

namespace frellow {

/// The least that a game does to use the offers library. It starts the library on its first frame, by which time the
/// player must be signed in and the remote configuration activated.
class ExampleManager final : public Component {
public:
    void OnLevelCompleted();
    void OnReturnedToHome();

    int SimulatedLevel() const { return simulatedLevel_; }

    std::string appToken;
    std::string adid;
    std::string appId;
    /// Without one, popups open under the manager's own node.
    Ref<Node> popupsRoot;
    Ref<Node> widgetsRoot;
    /// Without it, rewards are confirmed unseen.
    bool showsRewardPopup = true;
    Sprite rewardIconPlaceholder;

private:
    void OnFirstFrame() override;
    void LogEventsOf(TalvexExternalOffers& offers);
    void OnOfferRewardsReceived(const std::vector<OfferRewardGrant>& grants);
    Node& PopupsRoot() const { return popupsRoot ? *popupsRoot : GetNode(); }

    int simulatedLevel_ = 2;
};

}  // namespace frellow
