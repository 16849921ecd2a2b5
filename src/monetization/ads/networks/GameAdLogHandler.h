#pragma once

#include "monetization/ads/AdHandlers.h"

namespace Quorlin::Game {

/// Writes the ads layer's lines to the application log.
class GameAdLogHandler : public IAdLogHandler {
public:
    void LogInfo(const std::string& text) override;
    void LogWarning(const std::string& text) override;
};

}  // namespace Quorlin::Game
