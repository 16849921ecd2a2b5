#pragma once

#include <string>

namespace Quorlin::Game {

/// Opens every bundle of a shipped folder (its `bundles.json`), dependencies first, with
/// their atlases and fonts. Throws std::runtime_error naming the
/// folder or bundle and the fault.
void OpenShippedContent(const std::string& folder);

}  // namespace Quorlin::Game
