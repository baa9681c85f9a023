#pragma once

namespace frellow {

class Node;

/// What the screens need from the game around them.
class FlowHost {
public:
    enum class Place { Home, Level, Settings };

    virtual ~FlowHost() = default;

    /// Lets the testers' hidden controls be added to a screen that is being built. `parent` is a column as wide as a
    /// phone and as high as the screen; in the settings it is the panel's body.
    virtual void AddTestControls(Place place, Node& parent) = 0;
};

}  // namespace frellow
