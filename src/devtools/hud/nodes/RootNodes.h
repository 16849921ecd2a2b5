#pragma once

#include "devtools/hud/core/HUDNode.h"

namespace Quorlin::Game::HUDDebug {

/// A menu entry with no behaviour of its own: its object template gives its title, type, icon,
/// widget and sub-menu; the class only names what it stands for.
#define LUMORA_HUD_PLAIN_NODE(Type)     \
    class Type final : public HUDNode { \
        STAGE_COMPONENT(Type)           \
    };

// The system read-outs and the heap.
LUMORA_HUD_PLAIN_NODE(BuildDateNode)
LUMORA_HUD_PLAIN_NODE(FpsNode)
LUMORA_HUD_PLAIN_NODE(FrameRateNode)
LUMORA_HUD_PLAIN_NODE(GraphicsApiNode)
LUMORA_HUD_PLAIN_NODE(MaxTexSizeNode)
LUMORA_HUD_PLAIN_NODE(MemoryNode)
LUMORA_HUD_PLAIN_NODE(ScreenInfoNode)
LUMORA_HUD_PLAIN_NODE(HeapNode)
LUMORA_HUD_PLAIN_NODE(IDFANode)
LUMORA_HUD_PLAIN_NODE(UtilsNode)
// The log tools, the skip registry and the connection switch.
LUMORA_HUD_PLAIN_NODE(ConsoleNode)
LUMORA_HUD_PLAIN_NODE(RemoteDebugNode)
LUMORA_HUD_PLAIN_NODE(SkipperNode)
LUMORA_HUD_PLAIN_NODE(NetNode)
// The game's log widgets: app figures, adverts, battle passes and the mystery case's luck.
LUMORA_HUD_PLAIN_NODE(AppStatsNode)
LUMORA_HUD_PLAIN_NODE(AdsNode)
LUMORA_HUD_PLAIN_NODE(AdsSwitcherNode)
LUMORA_HUD_PLAIN_NODE(BattlePassNode)
LUMORA_HUD_PLAIN_NODE(BattlePassRegularNode)
LUMORA_HUD_PLAIN_NODE(BattlePassShortNode)
LUMORA_HUD_PLAIN_NODE(BattlePassRegularActivateNode)
LUMORA_HUD_PLAIN_NODE(BattlePassRegularResetNode)
LUMORA_HUD_PLAIN_NODE(BattlePassRegularTicketsNode)
LUMORA_HUD_PLAIN_NODE(BattlePassShortActivateNode)
LUMORA_HUD_PLAIN_NODE(BattlePassShortResetNode)
LUMORA_HUD_PLAIN_NODE(BattlePassShortTicketsNode)
LUMORA_HUD_PLAIN_NODE(MysteryCaseLuckySwitcherNode)

}  // namespace Quorlin::Game::HUDDebug
