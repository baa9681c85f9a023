#pragma once

#include "engine/ui/layout.h"

namespace frellow {

/// Lays its node out again a moment after it is shown.
class SelfReloadUI final : public Component {
public:
    /// After `delay` real seconds.
    void Refresh();
    void ForceRefresh() { Layout::Rebuild(GetNode()); }

    float delay = 0.25f;

private:
    void OnEnable() override { Refresh(); }
};

/// Holds the layout group of its node off for a moment after it is shown.
class SelfReloadUINew final : public Component {
private:
    void OnEnable() override;
};

/// Puts its node back in its place from time to time, whatever has moved it.
class FixedLocalPosition final : public Component {
public:
    float delayIter = 0.5f;
    Vec3 localPosition{};

private:
    void OnFrame() override;

    float counter_ = 0;
};

/// Spaces its node's children in a row about its origin; an even number lies one place to the left.
class AutoPositionCard final : public Component {
public:
    void AutoPositionChild();

    float distance = 50;
};

}  // namespace frellow
