#pragma once

#include <string>

#include "engine/scene/component.h"

namespace frellow::Corvane::Common {

/// Publishes the build's version texts on its first frame. For each text, the first holder that has one wins.
class GameVersionInfo final : public Component {
public:
    /// Empty until a holder has run.
    static const std::string& BUILD_VERSION();
    static const std::string& BUILD_NUMBER();
    static const std::string& BUILD_TIME();

    std::string BuildVersion;
    std::string BuildNumber;
    std::string BuildTime;

protected:
    void OnFirstFrame() override;
};

}  // namespace frellow::Corvane::Common
