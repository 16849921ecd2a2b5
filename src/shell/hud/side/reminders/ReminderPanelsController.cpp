#include "shell/hud/side/reminders/ReminderPanelsController.h"

namespace Quorlin::Game {

void ReminderPanelsController::Init(Core::Ref<Stage::Node> /*parent*/) {}

void ReminderPanelsController::Hide() {}

void ReminderPanelsController::Dispose() { Hide(); }

}  // namespace Quorlin::Game
