/*
 * Hosts a portrait and a landscape layout of the same visit and forwards the animation, listening
 * and closing calls to the current one. Load picks that layout from the screen's orientation, and
 * OnLateUpdate moves the visit to the other when the orientation changes. The close callback
 * travels with the visit, so one layout at a time holds it.
 */
#include "events/timed/ui/wheel/WheelOfFortuneWindow.h"

#include <utility>

#include "events/timed/WheelOfFortuneEventController.h"
#include "events/timed/ui/wheel/PickerWheel.h"
#include "events/timed/ui/wheel/WheelOfFortuneWindowContent.h"
#include "framework/screen/ScreenUtil.h"
#include "player/Player.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(WheelOfFortuneWindow);

void WheelOfFortuneWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _verContent, _horContent);
}

Core::Ref<WheelOfFortuneEventController> WheelOfFortuneWindow::Controller() const {
    auto player = Player::Instance();
    return player ? player->WheelOfFortuneEvent() : Core::Ref<WheelOfFortuneEventController>();
}

Core::Ref<Stage::Node> WheelOfFortuneWindow::Frame() const {
    auto dummy = Dummy();
    return dummy ? dummy->NodeRef() : Core::Ref<Stage::Node>(&GetNode());
}

void WheelOfFortuneWindow::Load(Core::Callback<void()> onClose) {
    const bool vertical = Core::ScreenUtil::IsVertical();
    _currentContent = vertical ? _verContent : _horContent;
    auto other = vertical ? _horContent : _verContent;
    if (other) other->GetNode().SetActive(false);
    if (_currentContent) {
        _currentContent->GetNode().SetActive(true);
        _currentContent->Load(std::move(onClose), Core::Ref<WheelOfFortuneWindow>(this));
    }
    SetClosedByHiderClick(false);
    if (auto controller = Controller()) controller->WindowShowedOnEventStart();
}

void WheelOfFortuneWindow::OnLateUpdate() {
    Window::OnLateUpdate();
    if (!_currentContent || State() != WindowState::Open) return;
    auto wanted = Core::ScreenUtil::IsVertical() ? _verContent : _horContent;
    if (!wanted || wanted == _currentContent) return;
    // The switch does not follow in the same frame. A later update tests the intro and CanHandOver
    // again and moves the visit then.
    if (_currentContent->InIntro()) {
        _currentContent->SkipIntro();
        return;
    }
    if (!_currentContent->CanHandOver()) return;
    auto shown = _currentContent;
    // Read before HandOver, which detaches the listeners, stops the wheel and clears the row.
    const bool listening = shown->IsListening();
    const float discAngle = shown->Wheel() ? shown->Wheel()->DiscAngle() : 0.0f;
    const bool spinShown = shown->SpinShown();
    auto onDone = shown->HandOver();
    shown->GetNode().SetActive(false);
    _currentContent = wanted;
    wanted->GetNode().SetActive(true);
    wanted->TakeOver(std::move(onDone), Core::Ref<WheelOfFortuneWindow>(this), discAngle, spinShown, listening);
}

void WheelOfFortuneWindow::Close() {
    // The content ends the visit before the base window closes. Its Close does nothing on a second
    // call, so ClearOnDestroy can safely repeat it.
    if (_currentContent) _currentContent->Close();
    BaseWindow::Close();
}

void WheelOfFortuneWindow::ReloadContent() {
    AttachListeners();
    Window::ReloadContent();
}

void WheelOfFortuneWindow::PrepareForAnimation() {
    Window::PrepareForAnimation();
    if (_currentContent) _currentContent->PrepareForAnimation();
}

void WheelOfFortuneWindow::AnimateShow(Core::Callback<void()> onDone) {
    if (_currentContent) _currentContent->BeforeAnimateShow();
    Window::AnimateShow(Core::Callback<void()>(this, [this, onDone = std::move(onDone)] {
        // The caller's callback runs first; the content's intro starts only after the window's own
        // show animation is over.
        if (onDone) onDone();
        if (_currentContent) _currentContent->AnimateShowContent();
    }));
}

void WheelOfFortuneWindow::AttachListeners() {
    // The content drops its old listeners before adding new ones, so the call from ReloadContent
    // and any later one do not double the clicks.
    if (_currentContent) _currentContent->AttachListeners();
    Window::AttachListeners();
}

void WheelOfFortuneWindow::DetachListeners() {
    if (_currentContent) _currentContent->DetachListeners();
    Window::DetachListeners();
}

void WheelOfFortuneWindow::ClearOnDestroy(bool restart) {
    // Closed by the window manager itself (a restart): the visit ends all the same.
    if (_currentContent) _currentContent->Close();
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
