#pragma once

namespace Quorlin::Engines {

/// Sets a flag for the length of a scope and clears it however the scope is left, so an
/// exception cannot leave a guard standing.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~ScopedFlag() { _flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& _flag;
};

}  // namespace Quorlin::Engines
