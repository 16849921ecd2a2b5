#pragma once

#include <stdexcept>

namespace Quorlin::Game {

/// A broken rule of the content library: a missing field, a wrong kind of value, a duplicate id.
class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Quorlin::Game
