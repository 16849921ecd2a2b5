#pragma once

#include <string>
#include <string_view>

namespace Quorlin::Game {

/// The place tags of the level windows and the bank place tag each opening derives from its tag:
/// "start_level", "fail_level" and "inside_level" gain a "bank_" prefix, "advice_level" stays;
/// any other tag leaves the bank tag empty.
namespace LevelWindowPlaces {
inline constexpr std::string_view StartLevel = "start_level";
inline constexpr std::string_view FailLevel = "fail_level";
inline constexpr std::string_view InsideLevel = "inside_level";
inline constexpr std::string_view AdviceLevel = "advice_level";

std::string BankPlaceTag(std::string_view placeTag);
}  // namespace LevelWindowPlaces

}  // namespace Quorlin::Game
