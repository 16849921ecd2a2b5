#include "level/views/MechViewFactory.h"

#include <stdexcept>

#include "base/Format.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/rules/MechId.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/SimpleTileMechView.h"
#include "level/views/SingleTileMechView.h"
#include "level/views/TileStackMechView.h"

namespace Quorlin::Game {

Core::Shared<MechView> MechViewFactory::CreateMechView(Engines::BaseMech& mech) {
    auto view = CreateMechView(mech.Id());
    if (view) view->SetMech(mech);
    return view;
}

Core::Shared<MechView> MechViewFactory::CreateMechView(int mechId) {
    namespace Id = Engines::MechId;
    switch (mechId) {
        case Engines::BaseMechId::BOARD:
        case Id::FINISH:
            return {};
        case Id::MJ_BOARD:
            return Core::MakeShared<MjBoardMechView>();
        case Id::SIMPLE_TILE:
            return Core::MakeShared<SimpleTileMechView>();
        case Id::SINGLE_TILE:
            return Core::MakeShared<SingleTileMechView>();
        case Id::TILE_STACK:
            return Core::MakeShared<TileStackMechView>();
        // The bar, input and mechanic views join the table as they are built.
        case Id::INPUT:
        case Id::SHUFFLE:
        case Id::BAR:
        case Id::BOOST_ACTION:
        case Id::EXTRA_TILE_STACK:
        case Id::FAIL_PROLONG:
        case Id::GOLDEN_SHELL:
        case Id::HIDDEN_TILE:
            return {};
        default:
            throw std::invalid_argument(Core::Format("Unknown mechId: {0}", mechId));
    }
}

}  // namespace Quorlin::Game
