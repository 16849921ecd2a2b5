#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/rules/tiles/MjTile.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
class SortingGroup;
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
    /// How long a covering change takes to shade or lighten the tile.
    static constexpr float COVERING_FADE_DURATION = 0.35f;
    /// The first shell level that hides the tile's own face and picture.
    static constexpr int WHOLE_SHELL_LEVEL = 5;

    BaseMjTileView(Engines::MjTile& tile, Core::Ref<Stage::Node> layer);
    ~BaseMjTileView() override;

    Engines::MjTile& Tile() const { return *_tile; }
    /// A drop-in or a reel is prepared or running.
    bool FxInProgress() const;
    bool IsHidden() const { return _isHidden; }
    int GoldenShellLevel() const { return _currentGoldenShellLevel; }
    Engines::MjTile::LogicalCoveringType Covering() const { return _currentCovering; }
    int NormalOrder() const { return _normalOrder; }

    void SetCovering(Engines::MjTile::LogicalCoveringType covering, bool instantMode);
    void SetVisible(bool visible);
    void UpdateMark();
    void UpdateGold();
    void SetGoldenShellLevel(int level, bool instantMode, bool skipRefresh);
    void SetHidden(bool isHidden, bool silentMode, bool initMode);
    void PrepareForFirstPageAppearFx(float delay);
    /// Plays the prepared drop-in; `onComplete` runs once it has ended, however it ends (at
    /// once when nothing is prepared any more).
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

    // What the views draw, for the views that move tiles and for tests.
    Core::Ref<Stage::SpriteRenderer> FaceRenderer() const { return _bgSr; }
    Core::Ref<Stage::SpriteRenderer> MarkRenderer() const { return _markSr; }
    Core::Ref<M3GfxImage> ShellImage() const { return _goldImage; }
    Core::Ref<M3GfxImage> ReelImage() const { return _appearMaskFxImage; }
    Core::Ref<M3GfxImage> RevealImage() const { return _hiddenMarkImage; }
    int SortingOrder() const;

protected:
    Core::Ref<M3GfxImage> _image;
    unsigned _imageHandOut = 0;
    Core::Ref<Stage::SpriteRenderer> _bgSr;
    Core::Ref<Stage::SpriteRenderer> _markSr;
    Core::Ref<Engines::MjTile> _tile;
    int _normalOrder = 0;
    Engines::MjTile::LogicalCoveringType _currentCovering = Engines::MjTile::LogicalCoveringType::None;
    int _currentGoldenShellLevel = 0;
    Stage::Sequence _appearFxSequence;
    Stage::Sequence _appearMaskFxSequence;
    Core::Ref<M3GfxImage> _goldImage;
    unsigned _goldImageHandOut = 0;
    Core::Ref<Stage::SpriteRenderer> _goldBgSr;
    Core::Ref<Stage::SpriteRenderer> _goldMarkSr;
    Core::Ref<Stage::SpriteMask> _goldMask;
    Core::Ref<Stage::SpriteRenderer> _goldEdgeSr;
    Core::Ref<M3GfxImage> _hiddenMarkImage;
    unsigned _hiddenMarkImageHandOut = 0;
    Core::Ref<Stage::SpriteRenderer> _hiddenMarkSr;
    Stage::Sequence _unhideSeq;
    bool _isHidden = false;

private:
    glm::vec4 ShadedColor() const;
    void TweenColor(const Core::Ref<Stage::SpriteRenderer>& renderer, glm::vec4 to);
    void KillColorTweens();
    /// The drop-in's and the reel's clean-up: run by their sequences at the end, and at once
    /// when something ends them early.
    void FinishAppearFx();
    void EndAppearFxEarly();
    void FinishAppearMaskFx();
    void EndAppearMaskFxEarly();
    void FinishUnhide();
    void TakeShellObject();
    void ReleaseShellObject();
    Core::Ref<Stage::Node> SkyFxLayer() const;

    Core::Ref<Stage::SortingGroup> _sortingGroup;
    Core::Callback<void()> _appearFxOnComplete;
    glm::vec3 _appearFxEndPosition{0.0f};
    bool _appearFxRestoresColor = false;
    glm::vec4 _appearFxEndColor{1.0f};
    Core::Ref<M3GfxImage> _appearMaskFxImage;
    unsigned _appearMaskFxImageHandOut = 0;
    std::vector<Stage::Tween> _colorTweens;
};

/// The tile view the simple-tile parent makes.
class SimpleTileView : public BaseMjTileView {
public:
    using BaseMjTileView::BaseMjTileView;
};

}  // namespace Quorlin::Game
