#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/process/ProcessFactory.h"
#include "framework/process/ProcessItem.h"

namespace Quorlin::Core {

/// The child list that the serial, parallel and conditional processes share: the add
/// operations, the weighted progress, the kill and cleanup rules and the performance stamps.
/// Each container decides when its children start.
template <class ItemT>
class ProcessContainer : public Process {
public:
    /// The weight of a synchronous action: it hardly moves a progress bar.
    static constexpr float kSyncActionWeight = 0.01f;

    using Handle = Ref<ItemT>;
    template <class T>
    using Arg = std::type_identity_t<T>;

    Handle AddItem(Shared<Core::Process> process) {
        auto item = MakeShared<ItemT>(std::move(process));
        _items.push_back(item);
        return item;
    }

    Handle AddSyncAction(Callback<void()> action) {
        return Light(AddItem(ProcessFactory::FromSyncAction(std::move(action))));
    }
    template <class T>
    Handle AddSyncAction(Callback<void(T)> action, Arg<T> actionArg) {
        return Light(AddItem(ProcessFactory::FromSyncAction<T>(std::move(action), std::move(actionArg))));
    }
    template <class T1, class T2>
    Handle AddSyncAction(Callback<void(T1, T2)> action, Arg<T1> actionArg1, Arg<T2> actionArg2) {
        return Light(AddItem(
            ProcessFactory::FromSyncAction<T1, T2>(std::move(action), std::move(actionArg1), std::move(actionArg2))));
    }

    Handle AddAsyncAction(Callback<void(ProcessDone)> asyncAction) {
        return AddItem(ProcessFactory::FromAsyncAction(std::move(asyncAction)));
    }
    template <class T>
    Handle AddAsyncAction(Callback<void(T, ProcessDone)> asyncAction, Arg<T> asyncActionArg) {
        return AddItem(ProcessFactory::FromAsyncAction<T>(std::move(asyncAction), std::move(asyncActionArg)));
    }
    template <class T1, class T2>
    Handle AddAsyncAction(Callback<void(T1, T2, ProcessDone)> asyncAction, Arg<T1> asyncActionArg1,
                          Arg<T2> asyncActionArg2) {
        return AddItem(ProcessFactory::FromAsyncAction<T1, T2>(std::move(asyncAction), std::move(asyncActionArg1),
                                                               std::move(asyncActionArg2)));
    }

    Handle AddLazyItem(LazyProcess::CreationMethod processCreationMethod) {
        return AddItem(ProcessFactory::CreateLazy(std::move(processCreationMethod)));
    }
    Handle AddCoroutine(CoroutineProcess::CoroutineMethod coroutineMethod) {
        return AddItem(ProcessFactory::FromCoroutine(std::move(coroutineMethod)));
    }
    Handle AddAsyncOperation(AsyncOperationProcess::CreationMethod asyncOperationCreationMethod) {
        return AddItem(ProcessFactory::FromAsyncOperation(std::move(asyncOperationCreationMethod)));
    }
    Handle AddSequence(const Stage::Sequence& sequence) { return AddItem(ProcessFactory::FromSequence(sequence)); }

    bool IsEmpty() const { return _items.empty(); }
    int ItemCount() const { return static_cast<int>(_items.size()); }

protected:
    ProcessContainer(bool perfDebugEnabled, std::string debugTag, std::string_view stampPrefix,
                     std::string_view stampColor)
        : _perfDebugEnabled(perfDebugEnabled),
          _debugTag(std::move(debugTag)),
          _stampPrefix(stampPrefix),
          _stampColor(stampColor) {}

    /// Starts the children that may start now and completes the container once all are done.
    virtual void RunPass() = 0;
    /// A child reported completion after the pass that started it.
    virtual void OnItemComplete(const Shared<ItemT>& item) {
        (void)item;
        RunPass();
    }

    void PerformExecute() override {
        StampStart();
        RunPass();
    }

    /// Runs `child` for `item` with a callback that reports back to this container.
    void ExecuteItem(const Shared<ItemT>& item) {
        StampItem(*item, "start", true);
        const auto& child = item->Process();
        child->skipExecutionCallbackIfCompletedInstantly = true;
        Ref<ItemT> watched(item);
        child->Execute(Callback<void()>(this, [this, watched] {
            auto reported = watched.Lock();
            if (!reported || CurrentState() != State::InProgress) return;
            StampItem(*reported, "complete", false);
            OnItemComplete(reported);
        }));
    }

    /// Whether the pass may go on: a child may have killed or completed its container.
    bool Running() const { return CurrentState() == State::InProgress; }

    void StampStart() {
        if (_perfDebugEnabled) _startStamp = Stamp("start", {});
    }
    void StampItem(ItemT& item, std::string_view message, bool start) {
        if (!_perfDebugEnabled) return;
        auto text = "Item (" + item.DebugTag + ") " + std::string(message);
        if (start)
            item.startStamp = Stamp(text, {});
        else
            Stamp(text, item.startStamp);
    }
    /// Completes the container, stamping it first.
    void CompleteAll() {
        if (_perfDebugEnabled) Stamp("complete", _startStamp);
        SetComplete();
    }

    float PerformGetInProgressRatio() override {
        if (!_totalWeight) {
            float total = 0;
            for (const auto& item : _items) total += item->Weight;
            _totalWeight = total;
        }
        float sum = 0;
        for (const auto& item : Snapshot()) sum += item->Process()->GetProgress() * item->Weight;
        if (!(*_totalWeight > 0)) return 0;
        const float ratio = sum / *_totalWeight;
        // Children added after the total was fixed would carry it past 1.
        if (!(ratio >= 0)) return 0;
        return ratio > 1 ? 1 : ratio;
    }

    void PerformProgressionAbort() override {
        for (const auto& item : Snapshot()) item->Process()->KillIfIncomplete();
    }

    void PerformCleanup() override { _items.clear(); }

    /// The debug lines of the running children, or of the first of them only.
    void RunningChildLines(const LineSink& sink, bool firstOnly) {
        for (const auto& item : Snapshot()) {
            if (item->Process()->CurrentState() != State::InProgress) continue;
            item->Process()->EnumerateDebugInfoTextLines(sink);
            if (firstOnly) return;
        }
    }

    /// A copy to walk while children may change the list.
    std::vector<Shared<ItemT>> Snapshot() const { return _items; }

    std::vector<Shared<ItemT>> _items;

private:
    Handle Light(Handle item) {
        item->SetWeight(kSyncActionWeight);
        return item;
    }
    PerfStamp Stamp(std::string_view message, const PerfStamp& since) {
        return PerfDebugUtil::LogStamp(_stampPrefix + _debugTag + ") " + std::string(message), _stampColor, since);
    }

    std::optional<float> _totalWeight;
    bool _perfDebugEnabled;
    std::string _debugTag;
    PerfStamp _startStamp;
    std::string _stampPrefix;
    std::string _stampColor;
};

}  // namespace Quorlin::Core
