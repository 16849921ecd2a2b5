#pragma once

#include <string>

#include "devtools/hud/nodes/RootNodes.h"

namespace Quorlin::Game::HUDDebug {

// The hack menu's sub-menus and the entries of the game's hack widgets.
LUMORA_HUD_PLAIN_NODE(HacksNode)
LUMORA_HUD_PLAIN_NODE(Match3Node)
LUMORA_HUD_PLAIN_NODE(LogReplayNode)
LUMORA_HUD_PLAIN_NODE(BankNode)
LUMORA_HUD_PLAIN_NODE(BoostNode)
LUMORA_HUD_PLAIN_NODE(CharDialogAnimationNode)
LUMORA_HUD_PLAIN_NODE(CharNode)
LUMORA_HUD_PLAIN_NODE(ClearDataNode)
LUMORA_HUD_PLAIN_NODE(CurrencyNode)
LUMORA_HUD_PLAIN_NODE(DailyBonusNode)
LUMORA_HUD_PLAIN_NODE(DressingNode)
LUMORA_HUD_PLAIN_NODE(EventsNode)
LUMORA_HUD_PLAIN_NODE(LevelNode)
LUMORA_HUD_PLAIN_NODE(LibraryNode)
LUMORA_HUD_PLAIN_NODE(LivesNode)
LUMORA_HUD_PLAIN_NODE(MysteryCaseNode)
LUMORA_HUD_PLAIN_NODE(NextDayNode)
LUMORA_HUD_PLAIN_NODE(PlayerDataNode)
LUMORA_HUD_PLAIN_NODE(QuestInfoNode)
LUMORA_HUD_PLAIN_NODE(QuestNode)
LUMORA_HUD_PLAIN_NODE(ResetDailyBonusNode)
LUMORA_HUD_PLAIN_NODE(ResetMysteryCaseNode)
LUMORA_HUD_PLAIN_NODE(ShowDecorNode)
LUMORA_HUD_PLAIN_NODE(TimeHackNode)
LUMORA_HUD_PLAIN_NODE(TimeMachineNode)
LUMORA_HUD_PLAIN_NODE(SetQuestNode)
LUMORA_HUD_PLAIN_NODE(TestMachineQuestNode)
LUMORA_HUD_PLAIN_NODE(TestAdsNode)

/// The tile-matching engine's version as an entry of its own: "v3.1".
class VersionNode final : public HUDNode {
    STAGE_COMPONENT(VersionNode)

public:
    std::string GetTitle() const override;
};

/// Shows a touch effect where a finger meets the screen while the toggle is on.
class TapEffectNode final : public HUDNode {
    STAGE_COMPONENT(TapEffectNode)

public:
    void OnToggle(bool isOn) override;
};

}  // namespace Quorlin::Game::HUDDebug
