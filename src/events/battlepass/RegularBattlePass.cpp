/*
 * Runs the regular passes one after another by a season order shared across the process.
 * InitializeOrdering builds that order from the passes' records, CheckCanActivate lets a pass
 * start only when the order names it at the saved position, and PerformFinish moves the position
 * on by one. Until the order is built no pass is named, so none can activate.
 */
#include "events/battlepass/RegularBattlePass.h"

#include <memory>

#include "events/battlepass/BattlePassController.h"
#include "framework/util/PriorityOrderingAlgorithm.h"
#include "player/Player.h"
#include "player/save/PlayerData.h"
#include "player/save/events/BattlePassSaveData.h"

namespace Quorlin::Game {

namespace {
/// The season order of the process; rebuilt at every initialisation of the controller.
std::unique_ptr<Core::PriorityOrderingAlgorithm>& Ordering() {
    static std::unique_ptr<Core::PriorityOrderingAlgorithm> ordering;
    return ordering;
}

// The pointer is borrowed from the player's current data, so fetch it anew for each use instead of
// keeping it.
Save::BattlePassSaveData* SaveOf() {
    auto player = Player::Instance();
    if (!player || !player->GetData() || !player->GetData()->battlePass) return nullptr;
    return player->GetData()->battlePass.Get();
}
}  // namespace

RegularBattlePass::RegularBattlePass(Core::Shared<BattlePassLibItem> libItem)
    : BattlePass(std::move(libItem), BattlePassType::Base) {}

int RegularBattlePass::Order() const { return LibItem() ? LibItem()->battlepassData.order : 0; }

// Passes of other kinds in the list are skipped by the cast. The save part must not be null,
// because the finished check reads through it directly.
void RegularBattlePass::InitializeOrdering(const std::vector<Core::Shared<BattlePass>>& passes,
                                           const Core::Shared<Save::BattlePassSaveData>& save) {
    std::vector<Core::PriorityOrderingAlgorithm::Item> items;
    for (const auto& pass : passes)
        if (auto* regular = dynamic_cast<RegularBattlePass*>(pass.Get()))
            items.emplace_back(regular->ID(), regular->Order());
    // The finished ids are read live through the save part that the controller holds; the part
    // is kept alive by the order itself, so a replaced document cannot leave it dangling.
    Ordering() = std::make_unique<Core::PriorityOrderingAlgorithm>(std::move(items), [save](int id) {
        const auto& finished = save->finishedRegularBattlePasses;
        return std::find(finished.begin(), finished.end(), id) != finished.end();
    });
}

std::optional<int> RegularBattlePass::PassAtOrder(int position) {
    if (!Ordering()) return std::nullopt;
    return Ordering()->GetByOrder(position);
}

void RegularBattlePass::ResetOrdering() { Ordering().reset(); }

bool RegularBattlePass::CheckCanActivate(std::int32_t now, std::int32_t& endStamp) const {
    const auto* record = Record();
    auto* save = SaveOf();
    if (!record || !save) return false;
    // The end is written before the order is checked, so it may be filled in even when the answer
    // is false; callers should use it only on true. A season of 7 days ends at now + 7 *
    // SecondsPerDay.
    endStamp = now + record->battlepassData.durationInDays * SecondsPerDay;
    const auto named = PassAtOrder(save->currentBaseBattlePassOrder);
    return named && *named == ID();
}

void RegularBattlePass::PerformFinish() {
    auto player = Player::Instance();
    auto controller = player ? player->BattlePassController() : Ref<BattlePassController>();
    if (controller) {
        // The position is stepped by one branch only: through the controller when there is one,
        // directly in the save otherwise. Doing both could skip a season.
        controller->SetBaseBattlePassOrder(controller->BaseBattlePassOrder() + 1);
    } else if (auto* save = SaveOf()) {
        ++save->currentBaseBattlePassOrder;
    }
}

}  // namespace Quorlin::Game
