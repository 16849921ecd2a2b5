/*
 * Builds one reward icon from a UI template, gives it the picture of its drop item and animates it
 * to a point in its parent's space. CreateHudDrop comes first, then AnimateFlightTo, which lays
 * the fade, scale, move and size steps out on one sequence. Two events report back: OnDropShowDone
 * when that sequence completes, and DestroyEvent when the icon is disabled or destroyed. Dispose
 * raises the latter before it lets go of the drop item and stops the tweens.
 */
#include "shell/flights/HudDrop.h"

#include "framework/Debug.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/rewards/DropItem.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "shell/flights/UiMotion.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "stage/tween/TweenState.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

STAGE_REGISTER(HudDrop);

namespace {

// The size tween takes a boost icon down to nothing, while other kinds end at TARGET_SIZE.
constexpr glm::vec2 BOOST_TARGET_SIZE{0.0f, 0.0f};
constexpr glm::vec2 TARGET_SIZE{104.0f, 106.0f};
// Parts of the flight, in shares of its duration d (q = d / 4).
constexpr float DROP_QUARTER = 0.25f;
// Starting at q, the move ends at 0.25d + 0.75d = d, the moment the wardrobe callback is set for.
constexpr float DROP_MOVE_SHARE = 0.75f;
constexpr float GROW_AT = 0.5f;
// The size tween starts at 0.5d and lasts d, so the final scaling begins just as it ends. With d =
// 1 that is at 1.5, and the flight is over at 1.75.
constexpr float SHRINK_AT = 1.5f;

/// The main UI bundle's template, or the loaded template of that name when no bundle controller
/// runs (the template source answers it directly).
Ref<Stage::Node> MakeIcon(const Ref<Stage::Node>& parent) {
    // The choice depends on the bundle being there, not on its answer: an empty result from it is
    // not retried with the loaded template.
    auto assets = GameAssetsController::Instance();
    if (assets && assets->MainUi()) return assets->MainUi()->InstantiateObject(HudDrop::TEMPLATE_NAME, parent, true);
    return Stage::Templates::Instantiate(std::string("flights/") + HudDrop::TEMPLATE_NAME, parent);
}

}  // namespace

Core::Ref<HudDrop> HudDrop::CreateHudDrop(Core::Shared<Game::DropItem> dropItem, Core::Ref<Stage::Node> parent,
                                          PreviewType previewType) {
    auto node = MakeIcon(parent);
    auto icon = node ? node->GetComponent<HudDrop>() : Ref<HudDrop>();
    // On failure the caller gets an empty handle and no stray node is left under the parent;
    // GameHudDropController then lands the part at once.
    if (!icon) {
        Core::Debug::LogError(std::string("HudDrop: no template ") + TEMPLATE_NAME);
        if (node) node->Destroy();
        return {};
    }
    icon->SetPreview(std::move(dropItem), previewType);
    return icon;
}

void HudDrop::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _canvasGroup, _rectTransform, _imagePlace);
}

void HudDrop::OnCreated() { ResolveParts(); }

// Fills only the fields Bind left empty, so it can run again from SetPreview. Without a separate
// image place the icon's own node carries the picture.
void HudDrop::ResolveParts() {
    if (!_canvasGroup) _canvasGroup = GetNode().GetComponent<Stage::CanvasGroup>();
    if (!_rectTransform) _rectTransform = GetNode().GetComponent<Stage::RectTransform>();
    if (!_imagePlace) _imagePlace = NodeRef();
}

void HudDrop::SetPreview(Core::Shared<Game::DropItem> dropItem, PreviewType previewType) {
    _dropItem = std::move(dropItem);
    _previewType = previewType;
    ResolveParts();
    _anim_target_size = _dropItem && _dropItem->type == DropItem::BOOST_DROP ? BOOST_TARGET_SIZE : TARGET_SIZE;
    _image = _imagePlace->GetComponent<Stage::Image>();
    if (!_image) _image = _imagePlace->AddComponent<Stage::Image>();
    // A drop without a picture still flies and lands: it only shows nothing.
    auto sprite = _dropItem ? _dropItem->GetPreview() : Core::Shared<Stage::Sprite>();
    // The picture is read once, here. One that reaches the item later is not shown, which is why
    // skins wait for theirs before the icon is made.
    _image->SetSprite(sprite ? sprite->Name() : std::string());
    _image->SetEnabled(static_cast<bool>(sprite));
    _image->SetRaycastTarget(false);
    if (const float side = PreviewSide(previewType); side > 0)
        if (auto rect = _imagePlace->GetComponent<Stage::RectTransform>()) rect->SetSizeDelta({side, side});
}

