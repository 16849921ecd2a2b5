#pragma once

#include <iosfwd>
#include <string>

#include "app/AppOptions.h"

namespace Quorlin::Game::Drive {

/// Draws every template of the shipped bundles at 1080x1920 and 1920x1080 into `folder`
/// (<template>_portrait.png, <template>_landscape.png) and a contact sheet per orientation.
/// False when a template fails to draw or the log has an error; the others are still drawn.
bool DrawGallery(const AppOptions& options, const std::string& folder, std::ostream& out);

}  // namespace Quorlin::Game::Drive
