#pragma once

#include "engine/scene/component.h"

namespace frellow::Corvane::Services {

/// Starts the social service and tells it that the game has been opened.
class FacebookManager final : public Component {
public:
    void Initialize();

private:
    static void InitCallback();
};

}  // namespace frellow::Corvane::Services
