#pragma once

#include <vector>

#include "flow/host.h"

namespace frellow {

/// Writes down which screens have offered room for the testers' controls.
class RecordingFlowHost : public FlowHost {
public:
    void AddTestControls(Place place, Node&) override { places.push_back(place); }

    std::vector<Place> places;
};

}  // namespace frellow
