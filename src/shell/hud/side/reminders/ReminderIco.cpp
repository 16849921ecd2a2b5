/*
 * Keeps an icon on the UI over a point of the world, and pops it in and out. Init leaves it
 * hidden, Load gives the point and lets the per-frame placement begin, and Show and Hide share one
 * motion, each killing the other's. The quest marker follows a character instead and opens its
 * quest's popup when clicked.
 */
#include "shell/hud/side/reminders/ReminderIco.h"

#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "location/screen/LocationScreen.h"
#include "shell/screens/ScreenManager.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(ReminderIco);
STAGE_REGISTER(QuestReminderIco);

void ReminderIco::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, AdditionalOffset);
}

void ReminderIco::Init(Core::Ref<Stage::Camera> uiCamera, Core::Ref<Stage::Camera> mainCamera) {
    _uiCamera = std::move(uiCamera);
    _mainCamera = std::move(mainCamera);
    _canvasGroup = GetNode().GetComponent<Stage::CanvasGroup>();
    // The fades need a canvas group, so one is added when the node has none.
    if (!_canvasGroup) _canvasGroup = GetNode().AddComponent<Stage::CanvasGroup>();
    // Matches the zero alpha and scale below, so that the first Show plays its animation.
    _isHide = true;
    _canvasGroup->SetAlpha(0);
    GetNode().SetLocalScale({0, 0, 1});
    GetNode().SetActive(false);
}

void ReminderIco::Load(glm::vec3 targetPos) {
    _targetPos = targetPos;
    _loaded = true;
}

void ReminderIco::OnLateUpdate() {
    if (!_loaded || !_mainCamera || !_uiCamera) return;
    // The point through the main camera to the screen, and from there through the UI camera.
    const glm::vec3 screen = _mainCamera->WorldToScreen(FollowedPoint());
    auto world = _uiCamera->ScreenToWorld({screen.x, screen.y});
    // The icon keeps its own depth; only x and y follow the point.
    world.z = GetNode().Position().z;
    GetNode().SetPosition(world);
    if (auto rect = GetNode().GetComponent<Stage::RectTransform>()) {
        auto at = rect->AnchoredPosition();
        // SetPosition has just placed the node afresh, so the offset does not pile up: with an
        // offset of 20, a y of 100 gives 120 on each frame.
        rect->SetAnchoredPosition({at.x, at.y + AdditionalOffset});
    }
}

void ReminderIco::Show() {
    GetNode().SetActive(true);
    // An icon already shown, or still popping in, is not started over.
    if (!_isHide) return;
    _isHide = false;
    // A hide still running must be stopped, since its closing callback would switch the node off
    // again.
    _motion.Kill();
    auto node = NodeRef();
    auto group = _canvasGroup;
    _motion = Stage::Sequence(this);
    _motion.Insert(0, group->DOFade(1, ShowFadeDuration))
        .Insert(0, node->DOScaleX(1, ShowWidthDuration).SetEase(Stage::Ease::OutElastic, 1.3f, 0.3f))
        .Insert(0, node->DOScaleY(1, ShowHeightDuration).SetEase(Stage::Ease::OutElastic, 1.3f, 0.3f));
}

void ReminderIco::Hide() {
    if (_isHide) return;
    _isHide = true;
    _motion.Kill();
    auto node = NodeRef();
    auto group = _canvasGroup;
    _motion = Stage::Sequence(this);
    // The parts start at different times, so the height begins to collapse before the fade does;
    // the appended callback runs after the last of them and switches the node off.
    _motion.Insert(0.15f, group->DOFade(0, HideDuration))
        .Insert(0.2f, node->DOScaleX(0.3f, HideDuration))
        .Insert(0, node->DOScaleY(0, 0.4f).SetEase(Stage::Ease::InBack, 2.0f))
        .AppendCallback([this] {
            if (_canvasGroup) _canvasGroup->SetAlpha(0);
            GetNode().SetActive(false);
        });
}

void ReminderIco::OnPointerClick(Stage::PointerEventData& /*event*/) {
    // The flag is set as soon as Hide begins, so an icon that is still fading out takes no clicks.
    if (!_isHide) OnShownIconClick();
}

// ---- The quest marker ----

void QuestReminderIco::Bind(Core::Fields& fields) {
    ReminderIco::Bind(fields);
    FIELDS(fields, _iconRect, QuestId);
}

void QuestReminderIco::Init(Core::Ref<Stage::Camera> uiCamera, Core::Ref<Stage::Camera> mainCamera) {
    ReminderIco::Init(std::move(uiCamera), std::move(mainCamera));
    auto control = ControlLibrary::Instance();
    const float scale = control && control->Client() ? control->Client()->questReminderIcoScale : 0;
    // Without a client config, or with a scale of zero or less, the present sizes stay.
    if (scale <= 0) return;
    // The factor multiplies the present size: at 1.5, a width of 100 becomes 150.
    if (auto rect = GetNode().GetComponent<Stage::RectTransform>()) rect->SetSizeDelta(rect->SizeDelta() * scale);
    if (_iconRect) _iconRect->SetSizeDelta(_iconRect->SizeDelta() * scale);
}

void QuestReminderIco::Init(Core::Ref<Stage::Camera> uiCamera, Core::Ref<Stage::Camera> mainCamera,
                            Core::Ref<Stage::Node> character, float additionalOffset) {
    Init(std::move(uiCamera), std::move(mainCamera));
    _character = std::move(character);
    AdditionalOffset = additionalOffset;
}

glm::vec3 QuestReminderIco::FollowedPoint() const {
    // Read anew at each placement, so the marker moves with the character. Load is still needed,
    // because OnLateUpdate waits for it.
    return _character ? _character->Position() : ReminderIco::FollowedPoint();
}

void QuestReminderIco::OnShownIconClick() {
    auto screens = ScreenManager::Instance();
    // With no screen manager or no current location screen, the click does nothing.
    if (auto location = screens ? screens->CurrentLocationScreen() : Core::Ref<LocationScreen>())
        location->ShowQuestPopupPanel(QuestId);
}

}  // namespace Quorlin::Game
