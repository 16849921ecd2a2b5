#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "stage/scene/ComponentCast.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

/// What a type of component is to one lookup (a kind, whether it is a T), kept in slots picked by
/// the type's address. Walks that run over every node or graphic every frame meet the same few types
/// over and over: a slot is one comparison, where a map hashes and searches. Each address picks a
/// pair of slots, the type met last in front, so two types whose addresses pick the same pair (a
/// screen meets some forty types) both keep their answers. A type found in neither is answered by
/// `find` and takes the front slot; the one it displaces moves to the back.
template <class V, std::size_t Bits = 6>
class TypeSlots {
public:
    template <class Find>
    V Get(const Component& component, Find&& find) {
        const std::type_info* type = &typeid(component);
        std::size_t index = 0;
        if constexpr (Bits > 0) {
            // Fibonacci hashing of the address: its top bits pick the pair.
            const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
            index = static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - Bits));
        }
        Pair& pair = _pairs[index];
        if (pair.front.type == type) return pair.front.value;
        if (pair.back.type == type) {
            std::swap(pair.front, pair.back);
            return pair.front.value;
        }
        Slot found{type, find(component)};
        pair.back = pair.front;
        pair.front = found;
        return found.value;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        V value{};
    };
    struct Pair {
        Slot front, back;
    };
    std::array<Pair, std::size_t(1) << Bits> _pairs{};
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
