#pragma once

#include "engine/core/input/BaseInputAction.h"
#include "engine/rules/boosts/BoostActionType.h"
#include "engine/rules/input/InputActionId.h"

namespace Quorlin::Engines {

// The game's input actions. Each has a parameterless constructor for the factory and the replay
// decoder, and, where it carries a parameter, one that takes it.

/// The player picked a tile from the board.
class BoardPickAction : public BaseInputAction {
public:
    BoardPickAction() : BaseInputAction(InputActionId::BOARD_PICK) {}
    explicit BoardPickAction(int tileId) : BaseInputAction(InputActionId::BOARD_PICK), TileId(tileId) {}
    std::string PerformToString() const override;
    void WriteParamsWithWriter(BaseReplayDataWriter& writer) const override;
    void ReadParamsWithReader(BaseReplayDataReader& reader) override;

    int TileId = 0;
};

/// The player used a boost.
class BoostActionAction : public BaseInputAction {
public:
    BoostActionAction() : BaseInputAction(InputActionId::BOOST_ACTION) {}
    explicit BoostActionAction(BoostActionType type) : BaseInputAction(InputActionId::BOOST_ACTION), Type(type) {}
    std::string PerformToString() const override;
    void WriteParamsWithWriter(BaseReplayDataWriter& writer) const override;
    void ReadParamsWithReader(BaseReplayDataReader& reader) override;

    BoostActionType Type{};
};

/// An action without parameters.
class PlainInputAction : public BaseInputAction {
public:
    using BaseInputAction::BaseInputAction;
    void WriteParamsWithWriter(BaseReplayDataWriter&) const override {}
    void ReadParamsWithReader(BaseReplayDataReader&) override {}
};

/// The extra bar slot was unlocked.
class BarSlotUnlockAction : public PlainInputAction {
public:
    BarSlotUnlockAction() : PlainInputAction(InputActionId::BAR_SLOT_UNLOCK_ACTION) {}
    std::string PerformToString() const override { return "bar slot unlock"; }
};

/// The player confirmed quitting.
class ExitAction : public PlainInputAction {
public:
    ExitAction() : PlainInputAction(InputActionId::EXIT) {}
    std::string PerformToString() const override { return "exit"; }
};

/// The player's answer to the offer to continue after a fail.
class AnswerProlongAction : public BaseInputAction {
public:
    AnswerProlongAction() : BaseInputAction(InputActionId::ANSWER_PROLONG) {}
    explicit AnswerProlongAction(bool accepted) : BaseInputAction(InputActionId::ANSWER_PROLONG), Accepted(accepted) {}
    std::string PerformToString() const override { return Accepted ? "accept prolong" : "reject prolong"; }
    void WriteParamsWithWriter(BaseReplayDataWriter& writer) const override;
    void ReadParamsWithReader(BaseReplayDataReader& reader) override;

    bool Accepted = false;
};

/// Does nothing; found only in replays.
class AnyKeyAction : public PlainInputAction {
public:
    AnyKeyAction() : PlainInputAction(InputActionId::ANY_KEY) {}
    std::string PerformToString() const override { return "any-key"; }
};

/// The developer forces a win.
class DbgWinAction : public PlainInputAction {
public:
    DbgWinAction() : PlainInputAction(InputActionId::DBG_WIN) {}
    std::string PerformToString() const override { return "debug win"; }
};

/// The developer forces a loss.
class DbgLoseAction : public PlainInputAction {
public:
    DbgLoseAction() : PlainInputAction(InputActionId::DBG_LOSE) {}
    std::string PerformToString() const override { return "debug lose"; }
};

}  // namespace Quorlin::Engines
