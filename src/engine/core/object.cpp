/*
 * Backs each ObjectId with a table of slots. The constructor takes a free slot and raises its
 * generation; Find gives the object while the numbers still match, and Retire empties the slot for
 * reuse. The table has no lock, so it must stay on one thread.
 */
#include "engine/core/object.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <cxxabi.h>

namespace frellow {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

// The table outlives every run, so that a Ref left over from one run is absent in the next.
constinit std::vector<Slot> slots;
constinit std::vector<std::uint32_t> freeSlots;

ObjectId Register(Object& object) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    slots[index].object = &object;
    // Raised before use, so the first generation is 1 and a default ObjectId {0, 0} finds nothing.
    return {index, ++slots[index].generation};
}

}  // namespace

Object* ObjectId::Find() const {
    return slot < slots.size() && slots[slot].generation == generation ? slots[slot].object : nullptr;
}

bool ObjectId::IsAlive() const {
    const Object* object = Find();
    return object && !object->IsDoomed();
}

Object::Object() : id_(Register(*this)) {}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    Doom();
    // The destructor comes here again after an early Retire; a second push would give one slot to
    // two objects.
    if (!id_.Find()) return;
    slots[id_.slot].object = nullptr;
    freeSlots.push_back(id_.slot);
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' skips scopes inside template arguments: "a::B<c::D>"
    // becomes "B<c::D>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowMissingObject(const std::type_info& pointerType) {
    std::string name = ClassName(pointerType);
    std::erase(name, '*');
    throw MissingObject("There is no " + name + ".");
}

}  // namespace frellow
