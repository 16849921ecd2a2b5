#pragma once

#include "base/Ref.h"
#include "engine/core/round/BaseLevelRoundT.h"
#include "engine/rules/cellboard/BoardCell.h"
#include "engine/rules/cellboard/Tile.h"

namespace Quorlin::Engines {

class MechApi;

/// What the level views hear of a round.
class ILevelRoundListener {
public:
    virtual ~ILevelRoundListener() = default;
    virtual void OnAllMechStabilized() = 0;
    virtual void OnMechDestabilised() = 0;
    virtual void OnLevelRoundExit() = 0;
};

/// The game's saved round; it adds nothing.
class LevelRoundState : public BaseLevelRoundState {};

/// The game's level round.
class LevelRound : public BaseLevelRoundT<BoardCell, Tile> {
public:
    /// The round's mech API as the game's class.
    Engines::MechApi& MechApi() const { return *_typedMechApi; }
    /// A boost was used in this round.
    bool WasAssisted() const;
    bool AreAllMechIsStable() const;

    Core::Ref<ILevelRoundListener> listener;

protected:
    void Init() override;
    Core::Shared<BaseLevelRoundState> PerformCreateState() override { return Core::MakeShared<LevelRoundState>(); }
    bool SaveStateAllowed() const override { return AreAllMechIsStable(); }
    void PerformSaveState(BaseLevelRoundState&) override {}
    bool LoadStateAllowed() const override { return AreAllMechIsStable(); }
    void PerformLoadState(const BaseLevelRoundState&) override {}

private:
    Core::Ref<Engines::MechApi> _typedMechApi;
};

}  // namespace Quorlin::Engines
