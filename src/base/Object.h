#pragma once

#include <memory>

namespace Quorlin::Core {

/// Base of everything that can be watched by a Ref or own a callback.
/// Objects are always created with MakeShared, so a Ref can be made from `this`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Destroyed, though its memory may not be released yet (the scene releases at the end of
    /// the frame). Events, callbacks, tweens and routines skip an owner that is gone.
    bool IsGone() const { return _gone; }

protected:
    void MarkGone() { _gone = true; }

private:
    bool _gone = false;
};

}  // namespace Quorlin::Core
