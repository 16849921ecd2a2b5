/*
 * Builds the icon of one price part in code, without a template, and flies it to a target while
 * its scale changes. Creation attaches the component and then sets the picture; `AnimateFlightTo`
 * makes the flight, and `OnPriceShowDone` reports its end. The icon keeps its sequence so that its
 * destruction can stop the flight.
 */
#include "shell/flights/HudPrice.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/rewards/PriceItem.h"
#include "shell/flights/UiMotion.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/TweenState.h"

namespace Quorlin::Game {

STAGE_REGISTER(HudPrice);

namespace {
constexpr float PRICE_QUARTER = 0.25f;
constexpr float PRICE_MOVE_SHARE = 0.75f;
// Compared by enum value, so the classes must stay in ascending order: size100x100 (1) is sized
// 100 by 100, size256x256 (3) is not sized.
constexpr PreviewType LARGEST_SIZED = PreviewType::size150x150;
}  // namespace

Ref<HudPrice> HudPrice::CreateHudPrice(Shared<Game::PriceItem> priceItem, Ref<Stage::Node> parent,
                                       PreviewType previewType) {
    auto node = Stage::Node::Create("HudPrice", parent);
    node->AddComponent<Stage::RectTransform>();
    auto icon = node->AddComponent<HudPrice>();
    icon->SetPreview(std::move(priceItem), previewType);
    return icon;
}

void HudPrice::SetPreview(Shared<Game::PriceItem> priceItem, PreviewType previewType) {
    _priceItem = std::move(priceItem);
    _previewType = previewType;
    _image = GetNode().AddComponent<Stage::Image>();
    auto sprite = _priceItem ? _priceItem->GetPreview() : Shared<Stage::Sprite>();
    _image->SetSprite(sprite ? sprite->Name() : std::string());
    // A part without a picture leaves the image switched off instead of drawing an empty one.
    _image->SetEnabled(static_cast<bool>(sprite));
    _image->SetRaycastTarget(false);
    // Only the three smaller classes size the picture; the others keep the default size.
    if (static_cast<int>(previewType) <= static_cast<int>(LARGEST_SIZED))
        if (auto rect = GetNode().GetComponent<Stage::RectTransform>()) {
            const float side = PreviewSide(previewType);
            rect->SetSizeDelta({side, side});
        }
}

// With a duration of 0.8 the icon swells to 1.1 from 0 to 0.2 s, then shrinks to 0.8 while x and y
// move from 0.2 to 0.8 s. The different eases of the two axes bend the path.
Stage::Sequence HudPrice::AnimateFlightTo(float x, float y, float duration, float delay) {
    const float d = duration, q = d * PRICE_QUARTER;
    auto node = NodeRef();
    Stage::Sequence sequence(this);
    sequence.Insert(
        0, Core::DebugTweenShortcutExtensions::DOScaleDbg(node, "HudPrice::AnimateFlightTo(1)", ANIM_OVER_SCALE, q)
               .SetEase(Stage::Ease::InBack));
    sequence.Insert(q, Core::DebugTweenShortcutExtensions::DOScaleDbg(node, "HudPrice::AnimateFlightTo(2)",
                                                                      ANIM_TARGET_SCALE, PRICE_MOVE_SHARE * d));
    sequence.Insert(q, UiMotion::DOLocalAxis(node, "HudPrice::AnimateFlightTo(3)", 0, x, PRICE_MOVE_SHARE * d)
                           .SetEase(Stage::Ease::InSine));
    sequence.Insert(q, UiMotion::DOLocalAxis(node, "HudPrice::AnimateFlightTo(4)", 1, y, PRICE_MOVE_SHARE * d)
                           .SetEase(Stage::Ease::InBack));
    // Follows the inserts so that it shifts them together: a delay of 0.1 puts the swell at 0.1
    // and the move at 0.3.
    if (delay > 0) sequence.PrependInterval(delay);
    sequence.OnComplete([this] { OnPriceShowDone.Raise(Ref<HudPrice>(this)); });
    _sequence = sequence;
    return sequence;
}

void HudPrice::OnDestroy() {
    _priceItem = {};
    // A sequence nested in another is run by its parent, so only a free-standing one is killed
    // here.
    if (_sequence.State() && !_sequence.State()->inSequence) _sequence.Kill();
}

}  // namespace Quorlin::Game
