#pragma once

#include <cstdint>
#include <string>

#include "base/fields/Fields.h"

namespace Quorlin::Game {

/// The "system" member of every server answer: which server process answered, and its clock.
struct SystemData {
    std::string host;
    std::int32_t pid = 0;
    std::uint64_t time = 0;  ///< server time, milliseconds since the Unix epoch; 0 = none
    float generation = 0;    ///< the server's figure for producing the answer (for error reports)
    std::string origin;

    void Bind(Core::Fields& fields) { FIELDS(fields, host, pid, time, generation, origin); }
};

}  // namespace Quorlin::Game
