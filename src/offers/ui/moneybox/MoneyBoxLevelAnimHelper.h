#pragma once

#include "base/Event.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

/// Sits on the money box's animated node and passes the marks of its clips on to the level
/// overlay: the box has landed, and the box has gone.
class MoneyBoxLevelAnimHelper : public Stage::Component {
    STAGE_COMPONENT(MoneyBoxLevelAnimHelper)

public:
    Core::Event<> OnShowDone;
    Core::Event<> OnHideDone;

    // Clip marks.
    void OnShowActionAnimDone() { OnShowDone.Raise(); }
    void OHideDone() { OnHideDone.Raise(); }

    void Bind(Core::Fields& fields) override;
};

}  // namespace Quorlin::Game
