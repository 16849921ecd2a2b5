#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/rules/sources/SingleTileMech.h"
#include "level/views/MechView.h"

namespace Quorlin::Game {

/// The view of the board's single tiles: their first-page drop-in, their undo flights and
/// their pictures after a shuffle. Raises AppearFxCompleteEvent when every drop-in has landed.
class SingleTileMechView : public MechViewT<Engines::SingleTileMech>, public Engines::ISingleTileMechListener {
public:
    static Core::Ref<SingleTileMechView> CurrentInstance();

    Core::Event<> AppearFxCompleteEvent;

protected:
    void PerformLoad() override;
    void PerformClear() override;
};

}  // namespace Quorlin::Game
