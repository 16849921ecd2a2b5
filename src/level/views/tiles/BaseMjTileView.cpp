/*
 * Draws one engine tile with objects borrowed from pools: the tile itself and, when needed, a
 * golden shell, a reveal picture and a reel. Each borrowed image is stored with its hand-out
 * count, and Dispose returns them all. Covering, shell level and hidden state are kept as plain
 * fields, and the refresh methods derive sprites, colours and enabled flags from them. The drop-in
 * and the reel are first prepared as paused sequences and started by a second call. Changes that
 * touch the same renderers first bring running effects to their end, so that a late effect cannot
 * overwrite the newer state.
 */
#include "level/views/tiles/BaseMjTileView.h"

#include "base/Random.h"
#include "base/text/Format.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "level/M3TweenManager.h"
#include "level/gfx/M3Gfx.h"
#include "level/gfx/M3GfxAnimation.h"
#include "level/gfx/M3GfxObject.h"
#include "level/views/BoardView.h"
#include "level/views/LevelViewScene.h"
#include "stage/render/Camera.h"
#include "stage/render/SortingGroup.h"
#include "stage/render/SpriteMask.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

namespace {

constexpr glm::vec4 WHITE{1.0f};

// The drop-in: a fall past the resting place, a small bounce and the landing.
constexpr float APPEAR_UNDERSHOOT = -0.15f;
constexpr float APPEAR_OVERSHOOT = 0.08f;
constexpr float APPEAR_FALL_DURATION = 0.3f;
// Fall, bounce and landing add up to 0.475 s, and the shade of a covered tile is inserted at that
// moment, so it is done 0.975 s after the fall begins.
constexpr float APPEAR_BOUNCE_DURATION = 0.1f;
constexpr float APPEAR_LAND_DURATION = 0.075f;
constexpr float APPEAR_DURATION = APPEAR_FALL_DURATION + APPEAR_BOUNCE_DURATION + APPEAR_LAND_DURATION;
/// A covered tile lands white and takes its shade over this time.
constexpr float APPEAR_SHADE_DURATION = 0.5f;

// The reel of a stack's top tile: the strip rolls down and stops with two small bounces.
constexpr glm::vec3 REEL_START{0.0f, 4.4f, 0.0f};
// Must have as many entries as REEL_DURATIONS, because one index walks both. The last stop has to
// be zero, where the strip's landing picture lines up with the tile.
constexpr glm::vec3 REEL_STOPS[] = {{0.0f, -0.2f, 0.0f}, {0.0f, 0.1f, 0.0f}, {0.0f, -0.05f, 0.0f}, {0.0f, 0.0f, 0.0f}};
// The four moves take 0.975 s. With the extra delay of 0.225 s the reel stops 1.2 s after its
// stack's delay has passed, well after the 0.475 s fall.
constexpr float REEL_DURATIONS[] = {0.65f, 0.15f, 0.1f, 0.075f};
/// The reel starts this much later than its stack's fall.
constexpr float REEL_EXTRA_DELAY = 0.225f;

constexpr float REVEAL_DURATION = 0.084f;
constexpr const char* FX_STATE = "play";

// Positions of the parts among a pooled object's children. Tile and shell share the first two,
// while the reel has its own layout, so its strip may also be child 1. Reordering the children of
// such an object breaks these lookups.
constexpr std::size_t FACE_CHILD = 0;
constexpr std::size_t MARK_CHILD = 1;
constexpr std::size_t SHELL_MASK_CHILD = 2;
constexpr std::size_t SHELL_EDGE_CHILD = 3;
constexpr std::size_t REEL_STRIP_CHILD = 1;

using Dbg = Core::DebugTweenShortcutExtensions;

Core::Color ToColor(glm::vec4 rgba) { return {rgba.r, rgba.g, rgba.b, rgba.a}; }

template <class T>
Core::Ref<T> ChildComponent(const Core::Ref<Stage::Node>& node, std::size_t index) {
    // A missing node or child gives an empty reference instead of a failure, which is why optional
    // parts are checked before use.
    if (!node || index >= node->ChildCount()) return {};
    return node->Child(index)->GetComponent<T>();
}

/// Back to its pool unless the level's end put it there already (and maybe handed it to
/// another user since it was taken at `handOut`).
void ReleaseIfOut(Core::Ref<M3GfxImage>& image, unsigned handOut) {
    // An image taken at count 7 and found at 8 belongs to someone else by now, so only this view's
    // reference is dropped. The local copy keeps the image alive during the release.
    if (auto held = image; held && !held->IsInPool() && held->HandOutCount() == handOut) held->Release();
    image.Reset();
}

MjBoardMechGfx& BoardGfx() { return *M3Gfx::mechs->mjBoard; }
GoldenShellMechGfx& ShellGfx() { return *M3Gfx::mechs->goldenShell; }

}  // namespace

