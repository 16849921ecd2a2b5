#pragma once

#include "base/Ref.h"
#include "engine/rules/boosts/BoostActionType.h"

namespace Quorlin::Engines {

class MechApi;

/// One boost: whether it may run now, and running it.
class BoostAction {
public:
    virtual ~BoostAction() = default;
    void InitApi(Core::Ref<MechApi> api) { _api = std::move(api); }
    virtual bool TestIsAllowed() = 0;
    virtual void Trigger() = 0;

protected:
    Core::Ref<MechApi> _api;
};

/// Sends up to three tiles from the bar to the extra stacks.
class SendToExtraBoardBoostAction : public BoostAction {
public:
    bool TestIsAllowed() override;
    void Trigger() override;
};

/// Takes back the latest pick, as long as no match, shuffle or send came after it.
class UndoPickBoostAction : public BoostAction {
public:
    bool TestIsAllowed() override;
    void Trigger() override;
    void IncrementUndoCount() { ++_undoCount; }
    /// Forgets every undoable pick, here and in the bar, board and providers.
    void ClearUndoCount();
    int UndoCount() const { return _undoCount; }

private:
    int _undoCount = 0;
};

/// Gives the tiles on the board new marks from the same multiset.
class ShuffleBoostAction : public BoostAction {
public:
    bool TestIsAllowed() override;
    void Trigger() override;
};

/// Makes the action of a boost type.
namespace BoostActionFactory {
/// A type outside the three fails with std::out_of_range naming "type".
Core::Shared<BoostAction> CreateBoostAction(BoostActionType type);
}  // namespace BoostActionFactory

}  // namespace Quorlin::Engines
