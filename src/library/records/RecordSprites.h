#pragma once

#include <functional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Sprite;
}

namespace Quorlin::Game {

class BundleLibItem;

/// Loads the pictures of records from their art bundles through the assets port, answering each
/// caller exactly once: with the picture, or none when the bundle fails or the picture is absent.
class RecordSprites {
public:
    using SpriteCallback = Core::Callback<void(Core::Shared<Stage::Sprite>)>;

    /// Asks the bundle's factory for `name`; `onMissing` runs (to log) before a caller is answered
    /// without a picture by the factory. Without wired assets the caller gets none at once.
    static void Load(const BundleLibItem& bundle, const std::string& name, std::function<void()> onMissing,
                     SpriteCallback onLoaded);
};

}  // namespace Quorlin::Game