Stage::Sequence HudDrop::AnimateFlightTo(float x, float y, bool fadeImmidiate, float duration, float delay,
                                         float startDuration) {
    // With d = 1 and s = 0.2, q is 0.25: scaling and moving start at 0.45, the move ends at 1.2,
    // the size changes from 0.7 to 1.7 and the last scaling ends at 1.95.
    const float d = duration, s = startDuration, q = d * DROP_QUARTER;
    auto node = NodeRef();
    Stage::Sequence sequence(this);
    const float fadeAt = fadeImmidiate ? 0.0f : q + s;
    if (_canvasGroup) {
        // Set directly so the icon shows before its staggered start; the fade position ignores
        // startDuration in this case too.
        if (fadeImmidiate) _canvasGroup->SetAlpha(1.0f);
        sequence.Insert(fadeAt, Core::DebugTweenShortcutExtensions::DOFadeDbg(
                                    _canvasGroup, "HudDrop::AnimateFlightTo(1)", 1.0f, fadeAt));
    }
    sequence.Insert(
        q + s, Core::DebugTweenShortcutExtensions::DOScaleDbg(node, "HudDrop::AnimateFlightTo(2)", ANIM_OVER_SCALE, q)
                   .SetEase(Stage::Ease::InBack));
    // x and y are separate tweens with different eases, which bends the path; InBack first pulls y
    // away from the target.
    sequence.Insert(q + s, UiMotion::DOLocalAxis(node, "HudDrop::AnimateFlightTo(3)", 0, x, DROP_MOVE_SHARE * d)
                               .SetEase(Stage::Ease::InSine));
    sequence.Insert(q + s, UiMotion::DOLocalAxis(node, "HudDrop::AnimateFlightTo(4)", 1, y, DROP_MOVE_SHARE * d)
                               .SetEase(Stage::Ease::InBack));
    if (_dropItem && _dropItem->type == DropItem::WARDROBE_SKIN)
        sequence.InsertCallback(s + d, [] { OnNpcSkinMoveFinished.Raise(); });
    if (_rectTransform)
        sequence.Insert(GROW_AT * d + s, Core::DebugTweenShortcutExtensions::DOSizeDeltaDbg(
                                             _rectTransform, "HudDrop::AnimateFlightTo(5)", _anim_target_size, d));
    sequence.Insert(SHRINK_AT * d + s, Core::DebugTweenShortcutExtensions::DOScaleDbg(
                                           node, "HudDrop::AnimateFlightTo(6)", ANIM_TARGET_SCALE, q)
                                           .SetEase(Stage::Ease::InBack));
    if (delay > 0) sequence.PrependInterval(delay);
    sequence.OnComplete([this] { OnDropShowDone.Raise(Ref<HudDrop>(this)); });
    _sequence = sequence;
    return sequence;
}

void HudDrop::OnDisable() { Dispose(); }

void HudDrop::OnDestroy() { Dispose(); }

void HudDrop::Dispose() {
    if (_isDisposed) return;
    // Set before the event is raised, because destroying a node can bring both OnDisable and
    // OnDestroy here and the event must go out once.
    _isDisposed = true;
    // Has to precede the clearing of _dropItem: the listener reads the item to release its part.
    DestroyEvent.Raise(Ref<HudDrop>(this));
    _image = {};
    _dropItem = {};
    // The flight normally runs inside its batch, which whoever listens to DestroyEvent ends; a
    // flight played on its own stops here.
    if (_sequence.State() && !_sequence.State()->inSequence) _sequence.Kill();
    if (_canvasGroup) Stage::Tweens::KillTarget(*_canvasGroup);
    if (_rectTransform) Stage::Tweens::KillTarget(*_rectTransform);
    if (NodeRef()) Stage::Tweens::KillTarget(GetNode());
}

}  // namespace Quorlin::Game
