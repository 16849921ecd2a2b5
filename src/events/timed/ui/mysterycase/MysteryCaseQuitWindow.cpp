#include "events/timed/ui/mysterycase/MysteryCaseQuitWindow.h"

#include <string>
#include <utility>

#include "events/timed/MysteryCaseEventController.h"
#include "events/timed/ui/mysterycase/MysteryCaseDropItem.h"
#include "events/timed/ui/mysterycase/MysteryCaseDropRow.h"
#include "framework/Juggler.h"
#include "library/rewards/Drops.h"
#include "player/Player.h"
#include "stage/canvas/ScrollRect.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/DummyButton.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(MysteryCaseQuitWindow);

namespace {

constexpr int RowSettleFrames = 2;

}  // namespace

void MysteryCaseQuitWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _description, _dropItem, _scrollRect, _layout, _leftArrowBtn, _rightArrowBtn, _grandPrizeLabel,
           _grandPrizeCountLabel, _continueBtn, _exitLabel);
}

void MysteryCaseQuitWindow::Load(bool isQuit, Core::Callback<void(bool)> onDone) {
    _onDone = std::move(onDone);
    auto player = Player::Instance();
    _controller = player ? player->MysteryCaseEvent() : Ref<MysteryCaseEventController>();
    _isQuit = isQuit;
    SetDrops();
    SetText();
}

void MysteryCaseQuitWindow::SetDrops() {
    ClearDrops();
    if (!_controller) return;
    const int fill = _dropsFill;
    _controller->GainedRewardsDrops().ToUIDrops(
        Core::Callback<void(std::vector<UIDropData>)>(this, [this, fill](std::vector<UIDropData> rows) {
            if (fill == _dropsFill) FillDrops(rows);
        }));
}

void MysteryCaseQuitWindow::FillDrops(const std::vector<UIDropData>& rows) {
    MysteryCaseDropRow::Fill(_drops, _dropItem, _layout, rows, false);
    _scrollStep = MysteryCaseDropRow::ScrollStep(_drops.size());
    Core::Juggler::InvokeAfterWaitFrame(*this,
                                        Core::Callback<void()>(this,
                                                               [this] {
                                                                   if (_scrollRect)
                                                                       _scrollRect->SetHorizontalNormalizedPosition(0);
                                                               }),
                                        RowSettleFrames);
}

void MysteryCaseQuitWindow::ClearDrops() {
    ++_dropsFill;
    MysteryCaseDropRow::Clear(_drops);
}

void MysteryCaseQuitWindow::SetText() {
    const auto& texts = Locale().mysteryCaseQuit;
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
    if (auto onDone = std::exchange(_onDone, {})) onDone(false);
}

void MysteryCaseQuitWindow::OnCloseClick(Ref<BaseButton> /*button*/) {
    // Leaving: the controller hands the rewards out once and answers when they have been shown.
    auto onDone = std::exchange(_onDone, {});
    if (_controller)
        _controller->GiveReward(Core::Callback<void()>::Unowned([onDone] {
            if (onDone) onDone(true);
        }));
    else if (onDone)
        onDone(true);
    Close();
}

void MysteryCaseQuitWindow::OnCloseTriggered() {
    if (State() != WindowState::Open) return;
    Close();
    if (auto onDone = std::exchange(_onDone, {})) onDone(false);
}

void MysteryCaseQuitWindow::OnTimerExpired() {
    _onDone = {};
    Close();
}

void MysteryCaseQuitWindow::Close() {
    DetachListeners();
    Window::Close();
}

void MysteryCaseQuitWindow::ClearOnDestroy(bool restart) {
    ClearDrops();
    Window::ClearOnDestroy(restart);
}

void MysteryCaseQuitWindow::ReloadContent() {
    AttachListeners();
    Window::ReloadContent();
}

void MysteryCaseQuitWindow::AttachListeners() {
    DetachListeners();
    if (_continueBtn) _continueBtn->AddClickListener(this, &MysteryCaseQuitWindow::OnContinueClick);
    if (_leftArrowBtn) _leftArrowBtn->AddClickListener(this, &MysteryCaseQuitWindow::OnLeftArrClick);
    if (_rightArrowBtn) _rightArrowBtn->AddClickListener(this, &MysteryCaseQuitWindow::OnRightArrClick);
    if (_controller) _controller->OnTimerExpired.Add(this, &MysteryCaseQuitWindow::OnTimerExpired);
    Window::AttachListeners();
}

void MysteryCaseQuitWindow::DetachListeners() {
    if (_continueBtn) _continueBtn->RemoveClickListener(this, &MysteryCaseQuitWindow::OnContinueClick);
    if (_leftArrowBtn) _leftArrowBtn->RemoveClickListener(this, &MysteryCaseQuitWindow::OnLeftArrClick);
    if (_rightArrowBtn) _rightArrowBtn->RemoveClickListener(this, &MysteryCaseQuitWindow::OnRightArrClick);
    if (_controller) _controller->OnTimerExpired.Remove(this, &MysteryCaseQuitWindow::OnTimerExpired);
    Window::DetachListeners();
}

void MysteryCaseQuitWindow::OnLeftArrClick(Ref<BaseButton> /*button*/) {
    MysteryCaseDropRow::Scroll(_scrollRect, _scrollStep, -1);
}

void MysteryCaseQuitWindow::OnRightArrClick(Ref<BaseButton> /*button*/) {
    MysteryCaseDropRow::Scroll(_scrollRect, _scrollStep, +1);
}

}  // namespace Quorlin::Game
