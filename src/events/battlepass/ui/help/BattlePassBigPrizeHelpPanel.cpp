/*
 * Fills a panel with one reward cell per row of the pass's current big prize. The rows arrive
 * through a callback, and a request counter shared by LoadDrop and Clear decides whether an answer
 * still counts.
 */
#include "events/battlepass/ui/help/BattlePassBigPrizeHelpPanel.h"

#include <algorithm>
#include <vector>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/help/DropCells.h"
#include "library/rewards/Drops.h"
#include "shell/flights/UIDrop.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassBigPrizeHelpPanel);

void BattlePassBigPrizeHelpPanel::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _dropPlace, _dropItem);
}

void BattlePassBigPrizeHelpPanel::LoadDrop(const BattlePass& battlePass) {
    if (!battlePass.HasBigPrize()) return;
    const int request = ++_request;
    Drops(battlePass.CurrentBigPrizeDrop())
        .ToUIDrops(Core::Callback<void(std::vector<UIDropData>)>(this, [this, request](std::vector<UIDropData> rows) {
            if (request == _request) MakeDropCells(_dropItem, _dropPlace, std::move(rows));
        }));
}

void BattlePassBigPrizeHelpPanel::Show() { GetNode().SetActive(true); }

void BattlePassBigPrizeHelpPanel::Hide() { GetNode().SetActive(false); }

void BattlePassBigPrizeHelpPanel::Clear() {
    // Rows still on their way now fail the check in LoadDrop and can't refill the emptied panel.
    // LoadDrop itself removes no cells, so without this call between two loads both sets stay.
    ++_request;
    ClearDropCells(_dropItem, _dropPlace);
    GetNode().SetActive(false);
}

}  // namespace Quorlin::Game
