// The boxes of the mystery case window: what each holds, the pick and the reveal, the flight of
// the won reward into the drop row, and the end of the level.
#include <stdexcept>
#include <string>

#include "base/Random.h"
#include "events/timed/ui/mysterycase/MysteryCaseBoxItem.h"
#include "events/timed/ui/mysterycase/MysteryCaseWindow.h"
#include "framework/Debug.h"
#include "framework/Juggler.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/rewards/DropItem.h"
#include "player/Player.h"
#include "shell/flights/UIDrop.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {
namespace {

using D = Core::DebugTweenShortcutExtensions;

// OtherBoxesOpenAt, FlightLength, LandedAt and BoxChangeInterval count units of dur, so 25 means
// 25 * 0.015 = 0.375 on the sequence. LandingPop and BoxChangeSpring are scale factors and must
// not be multiplied by dur.
constexpr float OtherBoxesOpenAt = 25.0f;
constexpr float FlightLength = 20.0f;
constexpr float LandingPop = 1.16f;
constexpr float LandedAt = 30.0f;
constexpr float BoxChangeInterval = 5.0f;
constexpr float BoxChangeSpring = 1.1f;

}  // namespace

void MysteryCaseWindow::SetBoxes() {
    switch (_currentWindowState) {
        case MainWindowState::Default:
        case MainWindowState::StartWindow:
            for (const auto& box : _boxes)
                if (box) box->RemoveClickListener();
            for (const auto& box : _boxes)
                if (box) box->ResetSuitcase();
            PrepareRestLevelDebugRewards();
            LoadBoxes();
            return;
        // A continue keeps the same level on the table: the rest rewards are not refilled, and the
        // box that held the bills is hidden so that it cannot be picked again. HasBills is read
        // after the reset, so ResetAfterFailSuitcase has to leave that flag alone.
        case MainWindowState::AfterFail:
            for (const auto& box : _boxes) {
                if (!box) continue;
                box->ResetAfterFailSuitcase();
                if (box->HasBills()) box->GetNode().SetActive(false);
            }
            return;
        case MainWindowState::AfterQuitWindow:
            return;
    }
    throw std::runtime_error("MysteryCaseMainWindow: Unknown state!");
}

// Clearing comes before the controller check, so without a controller the queue ends up empty
// rather than holding the last level's rewards.
void MysteryCaseWindow::PrepareRestLevelDebugRewards() {
    _restLevelRewards.clear();
    if (!_controller) return;
    for (const auto& reward : _controller->CurrentLevelRestRewards()) _restLevelRewards.push_back(reward);
}

void MysteryCaseWindow::LoadBoxes() {
    for (std::size_t index = 0; index < _boxes.size(); ++index)
        if (_boxes[index]) _boxes[index]->Load(static_cast<int>(index));
}

// The outcome is booked with the controller before any animation starts; the reveal only stages
// it. The lock taken here is lifted by FinishLevel on a loss, or by CloseLevel once the flight of
// a won reward has ended.
void MysteryCaseWindow::OnBoxClick(Ref<MysteryCaseBoxItem> picked) {
    if (!picked || !_controller) return;
    LockInteraction();
    // Adds the final money as a separate gain, after the level's own reward, and only on the top
    // level.
    const auto grandPrize = [this] {
        if (_controller->TopLevelReached())
            _controller->UpdateGainedRewards(
                MoneyDropItem(MysteryCaseEventController::HARD_CURRENCY_ID, _controller->FinalMoneyReward()));
    };
    if (_currentWindowState == MainWindowState::AfterFail) {
        // After a continue the picked box always pays what it holds.
        if (picked->Drop()) _controller->UpdateGainedRewards(*picked->Drop());
        for (const auto& box : _boxes)
            if (box && !box->HasBills()) box->SetReward(box->Drop());
        grandPrize();
    } else {
        // The controller is asked again in SetBoxesContent and in FinishLevel, so its answer must
        // stay the same from the click to the end of the reveal.
        if (_controller->PlayerWonLevelReward()) {
            if (const auto& reward = _controller->CurrentLevelReward()) _controller->UpdateGainedRewards(*reward);
            grandPrize();
        } else {
            // Lost: the save forgets this game's gains; the empty-box window still lists them.
            _controller->ResetUnclaimedReward();
        }
        SetBoxesContent(picked);
    }
    // Read only after both branches have set the boxes' rewards. FlyReward later copies this
    // view's data and hides it.
    _receivedReward = picked->Reward();
    PlayBoxOpen(picked);
}

// Hands out the level's other rewards from the front, each once. An empty queue gives an empty
// reward, and the flag keeps the error from being logged for every further box.
Shared<DropItem> MysteryCaseWindow::NextRestReward() {
    if (_restLevelRewards.empty()) {
        if (!std::exchange(_warnedShortRewards, true))
            Core::Debug::LogError("MysteryCaseWindow: the level has fewer rewards than boxes; a box stays without one");
        return {};
    }
    auto reward = _restLevelRewards.front();
    _restLevelRewards.pop_front();
    return reward;
}

