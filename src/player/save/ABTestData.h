#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

/// Membership of a content-library A/B test; id 0 is the main library.
class ABTestData {
public:
    /// The library version text of the main mode.
    static constexpr std::string_view MainLibver = "null";

    std::int32_t id = 0;
    std::string libver;
    std::string track;
    std::string name;

    void Bind(Core::Fields& fields);
    void CopyFrom(const ABTestData& source);

    /// Stores all four; whether any differed.
    bool SetData(std::int32_t id, std::string libver, std::string track, std::string name);
    bool SetMainMode();
    bool SetAbMode(std::int32_t id, std::string libver, std::string track, std::string name);
};

}  // namespace Quorlin::Game::Save
