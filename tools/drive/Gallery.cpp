#include "drive/Gallery.h"

#include <ostream>

namespace Quorlin::Game::Drive {

bool DrawGallery(const AppOptions& options, const std::string& folder, std::ostream& out) {
    // TODO(stage/templates): instantiate every template of the bundles in both orientations.
    (void)options;
    out << "no templates can be drawn into " << folder << " yet\n";
    return false;
}

}  // namespace Quorlin::Game::Drive