void MysteryCaseWindow::SetBoxesContent(const Ref<MysteryCaseBoxItem>& picked) {
    // On a loss the picked box gets the bills and the others take rest rewards, so four boxes use
    // three of them.
    if (!_controller->PlayerWonLevelReward()) {
        for (const auto& box : _boxes) {
            if (!box) continue;
            if (box.Get() == picked.Get())
                box->SetHasBills(true);
            else
                box->SetReward(NextRestReward());
        }
        return;
    }
    // The empty box is one of the others, drawn uniformly; none on a level that always wins.
    std::vector<int> others;
    for (const auto& box : _boxes)
        if (box && box.Get() != picked.Get()) others.push_back(box->ID());
    Core::SeededRandom random(Core::Random::NextU64());
    // The drawn ID serves as a countdown over positions in _boxes, so a box's ID must equal its
    // index there. With box 1 picked, others is {0, 2, 3}; drawing entry 1 gives k = 2, which
    // reaches 0 at box 2, and that box gets the bills. A start of -1 never reaches 0.
    int k = others.empty() ? -1 : others[static_cast<std::size_t>(random.Range(0, static_cast<int>(others.size())))];
    const bool guaranteed = _controller->GuaranteedWinLevel();
    for (const auto& box : _boxes) {
        if (box) {
            if (box.Get() == picked.Get())
                box->SetReward(_controller->CurrentLevelReward());
            else if (k == 0 && !guaranteed)
                box->SetHasBills(true);
            else
                box->SetReward(NextRestReward());
        }
        // Counted down for null entries too, otherwise k would no longer match the positions.
        --k;
    }
}

// Ends the running sequence before replacing it, so that two sequences never move the same nodes.
void MysteryCaseWindow::NewSequence(bool completeRunning) {
    _sequence.Kill(completeRunning);
    _sequence = Stage::Sequence(this);
}

void MysteryCaseWindow::PlayBoxOpen(const Ref<MysteryCaseBoxItem>& picked) {
    NewSequence(true);
    if (picked) picked->OpenSuitcase(_sequence, 0, dur);
    for (const auto& box : _boxes)
        if (box && box.Get() != picked.Get()) box->OpenSuitcase(_sequence, OtherBoxesOpenAt * dur, dur);
    const Ref<MysteryCaseWindow> self(this);
    _sequence.OnComplete([self, picked] {
        if (self) self->FinishLevel(picked);
    });
}

void MysteryCaseWindow::FinishLevel(const Ref<MysteryCaseBoxItem>& picked) {
    // If the window has left the open state during the reveal, neither the flight nor the
    // empty-box window starts. The gains were already booked at the click.
    if (State() != WindowState::Open) return;
    // After a continue the pick counts as a win whatever the controller answers, matching the
    // branch in OnBoxClick.
    if (_controller->PlayerWonLevelReward() || _currentWindowState == MainWindowState::AfterFail) {
        AddDropToPanel(Core::Callback<void(Ref<UIDrop>)>(this, [this](Ref<UIDrop> target) {
            // The row lays the new view out first; the flight needs its place.
            Core::Juggler::InvokeAfterWaitFrame(*this,
                                                Core::Callback<void()>(this,
                                                                       [this, target] {
                                                                           // Checked again because the window may start closing
                                                                           // during the frame of waiting.
                                                                           if (State() == WindowState::Open)
                                                                               FlyReward(target);
                                                                       }),
                                                1);
        }));
        return;
    }
    (void)picked;
    AllowInteraction();
    for (const auto& box : _boxes)
        if (box) box->HideRevardCanvas();
    GameWindowManager::OpenMysteryCaseBadBoxWindow(
        Core::Callback<void(bool)>(this, &MysteryCaseWindow::OnBadBoxWindowClose), false);
}