// Borrows the tile object and resets what earlier use may have left on it. The face and mark
// children are required, as they are used without a check, whereas a sorting group is added if the
// object has none.
BaseMjTileView::BaseMjTileView(Engines::MjTile& tile, Core::Ref<Stage::Node> layer) : _tile(&tile) {
    _image = BoardGfx().GetTile(std::move(layer));
    _imageHandOut = _image->HandOutCount();
    auto display = _image->Display();
    _bgSr = ChildComponent<Stage::SpriteRenderer>(display, FACE_CHILD);
    _markSr = ChildComponent<Stage::SpriteRenderer>(display, MARK_CHILD);
    _sortingGroup = display->GetComponent<Stage::SortingGroup>();
    if (!_sortingGroup) _sortingGroup = display->AddComponent<Stage::SortingGroup>();
    // A pooled tile may come back hidden, shaded or half drawn from its last use.
    display->SetActive(true);
    _bgSr->SetColor(WHITE);
    _bgSr->SetEnabled(true);
    _markSr->SetColor(WHITE);
    _markSr->SetEnabled(true);
    _markSr->SetSprite(BoardGfx().GetMarkSprite(tile.MarkId()));
}

BaseMjTileView::~BaseMjTileView() = default;

// A prepared sequence counts although it is paused, since pausing leaves it active.
bool BaseMjTileView::FxInProgress() const { return _appearFxSequence.IsActive() || _appearMaskFxSequence.IsActive(); }

glm::vec4 BaseMjTileView::ShadedColor() const {
    // Partial and full covering get the same grey: 0.6 on each colour channel with full alpha.
    const float s = _currentCovering == Engines::MjTile::LogicalCoveringType::None ? 1.0f : COVERED_SHADE;
    return {s, s, s, 1.0f};
}

void BaseMjTileView::TweenColor(const Core::Ref<Stage::SpriteRenderer>& renderer, glm::vec4 to) {
    if (!renderer) return;
    auto tween = Dbg::DOColorDbg(renderer, "BaseMjTileView::TweenColor", ToColor(to), COVERING_FADE_DURATION);
    // Kept here so that KillColorTweens can stop just this tile's fades; the level's manager gets
    // the same tween as well.
    _colorTweens.push_back(tween);
    M3TweenManager::Instance()->AddTween(tween);
}

void BaseMjTileView::KillColorTweens() {
    // A newer covering wins over a shade still on its way.
    for (auto& tween : _colorTweens) tween.Kill();
    _colorTweens.clear();
}

// Brings every effect on the shared renderers to its end before the new shade is applied.
// Finishing a reveal paints the mark white and ending a drop-in restores the old shade, so either
// of them running later would undo the new colour.
void BaseMjTileView::SetCovering(Engines::MjTile::LogicalCoveringType covering, bool instantMode) {
    ForceUnhideSeqComplete();
    _currentCovering = covering;
    EndAppearFxEarly();
    EndAppearMaskFxEarly();
    KillColorTweens();
    const glm::vec4 shade = ShadedColor();
    const Core::Ref<Stage::SpriteRenderer> renderers[] = {_bgSr, _markSr, _goldBgSr, _goldMarkSr, _goldEdgeSr};
    const bool hasShell = static_cast<bool>(_goldImage);
    for (std::size_t i = 0; i < std::size(renderers); ++i) {
        // Entries from index 2 on belong to the shell. One that appears because of this covering
        // is not there yet, and RefreshGoldContent colours it when it takes it.
        if (i >= 2 && !hasShell) break;
        if (!renderers[i]) continue;
        if (instantMode)
            renderers[i]->SetColor(shade);
        else
            TweenColor(renderers[i], shade);
    }
    RefreshGoldContent(true, instantMode);
    RefreshHiddenContent();
}

