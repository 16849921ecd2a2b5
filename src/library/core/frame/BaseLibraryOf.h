#pragma once

#include <string>

#include "base/Ref.h"
#include "library/core/frame/BaseLibrary.h"
#include "library/core/frame/LibraryError.h"

namespace Quorlin::Game {

/// A library with one process-wide instance of its concrete class T, reached as T::Instance().
/// Made with MakeShared by the library list; a second construction is refused.
template <class T>
class BaseLibraryOf : public BaseLibrary {
public:
    explicit BaseLibraryOf(std::string name) : BaseLibrary(std::move(name)) {
        if (_instance) throw LibraryError("already instantiated!");
        _instance = this;  // kept as the base: the derived part is not made yet
    }
    ~BaseLibraryOf() override {
        if (_instance == this) _instance = nullptr;
    }

    /// The library, or an empty Ref before it is made.
    static Core::Ref<T> Instance() { return _instance ? Core::Ref<T>(static_cast<T*>(_instance)) : Core::Ref<T>(); }
    static void SetInstance(T* instance) { _instance = instance; }

private:
    static inline BaseLibraryOf* _instance = nullptr;
};

}  // namespace Quorlin::Game
