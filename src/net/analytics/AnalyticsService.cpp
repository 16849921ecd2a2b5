/*
 * Gives services without default events of their own one shared empty list, returned by reference.
 */
#include "net/analytics/AnalyticsService.h"

namespace Quorlin::Game {

const std::vector<std::string>& AnalyticsService::DefaultEvents() const {
    static const std::vector<std::string> none;
    return none;
}

}  // namespace Quorlin::Game
