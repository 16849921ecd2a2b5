/*
 * Declares the record of closed step ids that TutorialController searches and edits in place.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

/// Tutorial steps already closed.
class TutorialData {
public:
    std::vector<std::int32_t> closedStepIds;

    void Bind(Core::Fields& fields);
    void CopyFrom(const TutorialData& source);
};

}  // namespace Quorlin::Game::Save