void BaseMjTileView::SetVisible(bool visible) { _image->Display()->SetActive(visible); }

// The reveal is ended first because its finish copies the revealed sprite onto the mark and would
// put the old picture back. The hidden refresh comes last, so a tile that is still hidden keeps
// its hidden face.
void BaseMjTileView::UpdateMark() {
    ForceUnhideSeqComplete();
    _markSr->SetSprite(BoardGfx().GetMarkSprite(_tile->MarkId()));
    if (_goldImage && _goldMarkSr) _goldMarkSr->SetSprite(ShellGfx().GetMarkSprite(_tile->MarkId()));
    RefreshHiddenContent();
}

void BaseMjTileView::UpdateGold() { RefreshGoldContent(false, false); }

// Fetches the shell and looks up its parts. Mask and edge may be absent and stay empty then. The
// count is read right after the hand-out so that ReleaseShellObject can tell this use from a later
// one.
void BaseMjTileView::TakeShellObject() {
    _goldImage = ShellGfx().GetShell(_image->Display());
    _goldImageHandOut = _goldImage->HandOutCount();
    auto shell = _goldImage->Display();
    _goldBgSr = ChildComponent<Stage::SpriteRenderer>(shell, FACE_CHILD);
    _goldMarkSr = ChildComponent<Stage::SpriteRenderer>(shell, MARK_CHILD);
    _goldMask = ChildComponent<Stage::SpriteMask>(shell, SHELL_MASK_CHILD);
    _goldEdgeSr = ChildComponent<Stage::SpriteRenderer>(shell, SHELL_EDGE_CHILD);
}

void BaseMjTileView::ReleaseShellObject() {
    // Fades on the shell's parts are stopped before it goes back, or they would go on colouring it
    // for its next user.
    for (const auto& renderer : {_goldBgSr, _goldMarkSr, _goldEdgeSr}) Stage::Tweens::KillTarget(renderer);
    ReleaseIfOut(_goldImage, _goldImageHandOut);
    _goldBgSr.Reset();
    _goldMarkSr.Reset();
    _goldMask.Reset();
    _goldEdgeSr.Reset();
}

// Makes the shell match the stored level and covering, taking or releasing the object as needed.
// Level 5 uncovered shows a whole shell with face and picture off; level 3 shows a masked, cracked
// shell over the visible face; level 0 or full covering releases the shell. The two flags affect
// only how the parts get their colour.
void BaseMjTileView::RefreshGoldContent(bool fromCovering, bool coveringInstantMode) {
    const bool shellShown =
        _currentGoldenShellLevel > 0 && _currentCovering != Engines::MjTile::LogicalCoveringType::Full;
    if (shellShown) {
        const bool taken = !_goldImage;
        if (taken) TakeShellObject();
        _goldMarkSr->SetSprite(ShellGfx().GetMarkSprite(_tile->MarkId()));
        const glm::vec4 shade = ShadedColor();
        const Core::Ref<Stage::SpriteRenderer> parts[] = {_goldBgSr, _goldMarkSr, _goldEdgeSr};
        // Outside a covering change the shade is set at once. Within one, a shell that was already
        // there is left alone, since SetCovering has just coloured it or started its fades.
        if (!fromCovering || (taken && coveringInstantMode)) {
            for (const auto& part : parts)
                if (part) part->SetColor(shade);
        } else if (taken) {
            // A shell that appears during a fade starts from the face's colour and fades with it.
            const glm::vec4 from = _bgSr->Color();
            for (const auto& part : parts) {
                if (!part) continue;
                part->SetColor(from);
                TweenColor(part, shade);
            }
        }
        _goldMarkSr->SetEnabled(true);
        // Levels 1 to 4 are cracked: the shell's face and picture are drawn only inside the
        // level's mask, and an edge sprite is added. From 5 up masking is off, and the sprites of
        // mask and edge are cleared so that nothing of an earlier level remains.
        const bool cracked = _currentGoldenShellLevel < WHOLE_SHELL_LEVEL;
        const auto interaction = cracked ? Stage::MaskInteraction::VisibleInsideMask : Stage::MaskInteraction::None;
        if (_goldBgSr) _goldBgSr->SetMaskInteraction(interaction);
        _goldMarkSr->SetMaskInteraction(interaction);
        if (_goldMask) {
            _goldMask->SetEnabled(cracked);
            _goldMask->SetSprite(cracked ? ShellGfx().GetMaskSprite(_currentGoldenShellLevel) : nullptr);
        }
        if (_goldEdgeSr) _goldEdgeSr->SetSprite(cracked ? ShellGfx().GetEdgeSprite(_currentGoldenShellLevel) : nullptr);
    } else if (_goldImage) {
        ReleaseShellObject();
    }
    const bool wholeShell = shellShown && _currentGoldenShellLevel >= WHOLE_SHELL_LEVEL;
    // The tile's own face is needed only where cracks let it show, so a whole shell turns it off.
    _bgSr->SetEnabled(!wholeShell);
    // The picture stays off while the reel rolls over it.
    _markSr->SetEnabled(!wholeShell && !_appearMaskFxImage);
}

