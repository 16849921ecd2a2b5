#pragma once

#include <cstdint>
#include <vector>

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

/// The chosen background and the ones the player has.
class BackgroundData {
public:
    std::int32_t selected = 0;
    std::vector<std::int32_t> available;

    void Bind(Core::Fields& fields);
    void CopyFrom(const BackgroundData& source);
};

}  // namespace Quorlin::Game::Save
