#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "stage/scene/ComponentCast.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

/// What a type of component is to one lookup (a kind, whether it is a T), kept in slots picked by
/// the type's address. Walks that run over every node or graphic every frame meet the same few types
/// over and over: a slot is one comparison, where a map hashes and searches. A type whose slot holds
/// another is answered by `find` and takes the slot.
template <class V, std::size_t Bits = 6>
class TypeSlots {
public:
    template <class Find>
    V Get(const Component& component, Find&& find) {
        const std::type_info* type = &typeid(component);
        std::size_t index = 0;
        if constexpr (Bits > 0) {
            // Fibonacci hashing of the address: its top bits pick the slot.
            const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
            index = static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - Bits));
        }
        Slot& slot = _slots[index];
        if (slot.type != type) slot = {type, find(component)};
        return slot.value;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        V value{};
    };
    std::array<Slot, std::size_t(1) << Bits> _slots{};
};

/// `ComponentCast<T>` for the walks of every frame: the answer of a type is found in a slot first.
template <class T>
T* SlotCast(Component* component) {
    static_assert(std::is_base_of_v<Component, T>, "a component type");
    if (!component) return nullptr;
    thread_local TypeSlots<bool> slots;
    const bool isA = slots.Get(
        *component, [](const Component& c) { return ComponentCast<T>(const_cast<Component*>(&c)) != nullptr; });
    // The object is a T, and Component is its one, non-virtual base: the cast down is exact.
    return isA ? static_cast<T*>(component) : nullptr;
}

/// The first live component of type T on the node, as `Node::GetComponent`, through `SlotCast`.
template <class T>
T* FindComponent(const Node& node) {
    for (const auto& component : node.Components())
        if (auto* typed = SlotCast<T>(component.Get()); typed && !component->IsDestroyed()) return typed;
    return nullptr;
}

}  // namespace Quorlin::Stage