void BaseMjTileView::RefreshHiddenContent() {
    // The real mark is read from the engine tile each time, so the hidden face can be put on and
    // taken off without storing the picture.
    _markSr->SetSprite(_isHidden ? M3Gfx::mechs->hiddenTile->MarkSprite() : BoardGfx().GetMarkSprite(_tile->MarkId()));
}

// Stores the level and, unless told to skip, redraws the shell and plays the effects. With
// skipRefresh the drawing stays as it is until the next RefreshGoldContent. An unchanged level
// still redraws but plays nothing.
void BaseMjTileView::SetGoldenShellLevel(int level, bool instantMode, bool skipRefresh) {
    const int from = _currentGoldenShellLevel;
    _currentGoldenShellLevel = level;
    if (skipRefresh) return;
    RefreshGoldContent(false, false);
    if (level == from || instantMode) return;
    auto layer = SkyFxLayer();
    const glm::vec3 at = _image->Display()->LocalPosition();
    auto frame = ShellGfx().GetFrameFx(layer);
    frame->Display()->SetLocalPosition(at);
    frame->PlayOnceAndRelease(FX_STATE);
    // The break effect is chosen by the level being left: going from 5 to 4 plays the one for 5,
    // with that level's offset. A shell that is new, going from 0 to 5, gets the frame effect
    // only.
    if (from > 0) {
        auto crack = ShellGfx().GetBreakFx(from, layer);
        crack->Display()->SetLocalPosition(at + ShellGfx().GetBreakFxPadding(from));
        crack->PlayOnceAndRelease(FX_STATE);
    }
}

// Silent mode only stores the flag, and init mode also redraws at once. Otherwise just the step
// from hidden to shown is animated, and not again while a reveal picture is still held. Turning a
// tile hidden outside init mode leaves the drawing to a later refresh.
void BaseMjTileView::SetHidden(bool isHidden, bool silentMode, bool initMode) {
    const bool wasHidden = _isHidden;
    _isHidden = isHidden;
    if (silentMode) return;
    if (initMode) {
        RefreshHiddenContent();
        return;
    }
    if (!wasHidden || isHidden || _hiddenMarkImage) return;
    _hiddenMarkImage = M3Gfx::mechs->hiddenTile->GetMark(Core::Ref<Stage::Node>(&_markSr->GetNode()));
    _hiddenMarkImageHandOut = _hiddenMarkImage->HandOutCount();
    auto revealNode = _hiddenMarkImage->Display();
    _hiddenMarkSr = revealNode->GetComponent<Stage::SpriteRenderer>();
    // The renderer may sit on the node itself or somewhere below it.
    if (!_hiddenMarkSr) _hiddenMarkSr = revealNode->GetComponentInChildren<Stage::SpriteRenderer>(true);
    _hiddenMarkSr->SetSprite(BoardGfx().GetMarkSprite(_tile->MarkId()));
    // The real picture starts fully transparent and fades in while the hidden face fades out, both
    // within the same 0.084 s.
    _hiddenMarkSr->SetAlpha(0.0f);
    _unhideSeq = M3TweenManager::Instance()->GetNewSequence(this);
    _unhideSeq
        .Append(Dbg::DOFadeDbg(_hiddenMarkSr, "BaseMjTileView::SetHidden", 1.0f, REVEAL_DURATION)
                    .SetEase(Stage::Ease::Linear))
        .Join(
            Dbg::DOFadeDbg(_markSr, "BaseMjTileView::SetHidden(2)", 0.0f, REVEAL_DURATION).SetEase(Stage::Ease::Linear))
        .AppendCallback([this] { FinishUnhide(); });
    auto frame = M3Gfx::mechs->hiddenTile->GetFrameFx(SkyFxLayer());
    frame->Display()->SetLocalPosition(_image->Display()->LocalPosition());
    frame->PlayOnceAndRelease(FX_STATE);
}

