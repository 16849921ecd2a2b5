/*
 * Carries the result of an asynchronous call to typed handlers as well as the untyped ones of the
 * base class. The callback given to the call target leads to OnExecuteDone, which stores the
 * result, marks the process done, notifies the typed handlers before the untyped ones and then
 * clears both lists. The result itself stays for handlers attached later.
 */
#pragma once

#include <utility>
#include <vector>

#include "framework/process/old/SimpleAsyncProcessOld.h"

namespace Quorlin::Core {

/// An asynchronous call that hands a typed result to its handlers; a handler attached after
/// completion is called at once with the stored result.
template <class T>
class ResAsyncProcessOld : public SimpleAsyncProcessOld {
public:
    static constexpr const char* TYPE = "ResAsyncProcess<TCallResultType>";
    using CallTarget = Callback<void(Callback<void(T)>)>;

    ResAsyncProcessOld() = default;
    explicit ResAsyncProcessOld(CallTarget callTarget) : _callTarget(std::move(callTarget)) { Type = TYPE; }

    const T& Result() const { return _result; }

    using SimpleAsyncProcessOld::Handle;
    virtual void Handle(Callback<void(T)> onDone) {
        if (IsDone())
            onDone(_result);
        else
            _onDone.push_back(std::move(onDone));
    }

protected:
    void PerformExecute() override {
        if (!_callTarget) ThrowNoCallTarget();
        auto target = _callTarget;
        target(Callback<void(T)>(this, [this](T result) { OnExecuteDone(std::move(result)); }));
    }
    void PerformClear() override {
        SimpleAsyncProcessOld::PerformClear();
        _callTarget.Reset();
        _onDone.clear();
    }
    void NotifyCompleteHandlers() override {
        auto handlers = _onDone;
        for (auto& handler : handlers) handler(_result);
        SimpleAsyncProcessOld::NotifyCompleteHandlers();
    }
    void OnExecuteDone(T result) {
        auto keep = weak_from_this().lock();
        // Stored before MarkDone, whose progress event may reach code that reads Result or
        // attaches a handler.
        _result = std::move(result);
        MarkDone();
        NotifyCompleteHandlers();
        Clear();
    }

private:
    // Separate from the base class's private call target, which stays empty here; PerformExecute
    // tests and calls this one.
    CallTarget _callTarget;
    std::vector<Callback<void(T)>> _onDone;
    // Value-initialised, so Result gives 0 for an int before completion.
    T _result{};
};

}  // namespace Quorlin::Core
