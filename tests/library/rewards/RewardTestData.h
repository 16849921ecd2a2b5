/*
 * Parses JSON text into drop and price records through Core::Json, so the reward tests start from
 * parsed records with their real keys, not from structs filled by hand.
 */
#pragma once

#include <string>

#include "base/fields/Json.h"
#include "library/rewards/DropData.h"
#include "library/rewards/PriceData.h"

namespace Quorlin::Game::RewardTests {

/// Reward records written as the library stores them.
inline DropDataList Records(const std::string& json) { return Core::Json::FromJson<DropDataList>(json); }
inline DropData Record(const std::string& json) { return Core::Json::FromJson<DropData>(json); }
inline PriceDataList Prices(const std::string& json) { return Core::Json::FromJson<PriceDataList>(json); }

}  // namespace Quorlin::Game::RewardTests
