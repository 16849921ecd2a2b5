#pragma once

#include "engine/rules/shells/GoldenShellMech.h"
#include "level/views/MechView.h"

namespace Quorlin::Game {

/// The golden shells on the tiles of a gold level: their levels as they wear, and the flight of
/// a collected shell to the counter.
class GoldenShellMechView : public MechViewT<Engines::GoldenShellMech>, public Engines::IGoldenShellMechListener {
public:
    // Engines::IGoldenShellMechListener
    void OnShellCollected(Engines::GoldenShell& shell, bool forDebug) override;
    void OnShellLevelChanged(Engines::GoldenShell& shell) override;
    void OnShellUnlinkedFromTile(Engines::GoldenShell& shell, Engines::MjTile& tile) override;
    void OnShellLinkedToTile(Engines::GoldenShell& shell, Engines::MjTile& tile) override;

protected:
    void PerformLoad() override;
    void PerformClear() override;
};

}  // namespace Quorlin::Game
