/*
 * Starts children in dependency order by scanning them repeatedly: a pass executes each child in
 * Standby whose requirements are complete, and another follows while that may have unlocked more.
 * Requirements are stored on the waiting item, and readiness is read from the state of the
 * required processes, not from a counter. DisableItemForDebug edits the same requirement lists
 * that the passes read.
 */
#include "framework/process/ConditionalProcess.h"

#include <algorithm>

namespace Quorlin::Core {

void ConditionalProcessItem::AddRequirement(const Ref<ConditionalProcessItem>& requiredFinishedItem) {
    const auto* identity = &*requiredFinishedItem;
    AddRequirement(Requirement{requiredFinishedItem, identity, identity->Process()});
}

void ConditionalProcessItem::AddRequirement(const Requirement& requirement) {
    // The watching Ref keeps the item's memory, so its address names it even once it is gone.
    const bool held = std::any_of(_requiredFinishedItems.begin(), _requiredFinishedItems.end(),
                                  [&requirement](const Requirement& r) { return r.identity == requirement.identity; });
    if (!held) _requiredFinishedItems.push_back(requirement);
}

bool ConditionalProcessItem::Requires(const ConditionalProcessItem& item) const {
    return std::any_of(_requiredFinishedItems.begin(), _requiredFinishedItems.end(),
                       [&item](const Requirement& r) { return r.identity == &item && r.item; });
}

bool ConditionalProcessItem::TestIsReadyToExecute() const {
    // An item without requirements is ready at once, since all_of is true for an empty list.
    return std::all_of(_requiredFinishedItems.begin(), _requiredFinishedItems.end(),
                       [](const Requirement& r) { return r.process->CurrentState() == Process::State::Complete; });
}

void ConditionalProcessItem::RemoveRequirementForDebug(const ConditionalProcessItem& itemToRemove) {
    std::erase_if(_requiredFinishedItems,
                  [&itemToRemove](const Requirement& r) { return r.identity == &itemToRemove; });
}

ConditionalProcess::ConditionalProcess(bool perfDebugEnabled, std::string debugTag)
    : ProcessContainer(perfDebugEnabled, std::move(debugTag), "C-Proc (", "FF4444") {}

void ConditionalProcess::RunPass() {
    bool anotherPass = true;
    bool allComplete = false;
    while (anotherPass) {
        bool somethingCompletedNow = false;
        allComplete = true;
        // A copy: children added or taken out from inside a child's Execute are seen by the
        // next pass, which runs whenever the list changed.
        const auto items = Snapshot();
        for (const auto& item : items) {
            const auto& child = item->Process();
            if (child->CurrentState() == State::Standby && item->TestIsReadyToExecute()) {
                ExecuteItem(item);
                // Executing a child may end the container; no further child may be started then.
                if (!Running()) return;
                if (child->CurrentState() == State::Complete) {
                    StampItem(*item, "sync-complete", false);
                    somethingCompletedNow = true;
                }
            }
            if (child->CurrentState() != State::Complete) allComplete = false;
        }
        // With children [B, A], where B requires A and both finish synchronously, the first pass
        // skips B and completes A, so a second pass runs B. A changed list also forces a rescan,
        // so allComplete describes the current children.
        anotherPass = (somethingCompletedNow && !allComplete) || items != _items;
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
        // If C requires B and B requires A, disabling B leaves C requiring A.
        for (const auto& required : target->RequiredFinishedItems()) item->AddRequirement(required);
    }
    // Killed only after the rewiring: an aborted process does not count as complete, so an item
    // still requiring it would not start.
    target->Process()->KillIfIncomplete();
}

void ConditionalProcess::EnumerateDebugInfoExtraTextLines(const LineSink& sink) { RunningChildLines(sink, false); }

}  // namespace Quorlin::Core
