/*
 * Slides a view's moving part in from the right while it turns opaque. `SetStartPosition` puts it
 * one screen width to the right and clear, `Show` or `ShowSecond` takes it a little past its
 * place, and `MoveToEndPos` brings it back to x 0. The slides are tweens inserted into the
 * caller's sequence, so the caller's delays must put the return after the first slide.
 * `KillTweens` can cut this short and leaves the view at rest.
 */
#include "offers/ui/items/BaseBankItem.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

using Tweens = Core::DebugTweenShortcutExtensions;

void BaseBankItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _contentTransform, _canvasGroup);
}

float BaseBankItem::ScreenWidthOf(const Stage::Node& start) {
    // The topmost rectangle is the canvas, whose width is the screen's in canvas units.
    const Stage::RectTransform* top = nullptr;
    for (const Stage::Node* node = &start; node;) {
        // A rectangle found higher up replaces the one before, and nodes without one are passed
        // over: a slot 300 wide under a canvas 1080 wide gives 1080.
        if (auto rect = node->GetComponent<Stage::RectTransform>()) top = rect.Get();
        auto parent = node->Parent();
        node = parent ? parent.Get() : nullptr;
    }
    const float width = top ? top->Size().x : 0;
    return width > 0 ? width : Stage::ScreenMetrics::Size().x;
}

// The moving part is a rectangle under the laid-out slot: its x is its anchored position, which
// the layout leaves alone.

void BaseBankItem::SetStartX(const Core::Ref<Stage::Node>& node, float x) {
    if (!node) return;
    if (auto rect = node->GetComponent<Stage::RectTransform>()) {
        auto position = rect->AnchoredPosition();
        position.x = x;
        rect->SetAnchoredPosition(position);
    }
}

Stage::Tween BaseBankItem::MoveX(const Core::Ref<Stage::Node>& node, std::string info, float x, float duration) {
    auto rect = node ? node->GetComponent<Stage::RectTransform>() : Core::Ref<Stage::RectTransform>();
    return Tweens::DOAnchorPosXDbg(rect, std::move(info), x, duration);
}

void BaseBankItem::SetStartPosition() {
    SetStartX(_contentTransform, ScreenWidth());
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

void BaseBankItem::Show(Stage::Sequence& sequence, float delay, float duration) {
    if (_canvasGroup) sequence.Insert(delay, Tweens::DOFadeDbg(_canvasGroup, "BaseBankItem::Show", 1, duration));
    // From a start at 1080, x runs through 0 to -50; `MoveToEndPos` covers the 50 back.
    if (_contentTransform) sequence.Insert(delay, MoveX(_contentTransform, "BaseBankItem::Show", Overshoot, duration));
}

void BaseBankItem::MoveToEndPos(Stage::Sequence& sequence, float delay, float duration) {
    if (_contentTransform) sequence.Insert(delay, MoveX(_contentTransform, "BaseBankItem::MoveToEndPos", 0, duration));
}

void BaseBankItem::ShowSecond(Stage::Sequence& sequence, float delay, float endTime) {
    // The view turns opaque at the call, not at `delay`. `endTime` is used as the slide's length:
    // a delay of 0.2 with an `endTime` of 0.3 ends it at 0.5.
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    if (_contentTransform)
        sequence.Insert(delay, MoveX(_contentTransform, "BaseBankItem::ShowSecond", Overshoot, endTime));
}

void BaseBankItem::KillTweens() {
    // A view stopped mid-slide (the bank filled again while it opened) would stay off its place.
    if (_contentTransform)
        if (auto rect = _contentTransform->GetComponent<Stage::RectTransform>()) Stage::Tweens::KillTarget(rect);
    // Set after the kill, since a tween still running would move the part away again.
    SetStartX(_contentTransform, 0);
    if (_canvasGroup) {
        Stage::Tweens::KillTarget(_canvasGroup);
        _canvasGroup->SetAlpha(1);
    }
}

void BaseBankItem::OnDestroy() { KillTweens(); }

}  // namespace Quorlin::Game
