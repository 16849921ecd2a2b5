/*
 * Picks the view class for an engine mech by its id and, when given the mech itself, binds the new
 * view to it before handing it over. Loading is left to the caller, so the returned view is bound
 * but still empty.
 */
#include "level/views/MechViewFactory.h"

#include <stdexcept>

#include "base/text/Format.h"
#include "engine/core/mech/BaseMech.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/rules/MechId.h"
#include "level/views/BarMechView.h"
#include "level/views/ExtraTileStackMechView.h"
#include "level/views/FailProlongMechView.h"
#include "level/views/InputMechView.h"
#include "level/views/MjBoardMechView.h"
#include "level/views/boosts/BoostActionMechView.h"
#include "level/views/boosts/ShuffleMechView.h"
#include "level/views/tiles/GoldenShellMechView.h"
#include "level/views/tiles/HiddenTileMechView.h"
#include "level/views/tiles/SimpleTileMechView.h"
#include "level/views/tiles/SingleTileMechView.h"
#include "level/views/tiles/TileStackMechView.h"

namespace Quorlin::Game {

Core::Shared<MechView> MechViewFactory::CreateMechView(Engines::BaseMech& mech) {
    auto view = CreateMechView(mech.Id());
    // A mech without a view skips the binding and the empty result goes back as it is. SetMech
    // throws when the mech's class doesn't match the view chosen by its id; the new view is then
    // dropped with the exception.
    if (view) view->SetMech(mech);
    return view;
}

Core::Shared<MechView> MechViewFactory::CreateMechView(int mechId) {
    namespace Id = Engines::MechId;
    switch (mechId) {
        // Known mechs that show nothing: callers must expect an empty result. Id 1, the board,
        // ends here, while an id outside the table throws below.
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
        case Id::INPUT:
            return Core::MakeShared<InputMechView>();
        case Id::SHUFFLE:
            return Core::MakeShared<ShuffleMechView>();
        case Id::BAR:
            return Core::MakeShared<BarMechView>();
        case Id::BOOST_ACTION:
            return Core::MakeShared<BoostActionMechView>();
        case Id::EXTRA_TILE_STACK:
            return Core::MakeShared<ExtraTileStackMechView>();
        case Id::FAIL_PROLONG:
            return Core::MakeShared<FailProlongMechView>();
        case Id::GOLDEN_SHELL:
            return Core::MakeShared<GoldenShellMechView>();
        case Id::HIDDEN_TILE:
            return Core::MakeShared<HiddenTileMechView>();
        default:
            // A new engine mech therefore needs a case above even when it has no view, or its id
            // ends here.
            throw std::invalid_argument(Core::Format("Unknown mechId: {0}", mechId));
    }
}

}  // namespace Quorlin::Game
