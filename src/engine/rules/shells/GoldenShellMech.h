#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine/core/M3CountRelation.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/rules/shells/GoldenShell.h"

namespace Quorlin::Engines {

class MechApi;

/// The golden-shell view.
class IGoldenShellMechListener {
public:
    virtual ~IGoldenShellMechListener() = default;
    virtual void OnShellCollected(GoldenShell& shell, bool forDebug) = 0;
    virtual void OnShellLevelChanged(GoldenShell& shell) = 0;
    virtual void OnShellUnlinkedFromTile(GoldenShell& shell, MjTile& tile) = 0;
    virtual void OnShellLinkedToTile(GoldenShell& shell, MjTile& tile) = 0;
};

/// Gold mode: every tile of the most frequent mark carries a shell; picking the tile collects
/// it, and open shells wear away with every other pick. Does nothing while gold mode is off.
class GoldenShellMech : public BaseMechT<MechApi> {
public:
    void Load(BaseLevel& level) override;
    int TryPostLoad(BaseLevel& level) override;
    /// Collected and worn-out shells stay alive until the round is cleared: views animate them.
    void Dispose() override { _removedShells.clear(); }

    /// Called for every accepted pick, before the tile leaves the board.
    void OnTilePickFromBoard(MjTile& pickTile);
    /// Moves the shells onto tiles of the chosen mark after the shuffle changed the marks.
    void ReLinkShellsAfterShuffle();
    void CollectRestShellsForDebug();

    bool Enabled() const { return _enabled; }
    /// The shells still on the board, in creation order.
    const std::vector<Core::Shared<GoldenShell>>& Shells() const { return _shells; }
    const M3CountRelation& CollectionProgress() const { return _collectionProgress; }
    int SelectedMarkId() const { return _selectedMarkId; }

    Core::Ref<IGoldenShellMechListener> listener;

private:
    int SelectMarkId() const;
    void Collect(GoldenShell& shell, bool forDebug);
    void RemoveSpentShells();

    bool _enabled = false;
    std::vector<Core::Shared<GoldenShell>> _shells;
    std::vector<Core::Shared<GoldenShell>> _removedShells;
    M3CountRelation _collectionProgress;
    int _selectedMarkId = 0;
};

}  // namespace Quorlin::Engines
