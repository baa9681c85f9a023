#include "engine/core/run_local.h"

#include <stdexcept>

namespace frellow {

RunStorage::RunStorage() {
    if (current_) throw std::logic_error("Another run has not ended yet.");
    current_ = this;
}

RunStorage::~RunStorage() {
    // A destructor may ask for a value that has already gone; it is made again and destroyed in its turn.
    while (!entries_.empty()) {
        const Entry entry = entries_.back();
        entries_.pop_back();
        entry.destroy(values_[entry.slot]);
        values_[entry.slot] = nullptr;
    }
    current_ = nullptr;
}

std::size_t RunStorage::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void* RunStorage::Find(std::size_t slot) {
    if (!current_) throw std::logic_error("No engine is running.");
    return slot < current_->values_.size() ? current_->values_[slot] : nullptr;
}

void* RunStorage::Keep(std::size_t slot, void* value, Deleter destroy) {
    if (slot >= current_->values_.size()) current_->values_.resize(slot + 1);
    current_->values_[slot] = value;
    current_->entries_.push_back({slot, destroy});
    return value;
}

}  // namespace frellow
