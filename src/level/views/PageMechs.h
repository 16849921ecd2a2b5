#pragma once

#include "base/Ref.h"
#include "engine/rules/board/MjBoardMech.h"
#include "engine/rules/input/InputMech.h"
#include "level/views/InputMechView.h"
#include "level/views/MjBoardMechView.h"

namespace Quorlin::Game::PageMechs {

/// The page's board mech, as its view shows it; none while no board is shown.
inline Engines::MjBoardMech* Board() {
    auto view = MjBoardMechView::CurrentInstance();
    return view ? dynamic_cast<Engines::MjBoardMech*>(view->BaseMech()) : nullptr;
}

/// The page's input mech, as its view listens for it; none while no input view is loaded.
inline Engines::InputMech* Input() {
    auto view = InputMechView::CurrentInstance();
    return view ? dynamic_cast<Engines::InputMech*>(view->BaseMech()) : nullptr;
}

}  // namespace Quorlin::Game::PageMechs
