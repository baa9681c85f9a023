/*
 * Keeps the run's list of option containers and flattens it, in order of registration, into the
 * list that the panel shows.
 */
#include "debug/overlay/option_container.h"

#include <algorithm>

#include "engine/core/run_local.h"

namespace frellow {
namespace {

struct Registry {
    std::vector<Ref<OptionContainer>> containers;
};

}  // namespace

void OptionContainer::Register(OptionContainer& container) {
    auto& containers = RunLocal<Registry>().containers;
    // Compares addresses, so a container is found again by identity, not by its contents.
    if (std::ranges::count(containers, &container, &Ref<OptionContainer>::Get) == 0) containers.emplace_back(container);
}

std::vector<const Option*> OptionContainer::Registered() {
    std::vector<const Option*> options;
    for (const OptionContainer* container : RunLocal<Registry>().containers) {
        // A container that is gone reads as null, and its entry is passed over.
        if (!container) continue;
        for (const Option& option : container->options_) options.push_back(&option);
    }
    return options;
}

void OptionContainer::Add(std::string name, Option::Member member, std::string displayName) {
    options_.push_back({category_, std::move(name), std::move(displayName), std::move(member)});
}

void OptionContainer::AddNumber(std::string name, int& field) {
    // Both functions refer to the field itself, so they show and change its current value.
    Add(std::move(name), Option::Number{[&field] { return field; }, [&field](int value) { field = value; }});
}

}  // namespace frellow
