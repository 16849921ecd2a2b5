#pragma once

#include <string>

namespace Quorlin::Game {

/// Opens every bundle of a shipped folder (its `bundles.json`), dependencies first, and starts
/// decoding the first screens' pages on threads of their own: the part of OpenShippedContent that
/// needs no window, begun while the window and its GL context are made. Throws as OpenShippedContent.
void BeginShippedContent(const std::string& folder);
/// Opens every bundle of a shipped folder (its `bundles.json`), dependencies first, with
/// their atlases and fonts; what BeginShippedContent began for the same folder it takes up.
/// Throws std::runtime_error naming the folder or bundle and the fault.
void OpenShippedContent(const std::string& folder);

}  // namespace Quorlin::Game
