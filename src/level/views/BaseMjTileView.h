#pragma once

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/rules/tiles/MjTile.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
class SpriteMask;
class SpriteRenderer;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class M3GfxImage;

/// One engine tile on screen, on the board, in the bar or in an extra stack: a pooled tile with
/// a face and a picture, a grey shade while covered, the layered golden shell with its breaks,
/// the hidden face and its reveal, the first page's drop-in, the reel of a stack's top tile, and
/// its draw order. Its position follows the engine tile's visual position.
class BaseMjTileView : public Core::Object {
public:
    /// The hit box in grid cells.
    static constexpr float VISUAL_WIDTH = 1.07f;
    static constexpr float VISUAL_HEIGHT = 1.09f;
    /// The shade of a covered tile.
    static constexpr float COVERED_SHADE = 0.6f;

    BaseMjTileView(Engines::MjTile& tile, Core::Ref<Stage::Node> layer);
    ~BaseMjTileView() override;

    Engines::MjTile& Tile() const { return *_tile; }
    /// A drop-in or a reel is prepared or running.
    bool FxInProgress() const;

    void SetCovering(Engines::MjTile::LogicalCoveringType covering, bool instantMode);
    void SetVisible(bool visible);
    void UpdateMark();
    void UpdateGold();
    void SetGoldenShellLevel(int level, bool instantMode, bool skipRefresh);
    void SetHidden(bool isHidden, bool silentMode, bool initMode);
    void PrepareForFirstPageAppearFx(float delay);
    void StartSingleAppearFx(Core::Callback<void()> onComplete);
    void PrepareForFirstPageAppearMaskFx(float delay);
    void StartAppearMaskFx();
    void DefineNormalOrder(int order);
    void SetNormalSortingOrder();
    void SetSpecialSortingOrder(int order);
    void ChangeParent(Core::Ref<Stage::Node> node);
    void SetPosition(Engines::GridPoint point);
    void UpdateFixedPosition();
    /// `roundTimeMs`: the frame driver's float round time in milliseconds.
    void UpdateMovingPosition(float roundTimeMs);
    Core::Ref<Stage::Node> GetDisplay() const;
    glm::vec2 GetScreenPosition() const;
    void RefreshGoldContent(bool fromCovering, bool coveringInstantMode);
    void RefreshHiddenContent();
    void ForceUnhideSeqComplete();
    void Dispose();

protected:
    M3GfxImage* _image = nullptr;
    Core::Ref<Stage::SpriteRenderer> _bgSr;
    Core::Ref<Stage::SpriteRenderer> _markSr;
    Core::Ref<Engines::MjTile> _tile;
    int _normalOrder = 0;
    Engines::MjTile::LogicalCoveringType _currentCovering = Engines::MjTile::LogicalCoveringType::None;
    int _currentGoldenShellLevel = 0;
    Stage::Sequence _appearFxSequence;
    Stage::Sequence _appearMaskFxSequence;
    M3GfxImage* _goldImage = nullptr;
    Core::Ref<Stage::SpriteRenderer> _goldBgSr;
    Core::Ref<Stage::SpriteRenderer> _goldMarkSr;
    Core::Ref<Stage::SpriteMask> _goldMask;
    Core::Ref<Stage::SpriteRenderer> _goldEdgeSr;
    M3GfxImage* _hiddenMarkImage = nullptr;
    Core::Ref<Stage::SpriteRenderer> _hiddenMarkSr;
    Stage::Sequence _unhideSeq;
    bool _isHidden = false;
};

/// The tile view the simple-tile parent makes.
class SimpleTileView : public BaseMjTileView {
public:
    using BaseMjTileView::BaseMjTileView;
};

}  // namespace Quorlin::Game