// Hands the revealed picture over to the tile's own mark and returns the temporary one. Setting
// white also restores the alpha that the fade took to zero. Repeating it is harmless: the reveal
// renderer is empty by then, so nothing is copied.
void BaseMjTileView::FinishUnhide() {
    if (_hiddenMarkSr && _markSr) {
        _markSr->SetSprite(_hiddenMarkSr->GetSprite());
        _markSr->SetColor(WHITE);
    }
    ReleaseIfOut(_hiddenMarkImage, _hiddenMarkImageHandOut);
    _hiddenMarkSr.Reset();
    _unhideSeq = {};
}

void BaseMjTileView::ForceUnhideSeqComplete() {
    if (!_unhideSeq.IsActive() && !_hiddenMarkImage) return;
    // Whether or not completing runs the sequence's own callback, the direct call below guarantees
    // the clean-up.
    _unhideSeq.Kill(true);
    FinishUnhide();
}

// Takes the current position as the landing place, so the tile must already stand on its cell. It
// is then moved to the top of its fall, and the sequence waits, paused, for StartSingleAppearFx.
void BaseMjTileView::PrepareForFirstPageAppearFx(float delay) {
    auto node = _image->Display();
    const glm::vec3 end = node->LocalPosition();
    _appearFxEndPosition = end;
    node->SetLocalPosition(end + BoardView::AppearFxDelta());
    _appearFxSequence = M3TweenManager::Instance()->GetNewSequence(this);
    constexpr const char* INFO = "BaseMjTileView::PrepareForFirstPageAppearFx";
    // For a resting y of 2 the tile falls to 1.85, bounces up to 2.08 and settles at 2; x and z
    // keep their resting values in these targets.
    _appearFxSequence
        .Append(Dbg::DOLocalMoveDbg(node, INFO, {end.x, end.y + APPEAR_UNDERSHOOT, end.z}, APPEAR_FALL_DURATION))
        .Append(Dbg::DOLocalMoveDbg(node, std::string(INFO) + "(2)", {end.x, end.y + APPEAR_OVERSHOOT, end.z},
                                    APPEAR_BOUNCE_DURATION))
        .Append(Dbg::DOLocalMoveDbg(node, std::string(INFO) + "(3)", end, APPEAR_LAND_DURATION));
    _appearFxRestoresColor = _bgSr->Color() != WHITE;
    if (_appearFxRestoresColor) {
        // A covered tile lands white and takes its shade once it is down.
        _appearFxEndColor = _bgSr->Color();
        _bgSr->SetColor(WHITE);
        _markSr->SetColor(WHITE);
        const Core::Color shade = ToColor(_appearFxEndColor);
        _appearFxSequence
            .Insert(APPEAR_DURATION, Dbg::DOColorDbg(_bgSr, std::string(INFO) + "(4)", shade, APPEAR_SHADE_DURATION))
            .Insert(APPEAR_DURATION, Dbg::DOColorDbg(_markSr, std::string(INFO) + "(5)", shade, APPEAR_SHADE_DURATION));
    }
    _appearFxSequence.AppendCallback([this] { FinishAppearFx(); });
    _appearFxSequence.SetDelay(delay);
    _appearFxSequence.Pause();
}

void BaseMjTileView::StartSingleAppearFx(Core::Callback<void()> onComplete) {
    // Stored before the check, so that the early path below can still deliver it through
    // FinishAppearFx.
    _appearFxOnComplete = std::move(onComplete);
    if (!_appearFxSequence.IsActive()) {
        // Already ended early: the caller still hears of the end.
        FinishAppearFx();
        return;
    }
    _appearFxSequence.Play();
}

