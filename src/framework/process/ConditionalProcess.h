#pragma once

#include <vector>

#include "framework/process/ProcessContainer.h"

namespace Quorlin::Core {

/// A child of a dependency graph: it starts once every item it requires is complete.
class ConditionalProcessItem final : public ProcessItemBase<ConditionalProcessItem> {
public:
    using ProcessItemBase::ProcessItemBase;

    /// Adds items that must be complete before this one starts; an item given twice counts once.
    template <class... R>
    ConditionalProcessItem& AddRequirements(const R&... requiredFinishedItems) {
        (AddRequirement(requiredFinishedItems), ...);
        return *this;
    }
    void AddRequirement(const Ref<ConditionalProcessItem>& requiredFinishedItem);
    bool TestIsReadyToExecute() const;
    void RemoveRequirementForDebug(const ConditionalProcessItem& itemToRemove);
    bool Requires(const ConditionalProcessItem& item) const;

    /// A required item, with its process held so that its state stays readable after the item
    /// itself is gone (an item of another container that has ended).
    struct Requirement {
        Ref<ConditionalProcessItem> item;
        const ConditionalProcessItem* identity;
        Shared<Core::Process> process;
    };
    const std::vector<Requirement>& RequiredFinishedItems() const { return _requiredFinishedItems; }
    /// Takes over a requirement of another item, also one whose item is gone.
    void AddRequirement(const Requirement& requirement);

private:
    std::vector<Requirement> _requiredFinishedItems;
};

/// Runs its children as a dependency graph: each child starts as soon as every child it
/// requires has completed; the container completes when all have. The graph is not validated:
/// a cycle, or a requirement on a killed child, waits until the container is killed.
class ConditionalProcess : public ProcessContainer<ConditionalProcessItem> {
public:
    using Item = ConditionalProcessItem;
    using IItem = ConditionalProcessItem;

    explicit ConditionalProcess(bool perfDebugEnabled = false, std::string debugTag = {});

    /// Takes an item out of the graph: who required it now requires what it required; its
    /// process is killed. Starts nothing by itself.
    void DisableItemForDebug(const Ref<Item>& targetItem);

protected:
    /// Runs passes over the graph for as long as something completes inside one.
    void RunPass() override;
    void EnumerateDebugInfoExtraTextLines(const LineSink& sink) override;
};

}  // namespace Quorlin::Core
