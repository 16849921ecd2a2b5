/*
 * Narrows the round's mech API to the game's class once in Init, throwing std::bad_cast on a
 * mismatch; the queries here depend on that stored reference.
 */
#include "engine/rules/round/LevelRound.h"

#include "engine/rules/api/MechApi.h"

namespace Quorlin::Engines {

void LevelRound::Init() {
    BaseLevelRoundT::Init();
    auto* typed = dynamic_cast<Engines::MechApi*>(&GetMechApi());
    if (!typed) throw std::bad_cast();
    _typedMechApi = Core::Ref<Engines::MechApi>(typed);
}

bool LevelRound::WasAssisted() const { return _typedMechApi->AssistActionWasUsed; }

bool LevelRound::AreAllMechIsStable() const { return _typedMechApi->AreAllMechIsStable(); }

}  // namespace Quorlin::Engines
