/*
 * Shows one random hint, either a template instance or a sprite, and later fades it out. ShowHint
 * stores the canvas group to fade and the node to scale in _canvasGroup and _imageTransform, and
 * HideHint animates the same two, so it belongs after a ShowHint. Both use the single _sequence
 * and kill the running one first, so a show and a hide never animate against each other.
 */
#include "ui/widgets/small/HintOverlay.h"

#include "base/Random.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game {

STAGE_REGISTER(HintOverlay);

using Tweens = Core::DebugTweenShortcutExtensions;

void HintOverlay::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _hintPlace, _shadowCanvas, _pictureImage);
    FIELDS(fields, _hintPrefabs, _picSprites);
    // Tells the field system what the plain strings name: templates in one list, sprites in the
    // other.
    Stage::MarkAsset(fields, "hintPrefabs", Stage::AssetKind::Template);
    Stage::MarkAsset(fields, "picSprites", Stage::AssetKind::Sprite);
}

void HintOverlay::ShowHint(Core::Ref<Stage::Node> loaderText, Core::Callback<void()> callback) {
    _loaderText = loaderText;
    _onTweenDone = std::move(callback);
    const int templates = static_cast<int>(_hintPrefabs.size());
    // One roll covers both lists, templates first. With 3 templates and 2 pictures, a choice of 1
    // is template 1 and a choice of 4 is picture 4 - 3 = 1.
    const int choice = Core::Random::Range(0, templates + static_cast<int>(_picSprites.size()));
    if (choice < templates) {
        // The fade acts on the holder while the scale acts on the instance inside it.
        _canvasGroup = _hintPlace->GetComponent<Stage::CanvasGroup>();
        _imageTransform = Stage::Templates::Instantiate(_hintPrefabs[choice], _hintPlace);
    } else {
        _canvasGroup = _shadowCanvas;
        // With both lists empty the index fails this test and the picture keeps its current
        // sprite.
        if (choice - templates < static_cast<int>(_picSprites.size()))
            _pictureImage->SetSprite(_picSprites[choice - templates]);
        _imageTransform = _shadowCanvas->NodeRef();
    }
    if (_loaderText) _loaderText->SetActive(true);
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    if (_canvasGroup) _sequence.Join(Tweens::DOFadeDbg(_canvasGroup, "HintOverlay::ShowHint", 1.0f, SHOW_DURATION));
    // OutBack carries the scale past 1 and lets it settle back, which gives the pop.
    if (_imageTransform)
        _sequence.Join(Tweens::DOScaleDbg(_imageTransform, "HintOverlay::ShowHint(2)", 1.0f, SHOW_DURATION)
                           .SetEase(Stage::Ease::OutBack, SHOW_OVERSHOOT));
    _sequence.OnComplete([this] { _onTweenDone(); });
}

void HintOverlay::HideHint() {
    _sequence.Kill();
    if (_loaderText) _loaderText->SetActive(false);
    _sequence = Stage::Sequence(this);
    if (_canvasGroup) _sequence.Join(Tweens::DOFadeDbg(_canvasGroup, "HintOverlay::HideHint", 0.0f, HIDE_DURATION));
    if (_imageTransform)
        _sequence.Join(Tweens::DOScaleDbg(_imageTransform, "HintOverlay::HideHint(2)", HIDE_SCALE, HIDE_DURATION));
    // The instance is destroyed only after the fade, as it must stay visible until then. A picture
    // hint adds no child to the holder.
    _sequence.OnComplete([this] {
        if (_hintPlace && _hintPlace->ChildCount() > 0) _hintPlace->Child(0)->Destroy();
    });
}

}  // namespace Quorlin::Game
