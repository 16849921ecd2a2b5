#include "devtools/hud/nodes/RootNodes.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(BuildDateNode);
STAGE_REGISTER(FpsNode);
STAGE_REGISTER(FrameRateNode);
STAGE_REGISTER(GraphicsApiNode);
STAGE_REGISTER(MaxTexSizeNode);
STAGE_REGISTER(MemoryNode);
STAGE_REGISTER(ScreenInfoNode);
STAGE_REGISTER(HeapNode);
STAGE_REGISTER(IDFANode);
STAGE_REGISTER(UtilsNode);
STAGE_REGISTER(ConsoleNode);
STAGE_REGISTER(RemoteDebugNode);
STAGE_REGISTER(SkipperNode);
STAGE_REGISTER(NetNode);
STAGE_REGISTER(AppStatsNode);
STAGE_REGISTER(AdsNode);
STAGE_REGISTER(AdsSwitcherNode);
STAGE_REGISTER(BattlePassNode);
STAGE_REGISTER(BattlePassRegularNode);
STAGE_REGISTER(BattlePassShortNode);
STAGE_REGISTER(BattlePassRegularActivateNode);
STAGE_REGISTER(BattlePassRegularResetNode);
STAGE_REGISTER(BattlePassRegularTicketsNode);
STAGE_REGISTER(BattlePassShortActivateNode);
STAGE_REGISTER(BattlePassShortResetNode);
STAGE_REGISTER(BattlePassShortTicketsNode);
STAGE_REGISTER(MysteryCaseLuckySwitcherNode);

}  // namespace Quorlin::Game::HUDDebug
