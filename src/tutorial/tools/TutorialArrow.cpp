/*
 * Turns, offsets and fades one arrow image, then destroys the arrow's node. Setup fixes the angle
 * and distance, Show fades in from transparent, and removal either fades out first or happens at
 * once.
 */
#include "tutorial/tools/TutorialArrow.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

using D = Core::DebugTweenShortcutExtensions;

STAGE_REGISTER(TutorialArrow);

void TutorialArrow::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _rotator, _spacer, _image);
}

void TutorialArrow::Setup(float angle, float distance) {
    _rotator->SetLocalEulerAngles({0, 0, angle});
    // A canvas spacer is moved by its anchored position, a plain node by its local position; in
    // both cases the distance lies on the x axis alone.
    if (auto rect = _spacer->GetComponent<Stage::RectTransform>())
        rect->SetAnchoredPosition({distance, 0});
    else
        _spacer->SetLocalPosition({distance, 0, 0});
}

void TutorialArrow::Show(Core::Callback<void()> onDone) {
    // Zero alpha first, so the arrow is not seen at full strength before the fade begins.
    _image->SetColor(Core::Color{1, 1, 1, 0});
    D::DOFadeDbg(_image, "TutorialArrow::Show", 1.0f, FADE_DURATION).OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void TutorialArrow::HideAndSelfDestroy(Core::Callback<void()> onDone) {
    // A fade-in still running ends first, so its callback is not lost.
    Stage::Tweens::KillTarget(*_image, true);
    // The callback holds the node rather than this component, and destroys it before onDone runs.
    auto node = NodeRef();
    D::DOFadeDbg(_image, "TutorialArrow::HideAndSelfDestroy", 0.0f, FADE_DURATION)
        .OnComplete([node, onDone = std::move(onDone)] {
            if (node) node->Destroy();
            if (onDone) onDone();
        });
}

void TutorialArrow::Dispose() {
    // The tween on the image is stopped before the node that carries it is destroyed.
    if (_image) Stage::Tweens::KillTarget(*_image);
    GetNode().Destroy();
}

}  // namespace Quorlin::Game
