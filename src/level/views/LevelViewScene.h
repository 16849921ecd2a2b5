#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/Ref.h"
#include "level/Match3ScreenScene.h"

namespace Quorlin::Engines {
class MjTile;
}
namespace Quorlin::Stage {
class Camera;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BaseMjTileView;

/// What the board views read of the level screen and its round view: the board layers, the
/// board camera, the making of tile views, whether the first page loads and the page's marks.
/// A headless test sets them up in their place.
class LevelViewScene {
public:
    struct Override {
        Match3ScreenScene::BoardLayers layers;
        Core::Ref<Stage::Camera> camera;
        std::function<Core::Shared<BaseMjTileView>(Engines::MjTile&, Core::Ref<Stage::Node>)> createTileView;
        bool firstPageLoading = true;
        std::vector<int> usedMarkIds;
    };

    static Match3ScreenScene::BoardLayers Layers();
    static Core::Ref<Stage::Camera> BoardCamera();
    /// Through the view of the tile's parent mech (the round view's registry).
    static Core::Shared<BaseMjTileView> CreateTileView(Engines::MjTile& tile, Core::Ref<Stage::Node> layer);
    static bool IsFirstPageLoading();
    /// The marks the page uses; empty when no page is shown.
    static std::vector<int> UsedMarkIds();

    static void SetOverride(Override value) { _override = std::move(value); }
    static void ClearOverride() { _override.reset(); }

private:
    static inline std::optional<Override> _override;
};

}  // namespace Quorlin::Game
