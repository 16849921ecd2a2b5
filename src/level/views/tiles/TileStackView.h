#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Engines {
class TileStack;
}
namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class BaseMjTileView;

/// The temporary body of one stack during its first-page drop-in: the stack's tile views ride
/// under one node named "stack" and go back under the board's tile layer when it lands.
class TileStackView : public Core::Object {
public:
    explicit TileStackView(const Engines::TileStack& stack);
    ~TileStackView() override;

    void PrepareForFirstPageAppearFx(float delay);
    /// Starts the top tile's reel, then the fall; `onLanded` runs once the body is gone.
    void StartSingleAppearFx(Core::Callback<void()> onLanded = {});
    void Dispose();

    Core::Ref<Stage::Node> StackNode() const { return _stackView; }

private:
    void FinalizeFirstPageAppearFx();
    /// Hands the tiles riding on the stack's body back to the board and removes the body.
    void TakeDownBody();

    Core::Ref<Stage::Node> _stackView;
    Core::Ref<BaseMjTileView> _topTileView;
    std::vector<Core::Ref<BaseMjTileView>> _tileViews;
    Stage::Sequence _appearFxSequence;
    Core::Callback<void()> _onLanded;
};

}  // namespace Quorlin::Game
