#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "base/Object.h"

namespace Quorlin::Core {

/// Thrown when an empty Shared or a gone Ref is used; the frame loop logs it and goes on.
class NullRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullRef(const char* what);

template <class T>
class Ref;

/// Owns an object. Throws NullRefError when used empty.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> ptr) : _ptr(std::move(ptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Shared(Shared<U> other) : _ptr(std::move(other).Std()) {}

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_ptr) ThrowNullRef("empty Shared");
        return *_ptr;
    }
    explicit operator bool() const { return _ptr != nullptr; }
    T* Get() const { return _ptr.get(); }
    void Reset() { _ptr.reset(); }

    const std::shared_ptr<T>& Std() const& { return _ptr; }
    std::shared_ptr<T> Std() && { return std::move(_ptr); }

    template <class U>
    bool operator==(const Shared<U>& other) const {
        return _ptr == other.Std();
    }
    bool operator==(std::nullptr_t) const { return _ptr == nullptr; }

private:
    std::shared_ptr<T> _ptr;
};

/// Creates an object owned by the returned Shared.
template <class T, class... A>
Shared<T> MakeShared(A&&... args) {
    return Shared<T>(std::make_shared<T>(std::forward<A>(args)...));
}

/// Watches an object without owning it. `if (ref)` tells whether it still exists;
/// using a gone Ref throws NullRefError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Shared<U>& owner) : _weak(owner.Std()), _raw(owner.Get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _weak(other.Weak()), _raw(other.Raw()) {}
    /// From a live object created with MakeShared, usually `this`.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* object) {
        if (!object) return;
        std::shared_ptr<Object> base = object->shared_from_this();
        _weak = std::shared_ptr<T>(base, static_cast<T*>(object));
        _raw = object;
    }

    /// Holds the object for one expression, so a call through `->` keeps it alive to its end.
    class Held {
    public:
        explicit Held(std::shared_ptr<T> object) : _object(std::move(object)) {}
        T* operator->() const { return _object.get(); }

    private:
        std::shared_ptr<T> _object;
    };

    /// The object, kept alive until the end of the full expression; throws when gone.
    Held operator->() const {
        auto object = _weak.lock();
        if (!object) ThrowNullRef(_raw ? "Ref to a destroyed object" : "empty Ref");
        return Held(std::move(object));
    }
    T& operator*() const {
        if (_weak.expired()) ThrowNullRef(_raw ? "Ref to a destroyed object" : "empty Ref");
        return *_raw;
    }
    explicit operator bool() const { return !_weak.expired(); }

    /// The object, or null when gone. Use within one call only.
    T* Get() const { return _weak.expired() ? nullptr : _raw; }
    /// Keeps the object alive for as long as the result is held.
    Shared<T> Lock() const { return Shared<T>(_weak.lock()); }
    void Reset() { *this = Ref(); }

    const std::weak_ptr<T>& Weak() const { return _weak; }
    T* Raw() const { return _raw; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    std::weak_ptr<T> _weak;
    T* _raw = nullptr;
};

/// Down-casts a Ref; empty when the object is gone or of another type.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    auto* raw = dynamic_cast<U*>(ref.Get());
    return raw ? Ref<U>(Shared<U>(std::shared_ptr<U>(ref.Weak().lock(), raw))) : Ref<U>();
}

template <class U, class T>
Shared<U> SharedCast(const Shared<T>& shared) {
    return Shared<U>(std::dynamic_pointer_cast<U>(shared.Std()));
}

}  // namespace Quorlin::Core