void MysteryCaseWindow::FlyReward(const Ref<UIDrop>& target) {
    if (!target || !_receivedReward || !_gameContent || !_dropItem) return;
    std::size_t index = 0;
    while (index < _drops.size() && _drops[index].Get() != target.Get()) ++index;
    // Scrolling moves the row's views, so it has to happen before the landing point is read below.
    if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(GetDropItemPos(index));
    NewSequence(true);

    if (_flyingCopy) _flyingCopy->Destroy();
    _flyingCopy = _dropItem->GetNode().Clone(_gameContent);
    _flyingCopy->SetActive(true);
    if (auto copy = _flyingCopy->GetComponent<UIDrop>()) {
        copy->SetData(_receivedReward->DropData(), true);
        if (auto label = copy->Label()) label->GetNode().SetActive(false);
    }
    // The copy hangs under _gameContent, so both start and landing are converted to that node's
    // local space.
    _flyingCopy->SetLocalPosition(_gameContent->InverseTransformPoint(_receivedReward->GetNode().Position()));
    _receivedReward->GetNode().SetActive(false);
    const glm::vec3 landing = _gameContent->InverseTransformPoint(target->GetNode().Position());

    const float d = dur;
    const auto copy = _flyingCopy;
    // In units of dur: flight from 0 to 20, swelling to 1.16 until 25, back to 1 at 30. At 30, or
    // 0.45, the row's own view turns opaque and the copy is destroyed.
    _sequence.Insert(0, D::DOLocalMoveDbg(copy, "MysteryCaseWindow:FinishLevel", landing, FlightLength * d));
    _sequence.Insert(FlightLength * d,
                     D::DOScaleDbg(copy, "MysteryCaseWindow:FinishLevel", glm::vec3(LandingPop, LandingPop, 1), 5 * d));
    _sequence.Insert(25 * d, D::DOScaleDbg(copy, "MysteryCaseWindow:FinishLevel", glm::vec3(1), 5 * d));
    const Ref<MysteryCaseWindow> self(this);
    _sequence.InsertCallback(LandedAt * d, [self, target] {
        if (target)
            if (auto group = target->GetNode().GetComponent<Stage::CanvasGroup>()) group->SetAlpha(1);
        if (!self) return;
        if (self->_flyingCopy) self->_flyingCopy->Destroy();
        self->_flyingCopy = {};
    });
    // The top level has no next step, so the ladder and boxes stay still. Otherwise the boxes
    // start at 30, 35, 40 and 45 units; each change takes 45, so the last ends at 90, or 1.35.
    if (!_controller->TopLevelReached()) {
        InsertStepsAnimation(LandedAt * d);
        for (std::size_t i = 0; i < _boxes.size(); ++i)
            InsertBoxChange(i, (LandedAt + BoxChangeInterval * static_cast<float>(i)) * d);
    }
    _sequence.OnComplete([self] {
        if (self) self->CloseLevel();
    });
}

void MysteryCaseWindow::InsertBoxChange(std::size_t index, float t) {
    const auto& box = _boxes[index];
    if (!box) return;
    const float d = dur;
    const auto node = box->NodeRef();
    const auto tag = [index](int step) {
        return "MysteryCaseWindow:AnimateBoxChange" + std::to_string(step) + " " + std::to_string(index);
    };
    _sequence.Insert(t, D::DOScaleXDbg(node, tag(1), BoxChangeSpring, 5 * d));
    _sequence.Insert(t, D::DOScaleYDbg(node, tag(1), BoxChangeSpring, 10 * d));
    _sequence.Insert(t + 5 * d, D::DOScaleXDbg(node, tag(2), 0, 15 * d));
    _sequence.Insert(t + 10 * d, D::DOScaleYDbg(node, tag(2), 0, 10 * d));
    _sequence.Insert(t + 20 * d, D::DOScaleYDbg(node, tag(3), BoxChangeSpring, 10 * d));
    _sequence.Insert(t + 20 * d, D::DOScaleXDbg(node, tag(3), BoxChangeSpring, 15 * d));
    // Both scales are 0 at this moment, so the switch to the idle look is not seen.
    _sequence.InsertCallback(t + 20 * d, [box] {
        if (box) box->SetIdleState();
    });
    _sequence.Insert(t + 30 * d, D::DOScaleYDbg(node, tag(4), 1, 10 * d));
    _sequence.Insert(t + 40 * d, D::DOScaleXDbg(node, tag(4), 1, 5 * d));
}

void MysteryCaseWindow::CloseLevel() {
    AllowInteraction();
    // The state after a continue lasts for one level only; the next pick is decided by the
    // controller again.
    _currentWindowState = MainWindowState::Default;
    if (_controller->TopLevelReached()) {
        // The grand prize ends the game: the controller pays the set once and shows it; the
        // window comes back on its start screen while the event goes on.
        const auto controller = _controller;
        // Both are moved to locals because the callback below runs after Close and must not touch
        // the window. Emptying the member leaves the callback as the one holder that calls onClose
        // or passes it to the reopened window.
        const auto onClose = std::exchange(_onClose, {});
        Close();
        controller->GiveReward(Core::Callback<void()>::Unowned([controller, onClose] {
            if (!controller) return onClose();
            // The stamp is set before asking whether the event can still be shown, so the reopened
            // start screen already finds it.
            controller->TrySetNextFreeAttempStamp();
            if (controller->IsReadyToShow())
                GameWindowManager::OpenMysteryCaseWindow(MainWindowState::StartWindow, false, onClose);
            else
                onClose();
        }));
        return;
    }
    // LevelUp must come before the queue is refilled, since the refill reads the controller's
    // current level. It also comes after the ladder animation, which was set up while the finished
    // level was still current.
    _controller->LevelUp();
    for (const auto& box : _boxes)
        if (box) box->ResetSuitcase();
    PrepareRestLevelDebugRewards();
}

}  // namespace Quorlin::Game