void BaseMjTileView::FinishAppearFx() {
    _appearFxSequence = {};
    _appearFxRestoresColor = false;
    // Moved out and cleared before it is called, so the callback runs once and may itself prepare
    // or start another drop-in without its new state being wiped afterwards.
    auto onComplete = std::move(_appearFxOnComplete);
    _appearFxOnComplete = {};
    if (onComplete) onComplete();
}

// Puts the tile in its final place and colour, then reports the end. If completing the sequence
// has already run FinishAppearFx, the second call finds no callback left, so the caller is not
// told twice.
void BaseMjTileView::EndAppearFxEarly() {
    if (!_appearFxSequence.IsActive()) return;
    _appearFxSequence.Kill(true);
    // A sequence that never started has read no start values: put the end state in place.
    _image->Display()->SetLocalPosition(_appearFxEndPosition);
    if (_appearFxRestoresColor) {
        _bgSr->SetColor(_appearFxEndColor);
        _markSr->SetColor(_appearFxEndColor);
    }
    FinishAppearFx();
}

// Switches off only the mark's renderer, because the reel is requested for that same node. The
// held reel image also tells RefreshGoldContent to keep the picture off until the reel is done.
void BaseMjTileView::PrepareForFirstPageAppearMaskFx(float delay) {
    _markSr->SetEnabled(false);
    _appearMaskFxImage = M3Gfx::mechs->tileStack->GetMaskFx(Core::Ref<Stage::Node>(&_markSr->GetNode()));
    _appearMaskFxImageHandOut = _appearMaskFxImage->HandOutCount();
    auto reel = _appearMaskFxImage->Display();
    auto strip = reel->ChildCount() > REEL_STRIP_CHILD ? reel->Child(REEL_STRIP_CHILD) : Core::Ref<Stage::Node>();
    // Without a strip there is nothing to roll, so the reel goes straight back and the picture is
    // shown again.
    if (!strip) {
        FinishAppearMaskFx();
        return;
    }
    // The strip starts 4.4 above its stop and travels down past it to -0.2, then settles through
    // 0.1 and -0.05 to 0.
    strip->SetLocalPosition(REEL_START);
    _appearMaskFxSequence = M3TweenManager::Instance()->GetNewSequence(this);
    for (std::size_t i = 0; i < std::size(REEL_STOPS); ++i) {
        std::string info = "BaseMjTileView::PrepareForFirstPageAppearMaskFx";
        if (i > 0) info += Core::Format("({0})", i + 1);
        _appearMaskFxSequence.Append(Dbg::DOLocalMoveDbg(strip, std::move(info), REEL_STOPS[i], REEL_DURATIONS[i]));
    }
    _appearMaskFxSequence.AppendCallback([this] { FinishAppearMaskFx(); });
    _appearMaskFxSequence.SetDelay(delay + REEL_EXTRA_DELAY);
    _appearMaskFxSequence.Pause();

    // The strip lands on the tile's own picture; the ones rolling past are drawn from the page's marks.
    const std::vector<int> usedMarks = LevelViewScene::UsedMarkIds();
    for (std::size_t i = 0; i < strip->ChildCount(); ++i) {
        auto renderer = strip->Child(i)->GetComponent<Stage::SpriteRenderer>();
        if (!renderer) continue;
        // Child 0 is the picture left showing when the strip stops. With no marks to draw from,
        // every cell repeats the tile's own picture.
        if (i == 0 || usedMarks.empty()) {
            renderer->SetSprite(_markSr->GetSprite());
            continue;
        }
        // Each cell draws on its own, so the same mark may roll past more than once.
        const int pick = Core::Random::Range(0, static_cast<int>(usedMarks.size()));
        renderer->SetSprite(BoardGfx().GetMarkSprite(usedMarks[static_cast<std::size_t>(pick)]));
    }
}

// Does nothing if the reel has already been ended, for example by a covering change between
// preparation and start.
void BaseMjTileView::StartAppearMaskFx() {
    if (!_appearMaskFxSequence.IsActive()) return;
    // The reel stops on the picture the tile shows when play begins: views loaded after the
    // stacks may have changed it since (a hidden tile shows its hidden face).
    if (auto reel = _appearMaskFxImage) {
        auto display = reel->Display();
        if (display->ChildCount() > REEL_STRIP_CHILD) {
            auto strip = display->Child(REEL_STRIP_CHILD);
            if (strip->ChildCount() > 0)
                if (auto landing = strip->Child(0)->GetComponent<Stage::SpriteRenderer>())
                    landing->SetSprite(_markSr->GetSprite());
        }
    }
    _appearMaskFxSequence.Play();
}

