#pragma once

#include <string>

#include "base/Ref.h"

namespace Quorlin::Game {
class BattlePass;
}

namespace Quorlin::Game::Drive {

class Session;

/// The player's regular or short pass, or none (no player yet, or no pass of the kind); a
/// ScriptError for another kind.
Core::Ref<BattlePass> PassOf(const std::string& kind);
/// The pass of the kind when it runs and may show; a ScriptError otherwise.
Core::Ref<BattlePass> NeedPass(const std::string& kind);
/// Steps until the pass of the kind runs with its bundles open, at most `seconds` of game time.
void WaitForPassWithBundles(Session& session, const std::string& kind, double seconds);
/// A whole number of a pass verb, or a ScriptError that shows the verb's usage.
int PassNumber(const std::string& word, const std::string& usage);

}  // namespace Quorlin::Game::Drive
