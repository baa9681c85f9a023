#pragma once

#include <array>
#include <bit>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/object.h"
#include "foundation/core/game_constant.h"
#include "foundation/records/item_type.h"

namespace frellow {

/// The run's publish and subscribe bus. Events are named in GameConstant::BatchEventName, and a handler takes exactly
/// the arguments of its event. A subscription ends with its target. Handlers may subscribe and unsubscribe freely.
class EventSystemServiceStatic {
public:
    using Argument = std::variant<int, std::string, ItemType>;

    /// Subscribes a member function of the target. The same one a second time is refused with an error in the log.
    template <class Target, class Base, class... Parameters>
    static void AddListener(Target& target, std::string_view eventName, void (Base::*method)(Parameters...)) {
        const auto call = [&target, method](Parameters... arguments) { (target.*method)(arguments...); };
        Add(target, eventName, Unpacking(std::function(call)), std::bit_cast<MethodId>(method));
    }

    /// Subscribes a lambda, which is never taken for a duplicate.
    template <class Callable>
    requires std::is_class_v<Callable>
    static void AddListener(const Object& target, std::string_view eventName, Callable handler) {
        Add(target, eventName, Unpacking(std::function(std::move(handler))), std::nullopt);
    }

    template <class Base, class... Parameters>
    static void RemoveListener(const Object& target, std::string_view eventName, void (Base::*method)(Parameters...)) {
        Remove(target, eventName, std::bit_cast<MethodId>(method));
    }

    /// Removes the target's oldest lambda.
    static void RemoveListener(const Object& target, std::string_view eventName) {
        Remove(target, eventName, std::nullopt);
    }

    /// Calls the handlers at once, newest first. An exception ends the dispatch and reaches the caller, and so do
    /// arguments that a handler does not take.
    template <class... Arguments>
    static void DispatchAll(std::string_view eventName, Arguments&&... arguments) {
        const std::array<Argument, sizeof...(Arguments)> list{Argument(std::forward<Arguments>(arguments))...};
        Dispatch(eventName, list);
    }

private:
    using Handler = std::function<void(std::span<const Argument>)>;
    using MethodId = std::array<std::byte, sizeof(void (Object::*)())>;
    struct EventBatchStatic;
    struct Bus;

    template <class... Parameters>
    static Handler Unpacking(std::function<void(Parameters...)> handler) {
        return [handler = std::move(handler)](std::span<const Argument> list) {
            if (list.size() != sizeof...(Parameters)) throw std::invalid_argument("Wrong number of event arguments.");
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                handler(std::get<std::remove_cvref_t<Parameters>>(list[Index])...);
            }
            (std::index_sequence_for<Parameters...>());
        };
    }

    static void Add(const Object& target, std::string_view eventName, Handler handler, std::optional<MethodId> method);
    static void Remove(const Object& target, std::string_view eventName, std::optional<MethodId> method);
    static void Dispatch(std::string_view eventName, std::span<const Argument> arguments);
};

}  // namespace frellow