void BaseMjTileView::FinishAppearMaskFx() {
    _appearMaskFxSequence = {};
    ReleaseIfOut(_appearMaskFxImage, _appearMaskFxImageHandOut);
    // The picture comes back unless a whole shell covers it. Testing the shell object as well as
    // the level matters for a fully covered tile, which has a level but no shell on it.
    if (_markSr) _markSr->SetEnabled(!(_currentGoldenShellLevel >= WHOLE_SHELL_LEVEL && _goldImage));
}

void BaseMjTileView::EndAppearMaskFxEarly() {
    // Either sign is enough: a reel may still be held after its sequence has stopped, and it has
    // to be returned in that case too.
    if (!_appearMaskFxSequence.IsActive() && !_appearMaskFxImage) return;
    _appearMaskFxSequence.Kill(true);
    FinishAppearMaskFx();
}

// Only remembers the order; it takes effect with the next SetNormalSortingOrder.
void BaseMjTileView::DefineNormalOrder(int order) { _normalOrder = order; }

void BaseMjTileView::SetNormalSortingOrder() { _sortingGroup->SetSortingOrder(_normalOrder); }

// Leaves the normal order untouched, so SetNormalSortingOrder can bring the tile back after a
// temporary change.
void BaseMjTileView::SetSpecialSortingOrder(int order) { _sortingGroup->SetSortingOrder(order); }

int BaseMjTileView::SortingOrder() const { return _sortingGroup->SortingOrder(); }

void BaseMjTileView::ChangeParent(Core::Ref<Stage::Node> node) { _image->Display()->SetParent(std::move(node), true); }

void BaseMjTileView::SetPosition(Engines::GridPoint point) {
    _image->Display()->SetLocalPosition(BoardView::GetLocalPosition(point, 0, 0, 0));
}

void BaseMjTileView::UpdateFixedPosition() { SetPosition(_tile->GetCurrentVisualPos()); }

void BaseMjTileView::UpdateMovingPosition(float roundTimeMs) { SetPosition(_tile->GetCurrentVisualPos(roundTimeMs)); }

// Null once the view is disposed, so code that may hold a view longer, such as ShuffleMechView's
// moves, checks the result.
Core::Ref<Stage::Node> BaseMjTileView::GetDisplay() const { return _image ? _image->Display() : nullptr; }

glm::vec2 BaseMjTileView::GetScreenPosition() const {
    auto camera = LevelViewScene::BoardCamera();
    // Zero is a fallback for a missing camera or a disposed tile and looks the same as a real
    // position there.
    if (!camera || !_image) return glm::vec2(0.0f);
    const glm::vec3 screen = camera->WorldToScreen(_image->Display()->Position());
    return {screen.x, screen.y};
}

Core::Ref<Stage::Node> BaseMjTileView::SkyFxLayer() const { return LevelViewScene::Layers().skyFx; }

// Stops all effects and returns every borrowed image. The tile goes last, because the shell, the
// reveal and the reel were requested for its nodes. Afterwards the image and its renderers are
// empty, so methods that use them unchecked, such as SetPosition or UpdateMark, must not be called
// any more.
void BaseMjTileView::Dispose() {
    ReleaseIfOut(_hiddenMarkImage, _hiddenMarkImageHandOut);
    _hiddenMarkSr.Reset();
    // Killed without completing, since the reveal picture is already gone and there is no need to
    // hand it over to a tile on its way out.
    _unhideSeq.Kill();
    _unhideSeq = {};
    // Needs the mark's renderer, which is why the renderers are reset only at the end.
    EndAppearMaskFxEarly();
    // Killed where it stands without completing: only a level being cleared disposes a falling
    // tile, and a cleared level announces no landing.
    _appearFxSequence.Kill();
    _appearFxSequence = {};
    _appearFxRestoresColor = false;
    _appearFxOnComplete = {};
    KillColorTweens();
    if (_goldImage) ReleaseShellObject();
    ReleaseIfOut(_image, _imageHandOut);
    _bgSr.Reset();
    _markSr.Reset();
}

}  // namespace Quorlin::Game
