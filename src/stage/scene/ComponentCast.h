#pragma once

#include <typeinfo>
#include <unordered_map>

#include "stage/scene/Component.h"

namespace Quorlin::Stage {

/// `dynamic_cast<T*>` of a component, with the answer to "is this type a T" kept once a type. A
/// cast that fails searches every base of the component's type, comparing type names on the way,
/// and lookups by type (a node's components, the canvas groups above a graphic) meet many
/// components every frame; most of them fail.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    // One table a thread: a type's answer never changes, so no thread waits on another's.
    thread_local std::unordered_map<const std::type_info*, bool> isA;
    const std::type_info* type = &typeid(*component);
    auto found = isA.find(type);
    if (found == isA.end()) found = isA.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
    if (!found->second) return nullptr;
    // A component type whose one, non-virtual base is Component is reached by a cast down that
    // searches nothing; an interface, or a base taken virtually, needs the search.
    if constexpr (requires(Component * c) { static_cast<T*>(c); })
        return static_cast<T*>(component);
    else
        return dynamic_cast<T*>(component);
}

}  // namespace Quorlin::Stage
