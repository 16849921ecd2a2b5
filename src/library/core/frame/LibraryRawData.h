#pragma once

#include <typeinfo>

namespace Quorlin::Game {

/// One field of a data set found by name: its address and its exact type, so that a library can
/// tell a list of its records from anything else.
struct LibraryRawData {
    const std::type_info* type = nullptr;
    void* value = nullptr;

    template <class T>
    static LibraryRawData Of(T& field) {
        return {&typeid(T), &field};
    }
    /// The field as T, or null when it has another type.
    template <class T>
    T* As() const {
        return type && *type == typeid(T) ? static_cast<T*>(value) : nullptr;
    }
};

}  // namespace Quorlin::Game
