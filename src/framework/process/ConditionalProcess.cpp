#include "framework/process/ConditionalProcess.h"

#include <algorithm>

namespace Quorlin::Core {

void ConditionalProcessItem::AddRequirement(const Ref<ConditionalProcessItem>& requiredFinishedItem) {
    const auto* identity = &*requiredFinishedItem;
    if (Requires(*identity)) return;
    _requiredFinishedItems.push_back({requiredFinishedItem, identity, identity->Process()});
}

bool ConditionalProcessItem::Requires(const ConditionalProcessItem& item) const {
    return std::any_of(_requiredFinishedItems.begin(), _requiredFinishedItems.end(),
                       [&item](const Requirement& r) { return r.identity == &item && r.item; });
}

bool ConditionalProcessItem::TestIsReadyToExecute() const {
    return std::all_of(_requiredFinishedItems.begin(), _requiredFinishedItems.end(),
                       [](const Requirement& r) { return r.process->CurrentState() == Process::State::Complete; });
}

void ConditionalProcessItem::RemoveRequirementForDebug(const ConditionalProcessItem& itemToRemove) {
    std::erase_if(_requiredFinishedItems,
                  [&itemToRemove](const Requirement& r) { return r.identity == &itemToRemove; });
}

ConditionalProcess::ConditionalProcess(bool perfDebugEnabled, std::string debugTag)
    : ProcessContainer(perfDebugEnabled, std::move(debugTag), "C-Proc (", "FF4444") {}

void ConditionalProcess::PerformExecute() {
    StampStart();
    RunPasses();
}

void ConditionalProcess::OnItemComplete(const Shared<Item>& item) {
    (void)item;
    RunPasses();
}

void ConditionalProcess::RunPasses() {
    bool somethingCompletedNow = true;
    bool allComplete = false;
    while (somethingCompletedNow && !allComplete) {
        somethingCompletedNow = false;
        allComplete = true;
        // A copy: children added from inside a child's Execute wait for the next pass.
        for (const auto& item : Snapshot()) {
            const auto& child = item->Process();
            if (child->CurrentState() == State::Standby && item->TestIsReadyToExecute()) {
                ExecuteItem(item);
                if (!Running()) return;
                if (child->CurrentState() == State::Complete) {
                    StampItem(*item, "sync-complete", false);
                    somethingCompletedNow = true;
                }
            }
            if (child->CurrentState() != State::Complete) allComplete = false;
        }
    }
    if (allComplete && Running()) CompleteAll();
}

void ConditionalProcess::DisableItemForDebug(const Ref<Item>& targetItem) {
    auto target = targetItem.Lock();
    if (!target) return;
    std::erase(_items, target);
    for (const auto& item : _items) {
        if (!item->Requires(*target)) continue;
        item->RemoveRequirementForDebug(*target);
        for (const auto& required : target->RequiredFinishedItems())
            if (required.item) item->AddRequirement(required.item);
    }
    target->Process()->KillIfIncomplete();
}

void ConditionalProcess::EnumerateDebugInfoExtraTextLines(const LineSink& sink) { RunningChildLines(sink, false); }

}  // namespace Quorlin::Core
