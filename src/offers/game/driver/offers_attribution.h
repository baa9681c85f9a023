#pragma once

#include "engine/async/routine.h"
#include "engine/core/object.h"
#include "offers/game/driver/common.h"

namespace frellow {

/// Finds out who the player is to the offers backend, and which campaign brought them.
class OffersAttribution final : public Object {
public:
    /// One pass of questions. What an earlier pass found stays until an answer replaces it.
    Routine ResolveAttribution();

    /// Empty until it is known.
    const std::string& Adid() const { return found_.Adid; }
    /// The library's parameters, as far as attribution fills them.
    const ExternalOffersInitParams& Found() const { return found_; }

private:
    /// Wraps what takes an answer, so that it runs on the main thread, and only while this pass lasts.
    template <class Callback>
    auto WithinPass(Callback callback);

    void AskOptionalQuestions();
    void AskAdid();
    Routine ResolveAdid();
    void ReadCountry();
    void Report() const;

    ExternalOffersInitParams found_;
    int attributionGeneration_ = 0;
    bool hasAdvertisingAnswer_ = false;
    bool hasInstallAnswer_ = false;
    bool hasAdidAnswer_ = false;
};

}  // namespace frellow
