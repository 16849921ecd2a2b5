#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "framework/process/old/IProcessOld.h"

namespace Quorlin::Core {

/// The shared part of the request processes: ids from a global counter, the flags, the
/// progress that only grows, and the destroyed state after an abort. A running process owns
/// itself until it is done or aborted.
class AbstractProcessOld : public Object, public IProcessOld {
public:
    static constexpr const char* TYPE = "AbstractProcess";

    Event<float>& OnProgress() override { return _onProgress; }
    int Id() const override { return _id; }
    float Progress() const override { return _progress; }
    bool IsDone() const override { return _isDone; }
    bool IsInProgress() const override { return _isInProgress; }
    std::string Info() const override { return GetInfo(); }
    const std::string& DebugName() const override { return _debugName; }
    void SetDebugName(std::string debugName) override { _debugName = std::move(debugName); }
    void Execute() override;
    void Abort() override;

    virtual std::string GetInfo() const;
    void Handle(Callback<void()> onDone) override = 0;

protected:
    AbstractProcessOld();

    virtual void PerformExecute() = 0;
    virtual void PerformAbort() = 0;
    virtual void PerformClear() = 0;

    /// Grows the progress and announces it; a value not above the current one is ignored.
    void SetProgress(float progress);
    void SetIsInProgress(bool isInProgress) { _isInProgress = isInProgress; }
    void SetIsDone(bool isDone) { _isDone = isDone; }
    bool IsDestroyed() const { return _isDestroyed; }
    /// Drops the progress handlers and what the work held; the process no longer owns itself.
    void Clear();

    std::string Type = TYPE;

private:
    static int _idCounter;

    Event<float> _onProgress;
    std::string _debugName;
    int _id;
    bool _isInProgress = false;
    bool _isDone = false;
    bool _isDestroyed = false;
    float _progress = 0;
    std::shared_ptr<Object> _self;
};

}  // namespace Quorlin::Core
