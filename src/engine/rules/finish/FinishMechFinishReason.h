/*
 * Defines the possible results of a round as shared constants. The private constructor and the
 * deleted copying keep outside code from making other instances, which comparison by address
 * depends on.
 */
#pragma once

namespace Quorlin::Engines {

/// How a round ended. The three instances are shared and compared by identity.
class FinishMechFinishReason {
public:
    FinishMechFinishReason(const FinishMechFinishReason&) = delete;
    FinishMechFinishReason& operator=(const FinishMechFinishReason&) = delete;

    bool IsVictory() const { return _isVictory; }
    bool IsManual() const { return _isManual; }

    static const FinishMechFinishReason PlayerWonRound;
    static const FinishMechFinishReason PlayerLostRound;
    static const FinishMechFinishReason PlayerQuitRound;

private:
    constexpr FinishMechFinishReason(bool isVictory, bool isManual) : _isVictory(isVictory), _isManual(isManual) {}

    bool _isVictory;
    bool _isManual;
};

// The arguments are isVictory, then isManual. The definitions stand outside the class because its
// type is still incomplete inside it, and inline gives all translation units the same objects.
inline constexpr FinishMechFinishReason FinishMechFinishReason::PlayerWonRound{true, false};
inline constexpr FinishMechFinishReason FinishMechFinishReason::PlayerLostRound{false, false};
inline constexpr FinishMechFinishReason FinishMechFinishReason::PlayerQuitRound{false, true};

}  // namespace Quorlin::Engines
