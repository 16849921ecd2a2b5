/*
 * Passes each line unchanged to Syslog, keeping information and warnings at their own levels.
 */
#include "monetization/ads/networks/GameAdLogHandler.h"

#include "framework/log/Syslog.h"

namespace Quorlin::Game {

void GameAdLogHandler::LogInfo(const std::string& text) { Core::Syslog::LogInfo(text); }

void GameAdLogHandler::LogWarning(const std::string& text) { Core::Syslog::LogWarning(text); }

}  // namespace Quorlin::Game
