/*
 * Keeps a single screen cover reachable through a function-local static reference and fades its
 * canvas group between alpha 0 and 1. `Init` registers the cover and makes it transparent, `Show`
 * activates the node before fading in, and `Hide` deactivates it after fading out. Both fades act
 * on the same canvas group, so each call stops the fade before it. `Dispose` and `OnDestroy` both
 * release the shared reference.
 */
#include "ui/overlays/ScreenSwitchOverlay.h"

#include "framework/screen/ScreenUtil.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

STAGE_REGISTER(ScreenSwitchOverlay);

namespace {
Core::Ref<ScreenSwitchOverlay>& CurrentScreenSwitchOverlay() {
    static Core::Ref<ScreenSwitchOverlay> instance;
    return instance;
}

std::string LoaderTitle() {
    auto library = LocaleLibrary::Instance();
    // Without a library or a locale the title is an empty string, so the cover still works.
    if (!library || !library->Locale()) return {};
    return library->Locale()->overlays.loader.title;
}
}  // namespace

Core::Ref<ScreenSwitchOverlay> ScreenSwitchOverlay::Instance() { return CurrentScreenSwitchOverlay(); }

void ScreenSwitchOverlay::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _canvasGroup, _loadingMark);
    FIELDS(fields, _title, _textGroup, _verticalXPosition, _verticalYPosition, _horizontalXPosition,
           _horizontalYPosition);
}

void ScreenSwitchOverlay::Init() {
    // A later `Init` on another cover replaces this reference, which is why the clearing code
    // compares before it resets.
    CurrentScreenSwitchOverlay() = Core::Ref<ScreenSwitchOverlay>(this);
    if (_title) _title->SetText(LoaderTitle());
    _canvasGroup->SetAlpha(0);
    if (_textGroup) {
        if (auto rect = _textGroup->GetComponent<Stage::RectTransform>()) {
            // Read once: a turn of the screen after `Init` does not move the text group.
            const bool vertical = Core::ScreenUtil::IsVertical();
            rect->SetAnchoredPosition(vertical ? glm::vec2(_verticalXPosition, _verticalYPosition)
                                               : glm::vec2(_horizontalXPosition, _horizontalYPosition));
        }
    }
}

void ScreenSwitchOverlay::Show(bool loadingMarkEnabled, Core::Callback<void()> onDone) {
    GetNode().SetActive(true);
    _loadingMark->SetActive(loadingMarkEnabled);
    // A hide still running would pull the alpha back down and deactivate the node at its end.
    Stage::Tweens::KillTarget(_canvasGroup);
    Core::DebugTweenShortcutExtensions::DOFadeDbg(_canvasGroup, "ScreenSwitchOverlay::Show", 1.0f, ANIM_DURATION)
        .SetEase(Stage::Ease::OutQuad)
        .OnComplete([onDone] { onDone(); });
}

void ScreenSwitchOverlay::Hide(Core::Callback<void()> onDone) {
    Stage::Tweens::KillTarget(_canvasGroup);
    // The completion captures the node and `onDone` instead of `this`, so it reads no member of
    // the overlay.
    Core::Ref<Stage::Node> node = NodeRef();
    Core::DebugTweenShortcutExtensions::DOFadeDbg(_canvasGroup, "ScreenSwitchOverlay::Hide", 0.0f, ANIM_DURATION)
        .SetEase(Stage::Ease::InQuad)
        .OnComplete([node, onDone] {
            if (node) node->SetActive(false);
            onDone();
        });
}

void ScreenSwitchOverlay::Dispose() {
    Stage::Tweens::KillTarget(_canvasGroup);
    // Only the registered cover clears the reference; one already replaced must leave its
    // successor in place.
    if (CurrentScreenSwitchOverlay().Get() == this) CurrentScreenSwitchOverlay() = nullptr;
    GetNode().Destroy();
}

void ScreenSwitchOverlay::OnDestroy() {
    if (CurrentScreenSwitchOverlay().Get() == this) CurrentScreenSwitchOverlay() = nullptr;
}

}  // namespace Quorlin::Game
