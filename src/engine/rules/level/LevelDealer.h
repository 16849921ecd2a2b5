#pragma once

#include <string>
#include <vector>

namespace Quorlin::Engines {

/// A board tile as a freshly loaded round dealt it: its place in cells, its layer and its mark.
struct DealtTile {
    int id = 0;
    float row = 0;
    float col = 0;
    int layer = 0;
    int mark = 0;
    bool operator==(const DealtTile&) const = default;
};

/// What a level page deals with a seed: the loading result code and, when it is 0, the board's
/// tiles sorted by id.
struct DealResult {
    int loadingCode = 0;
    std::vector<DealtTile> tiles;
};

/// Loads a level file's text into a new round with the seed (the registry must exist). A file
/// that cannot be read throws its engine error; a level that cannot be loaded gives its code.
DealResult DealLevel(const std::string& text, const std::string& fileName, int seed);

}  // namespace Quorlin::Engines
