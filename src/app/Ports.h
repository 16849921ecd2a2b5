#pragma once

#include <string>

namespace Quorlin::Game {

/// Where the model's and the kit's ports meet the game's views: each function sets the ports of
/// one kind; WirePorts sets them all, ResetPorts empties them.
void WirePorts(const std::string& shippedFolder);
void ResetPorts();

void WireErrorReportPorts();
void WireNetPorts();
void WirePlayerPorts();
void WireLibraryPorts(const std::string& shippedFolder);
void WireAssetsPorts();
void WireTimePorts();
void WireTutorialPorts();
void ResetTutorialPorts();
void WireQuestJumpPorts();
void ResetQuestJumpPorts();

}  // namespace Quorlin::Game
