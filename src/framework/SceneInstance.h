#pragma once

#include "base/Ref.h"

namespace Quorlin::Core {

/// The one live instance of a scene component (or of a controller some run owns) that the game
/// reaches through `Instance()`: set when it comes up, cleared when that same one goes (a newer
/// one stays).
template <class T>
class SceneInstance {
public:
    static Ref<T> Get() { return Slot(); }
    static void Set(T& component) { Slot() = Ref<T>(&component); }
    static void Clear(const T& component) {
        if (Slot().Get() == &component) Slot().Reset();
    }

private:
    static Ref<T>& Slot() {
        static Ref<T> instance;
        return instance;
    }
};

}  // namespace Quorlin::Core
