#include "drive/Measure.h"

#include <ostream>

namespace Quorlin::Game::Drive {

bool Measure(const std::string& scene, std::ostream& out) {
    // TODO(stage/render): the floor loop and the sprite scene need the renderer's floor bench.
    out << "no scene '" << scene << "' to measure yet\n";
    return false;
}

}  // namespace Quorlin::Game::Drive
