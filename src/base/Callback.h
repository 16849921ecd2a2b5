#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "base/Object.h"

namespace Quorlin::Core {

template <class Signature>
class Callback;

/// A stored call that names its owner. It is skipped once the owner is gone (destroyed, even
/// before its memory is released) and keeps the
/// owner alive while it runs. Calling an empty or orphaned callback does nothing and returns R{}.
template <class R, class... A>
class Callback<R(A...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// `Callback(this, &Window::OnYes)`
    template <class O, class M, class = std::enable_if_t<std::is_member_function_pointer_v<M>>>
    Callback(O* owner, M method)
        : Callback(owner, [owner, method](A... a) -> R { return (owner->*method)(std::forward<A>(a)...); }) {}

    /// `Callback(this, [this](bool yes) { ... })`. The owner must exist and be made with
    /// MakeShared (std::invalid_argument otherwise); code that belongs to nothing uses Unowned.
    template <class O, class F, class = std::enable_if_t<!std::is_member_function_pointer_v<F>>>
    Callback(O* owner, F&& function)
        : _owner(WatchOwner(owner)),
          _hasOwner(true),
          _function(std::make_shared<const Function>(std::forward<F>(function))) {}

    /// A call that belongs to nothing that can go away (process-wide code, tests).
    template <class F>
    static Callback Unowned(F&& function) {
        Callback callback;
        callback._function = std::make_shared<const Function>(std::forward<F>(function));
        return callback;
    }

    /// Set, and its owner (if any) still exists.
    explicit operator bool() const {
        if (!_function || !*_function) return false;
        if (!_hasOwner) return true;
        auto owner = _owner.lock();
        return owner && !owner->IsGone();
    }

    R operator()(A... args) const {
        // Held locally: the call may reassign or destroy this callback.
        auto function = _function;
        if (!function || !*function) return R();
        std::shared_ptr<const Object> alive;
        if (_hasOwner && (!(alive = _owner.lock()) || alive->IsGone())) return R();
        return (*function)(std::forward<A>(args)...);
    }

    bool IsOwnedBy(const Object* owner) const { return _hasOwner && _owner.lock().get() == owner; }
    void Reset() { *this = Callback(); }

private:
    static std::weak_ptr<const Object> WatchOwner(const Object* owner) {
        if (!owner) throw std::invalid_argument("a callback needs an owner (Callback::Unowned for none)");
        auto watch = owner->weak_from_this();
        if (watch.expired()) throw std::invalid_argument("a callback owner must be made with MakeShared");
        return watch;
    }

    std::weak_ptr<const Object> _owner;
    bool _hasOwner = false;
    using Function = std::function<R(A...)>;
    std::shared_ptr<const Function> _function;  // shared by copies; never changed once set
};

}  // namespace Quorlin::Core
