#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/Ref.h"

namespace Quorlin::Core {

/// Thrown by a guarded tween that reads or writes a target which is gone.
class TweenTargetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The checked way from a guarded tween to its target: the target, or a TweenTargetError named
/// after the shortcut when it is destroyed or was never set. Copies share one record.
template <class T>
class TweenGuard {
public:
    TweenGuard(const char* name, Ref<T> target, std::string info)
        : _record(std::make_shared<Record>(Record{name, std::move(target), std::move(info)})) {}

    T& operator()() const {
        T* object = _record->target.Get();
        if (!object || object->IsGone()) Fail();
        return *object;
    }

    /// "<name> tween target fail! info: <info>"
    std::string Message() const { return std::string(_record->name) + " tween target fail! info: " + _record->info; }

private:
    struct Record {
        const char* name;
        Ref<T> target;
        std::string info;
    };

    // The tween runner catches this, logs it as an exception and drops the tween; the error
    // reports hear every exception entry through the log's listener, so nothing more is called here.
    [[noreturn]] void Fail() const { throw TweenTargetError(Message()); }

    std::shared_ptr<const Record> _record;
};

}  // namespace Quorlin::Core
