#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Sprite;
}

namespace Quorlin::Game {

/// The preview picture of a room decor's skin, in the skin's own state, as the offer windows
/// show a decor they sell.
struct DecorSkinPreview {
    /// Asks the decor's bundle for the picture; `onLoaded` gets it, or none when the bundle lacks
    /// it. False, with nothing asked and `onLoaded` never called, when the skin or its decor is
    /// not in the library.
    static bool Load(int decorSkinId, Core::Callback<void(Core::Shared<Stage::Sprite>)> onLoaded);
};

}  // namespace Quorlin::Game
