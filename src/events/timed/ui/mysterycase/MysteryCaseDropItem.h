#pragma once

#include "shell/flights/UIDrop.h"

namespace Quorlin::Game {

/// A reward cell of the mystery case's side windows, which may be crossed out (lost winnings).
class MysteryCaseDropItem : public UIDrop {
    STAGE_COMPONENT(MysteryCaseDropItem)

public:
    void SetCross(bool active);

    void Bind(Core::Fields& fields) override;

private:
    Ref<Stage::Node> _cross;
};

}  // namespace Quorlin::Game
