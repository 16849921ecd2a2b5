#include "devtools/hacks/nodes/HackNodes.h"

#include <fmt/format.h>

#include "engine/rules/M3.h"
#include "shell/hud/GameUIController.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(HacksNode);
STAGE_REGISTER(Match3Node);
STAGE_REGISTER(LogReplayNode);
STAGE_REGISTER(BankNode);
STAGE_REGISTER(BoostNode);
STAGE_REGISTER(CharDialogAnimationNode);
STAGE_REGISTER(CharNode);
STAGE_REGISTER(ClearDataNode);
STAGE_REGISTER(CurrencyNode);
STAGE_REGISTER(DailyBonusNode);
STAGE_REGISTER(DressingNode);
STAGE_REGISTER(EventsNode);
STAGE_REGISTER(LevelNode);
STAGE_REGISTER(LibraryNode);
STAGE_REGISTER(LivesNode);
STAGE_REGISTER(MysteryCaseNode);
STAGE_REGISTER(NextDayNode);
STAGE_REGISTER(PlayerDataNode);
STAGE_REGISTER(QuestInfoNode);
STAGE_REGISTER(QuestNode);
STAGE_REGISTER(ResetDailyBonusNode);
STAGE_REGISTER(ResetMysteryCaseNode);
STAGE_REGISTER(ShowDecorNode);
STAGE_REGISTER(TimeHackNode);
STAGE_REGISTER(TimeMachineNode);
STAGE_REGISTER(SetQuestNode);
STAGE_REGISTER(TestMachineQuestNode);
STAGE_REGISTER(TestAdsNode);
STAGE_REGISTER(VersionNode);
STAGE_REGISTER(TapEffectNode);

std::string VersionNode::GetTitle() const {
    return fmt::format("v{}.{}", Engines::M3::VERSION, Engines::M3::MINOR_VERSION);
}

void TapEffectNode::OnToggle(bool isOn) {
    HUDNode::OnToggle(isOn);
    if (auto ui = GameUIController::Instance()) ui->ShowTapEffect = isOn;
}

}  // namespace Quorlin::Game::HUDDebug
