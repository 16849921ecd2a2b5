/*
 * Answers whether a boost may act, joining the mech's own rule with what the board is still
 * playing, and sends a triggered boost through the page's input mech rather than to its own. The
 * loaded view is reached through one static slot.
 */
#include "level/views/boosts/BoostActionMechView.h"

#include "engine/rules/api/MechApi.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/input/InputActions.h"
#include "engine/rules/input/InputMech.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/PageMechs.h"
#include "level/views/tiles/BaseMjTileView.h"

namespace Quorlin::Game {

namespace {
// A plain pointer that doesn't notice destruction, so both the clean-up and the destructor empty
// it, each only while it still points to their own view.
BoostActionMechView*& BoostActionMechViewSlot() {
    static BoostActionMechView* instance = nullptr;
    return instance;
}
}  // namespace

BoostActionMechView::~BoostActionMechView() {
    if (BoostActionMechViewSlot() == this) BoostActionMechViewSlot() = nullptr;
}

Core::Ref<BoostActionMechView> BoostActionMechView::CurrentInstance() {
    return Core::Ref<BoostActionMechView>(BoostActionMechViewSlot());
}

void BoostActionMechView::PerformLoad() { BoostActionMechViewSlot() = this; }

void BoostActionMechView::PerformClear() {
    if (BoostActionMechViewSlot() == this) BoostActionMechViewSlot() = nullptr;
}

bool BoostActionMechView::TestAnyBoardTileHasFxInProgress() const {
    auto board = MjBoardMechView::CurrentInstance();
    auto* boardMech = PageMechs::Board();
    // Without a board nothing can be playing, so a shuffle isn't held back here.
    if (!board || !boardMech) return false;
    for (const auto& tile : boardMech->Tiles())
        if (board->GetTileViewById(tile->Id())->FxInProgress()) return true;
    return false;
}

bool BoostActionMechView::TestBoostActionIsAllowed(Engines::BoostActionType type) const {
    // A shuffle would throw the tiles about while they still drop in or roll their reels.
    if (type == Engines::BoostActionType::Shuffle && TestAnyBoardTileHasFxInProgress()) return false;
    // The mech reference is empty before binding and after Dispose; the answer is then no.
    return _mech && _mech->TestBoostActionIsAllowed(type);
}

// Doesn't ask whether the boost is allowed; with no input view loaded the request is dropped
// silently.
void BoostActionMechView::TriggerBoostAction(Engines::BoostActionType type) {
    if (auto* input = PageMechs::Input()) input->TryTriggerAction(Core::MakeShared<Engines::BoostActionAction>(type));
}

}  // namespace Quorlin::Game
