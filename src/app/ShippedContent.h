#pragma once

#include <string>

namespace Quorlin::Game {

/// Opens every bundle of a shipped folder (its `bundles.json`), dependencies first, makes
/// their atlases' sprites and their fonts known, and lets sounds be found by name. Throws std::runtime_error naming the
/// folder or bundle and the fault.
void OpenShippedContent(const std::string& folder);

}  // namespace Quorlin::Game
