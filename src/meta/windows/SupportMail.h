#pragma once

#include <string>

namespace Quorlin::Game {

/// The support mail that the rate-us and to-support windows open: the player's words start with
/// `prefix`, or with nothing when the text is missing.
void OpenSupportMailWithPrefix(const std::string& prefix);

}  // namespace Quorlin::Game
