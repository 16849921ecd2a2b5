/*
 * Keeps the shell drawn on each tile view in step with the golden shell mechanic. Loading
 * subscribes to the mechanic and draws the shells already linked; after that its callbacks drive
 * each change. Level 0 takes the shell off a view.
 */
#include "level/views/tiles/GoldenShellMechView.h"

#include "engine/rules/shells/GoldenShell.h"
#include "engine/rules/tiles/MjTile.h"
#include "level/hud/LevelGoldenPanel.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/tiles/BaseMjTileView.h"

namespace Quorlin::Game {

namespace {
Core::Ref<BaseMjTileView> GoldenShellTileView(const Engines::MjTile& tile) {
    // Views are looked up by tile id at each call, so none are held here.
    return MjBoardMechView::CurrentInstance()->GetTileViewById(tile.Id());
}
}  // namespace

void GoldenShellMechView::PerformLoad() {
    _mech->listener = Core::Ref<Engines::IGoldenShellMechListener>(this);
    // A shell may have no tile at load; it gets drawn once OnShellLinkedToTile reports one.
    for (const auto& shell : _mech->Shells())
        if (shell->LinkedTile())
            GoldenShellTileView(*shell->LinkedTile())->SetGoldenShellLevel(shell->Level(), true, false);
}

void GoldenShellMechView::PerformClear() {
    if (_mech) _mech->listener.Reset();
}

void GoldenShellMechView::OnShellCollected(Engines::GoldenShell& shell, bool forDebug) {
    // The shell must still be linked when this is called: its tile gives the view the icon flies
    // from.
    auto view = GoldenShellTileView(*shell.LinkedTile());
    if (auto panel = LevelGoldenPanel::Instance()) panel->ShowIconFlyFx(view->GetScreenPosition(), forDebug);
    // Collected, not broken: the shell goes without its frame or break effect.
    view->SetGoldenShellLevel(0, true, false);
}

void GoldenShellMechView::OnShellLevelChanged(Engines::GoldenShell& shell) {
    // The one call with a false second argument, so wear plays its effect.
    GoldenShellTileView(*shell.LinkedTile())->SetGoldenShellLevel(shell.Level(), false, false);
}

void GoldenShellMechView::OnShellUnlinkedFromTile(Engines::GoldenShell&, Engines::MjTile& tile) {
    // The shuffle relinks shells; the views refresh once the tiles have their new marks.
    GoldenShellTileView(tile)->SetGoldenShellLevel(0, true, true);
}

void GoldenShellMechView::OnShellLinkedToTile(Engines::GoldenShell& shell, Engines::MjTile& tile) {
    GoldenShellTileView(tile)->SetGoldenShellLevel(shell.Level(), true, true);
}

}  // namespace Quorlin::Game
