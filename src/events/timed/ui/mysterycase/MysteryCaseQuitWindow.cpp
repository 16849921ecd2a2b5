/*
 * Shows the collected rewards and the grand prize, and turns the player's choice into one answer
 * through _onDone. Load stores the callback, takes the controller and fills the row and the texts;
 * ReloadContent attaches the listeners. Each way out empties _onDone as it uses it, so that no
 * second tap or event can answer again.
 */
#include "events/timed/ui/mysterycase/MysteryCaseQuitWindow.h"

#include <string>
#include <utility>

#include "events/timed/MysteryCaseEventController.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(MysteryCaseQuitWindow);

void MysteryCaseQuitWindow::Bind(Core::Fields& fields) {
    MysteryCaseDropsWindow::Bind(fields);
    FIELDS(fields, _grandPrizeLabel, _grandPrizeCountLabel, _continueBtn, _exitLabel);
}

void MysteryCaseQuitWindow::Load(bool isQuit, Core::Callback<void(bool)> onDone) {
    _onDone = std::move(onDone);
    // Must precede SetDrops and SetText, which both read the controller.
    TakeController();
    _isQuit = isQuit;
    SetDrops(false);
    SetText();
}

void MysteryCaseQuitWindow::SetText() {
    const auto& texts = Locale().mysteryCaseQuit;
    // Quit and take mode differ only in title, description and exit label.
    SetTitle(_isQuit ? texts.quitTitle : texts.takeTitle);
    if (_description) _description->SetText(_isQuit ? texts.quitDescription : texts.takeDescription);
    if (_exitLabel) _exitLabel->SetText(_isQuit ? texts.quitBtn : texts.takeBtn);
    if (_continueBtn) _continueBtn->SetText(texts.playBtn);
    if (_grandPrizeLabel) _grandPrizeLabel->SetText(Locale().mysteryCase.bigPrize);
    if (_grandPrizeCountLabel)
        _grandPrizeCountLabel->SetText(std::to_string(_controller ? _controller->FinalMoneyReward() : 0));
}

void MysteryCaseQuitWindow::OnContinueClick(Ref<BaseButton> /*button*/) {
    Close();
    // The member is emptied before the call, so the callback may load this window anew without its
    // new callback being lost.
    if (auto onDone = std::exchange(_onDone, {})) onDone(false);
}

void MysteryCaseQuitWindow::OnCloseClick(Ref<BaseButton> /*button*/) {
    // Leaving: the controller hands the rewards out once and answers when they have been shown.
    auto onDone = std::exchange(_onDone, {});
    // The inner callback holds its own copy of onDone and does not use the window, so it can still
    // answer after Close.
    if (_controller)
        _controller->GiveReward(Core::Callback<void()>::Unowned([onDone] {
            if (onDone) onDone(true);
        }));
    else if (onDone)
        onDone(true);
    Close();
}

void MysteryCaseQuitWindow::OnCloseTriggered() {
    // Ignored while the window is opening or closing; otherwise closing this way counts as playing
    // on.
    if (State() != WindowState::Open) return;
    Close();
    if (auto onDone = std::exchange(_onDone, {})) onDone(false);
}

void MysteryCaseQuitWindow::OnTimerExpired() {
    // Dropped without an answer: MysteryCaseWindow listens to the same event and ends the visit
    // itself.
    _onDone = {};
    Close();
}

void MysteryCaseQuitWindow::Close() {
    // Detached at once, so that taps while the window closes no longer reach the handlers.
    DetachListeners();
    MysteryCaseDropsWindow::Close();
}

void MysteryCaseQuitWindow::ClearOnDestroy(bool restart) {
    // Also raises the fill counter, so a late picture load adds nothing to a window being cleared.
    ClearDrops();
    MysteryCaseDropsWindow::ClearOnDestroy(restart);
}

void MysteryCaseQuitWindow::ReloadContent() {
    AttachListeners();
    MysteryCaseDropsWindow::ReloadContent();
}

void MysteryCaseQuitWindow::AttachListeners() {
    DetachListeners();
    if (_continueBtn) _continueBtn->AddClickListener(this, &MysteryCaseQuitWindow::OnContinueClick);
    AttachRowListeners();
    if (_controller) _controller->OnTimerExpired.Add(this, &MysteryCaseQuitWindow::OnTimerExpired);
    MysteryCaseDropsWindow::AttachListeners();
}

void MysteryCaseQuitWindow::DetachListeners() {
    if (_continueBtn) _continueBtn->RemoveClickListener(this, &MysteryCaseQuitWindow::OnContinueClick);
    DetachRowListeners();
    if (_controller) _controller->OnTimerExpired.Remove(this, &MysteryCaseQuitWindow::OnTimerExpired);
    MysteryCaseDropsWindow::DetachListeners();
}

}  // namespace Quorlin::Game
