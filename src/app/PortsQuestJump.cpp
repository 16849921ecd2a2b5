// The location's cutscene hub reaches the developer quest jump through its port.
#include "app/Ports.h"
#include "devtools/hacks/questjump/SetQuestHelper.h"
#include "location/story/QuestJumpPort.h"

namespace Quorlin::Game {

void WireQuestJumpPorts() {
    QuestJumpPort::TargetQuestId = [] { return SetQuestHelper::TargetQuestId(); };
    QuestJumpPort::SetQuestData = [](int questId) { SetQuestHelper::SetQuestData(questId); };
    QuestJumpPort::SetQuest = [](QuestJumpPort::Done onDone) { SetQuestHelper::SetQuest(std::move(onDone)); };
    QuestJumpPort::IsJumping = [] { return SetQuestHelper::IsJumping(); };
}

void ResetQuestJumpPorts() { QuestJumpPort::Reset(); }

}  // namespace Quorlin::Game
