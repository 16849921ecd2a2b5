/*
 * Points the tutorial at one quest's row in the quest window. Loading parses the quest id and
 * listens for the window, which may open later or be replaced; once the current window is ready,
 * its row and buttons are looked up. The arrow and the hole use them, and a press on either button
 * finishes the action. Dispose ends the listening before it lets the references go.
 */
#include "tutorial/objects/QuestItemOfQuestWindowController.h"

#include <charconv>
#include <stdexcept>

#include "meta/windows/quest/QuestItem.h"
#include "meta/windows/quest/QuestWindow.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/Node.h"
#include "tutorial/tools/TutorialArrowTool.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

bool QuestItemOfQuestWindowController::PerformLoad(const std::string& params) {
    // "12" gives 12; "12a" stops before the end, and "", " 12" or a number too big for int fail as
    // well, so each of them throws before anything is subscribed.
    const auto [end, error] = std::from_chars(params.data(), params.data() + params.size(), _questId);
    if (params.empty() || error != std::errc() || end != params.data() + params.size())
        throw std::runtime_error("tutorial object param parsing error!");
    QuestWindow::CurrentInstanceAssignedEvent().Add(this, &QuestItemOfQuestWindowController::OnWindowAssigned);
    // The assignment may have happened before the subscription, so a current window is taken
    // directly.
    if (QuestWindow::CurrentInstance()) OnWindowAssigned();
    return IsReadyForInteraction;
}

void QuestItemOfQuestWindowController::OnWindowAssigned() {
    // The old window must not call back for this target once another has taken its place.
    if (_window) _window->ReadyForInteractionEvent.Remove(this, &QuestItemOfQuestWindowController::OnWindowReady);
    _window = QuestWindow::CurrentInstance();
    if (!_window) return;
    if (_window->IsReadyForInteraction())
        OnWindowReady();
    else
        _window->ReadyForInteractionEvent.Add(this, &QuestItemOfQuestWindowController::OnWindowReady);
}

void QuestItemOfQuestWindowController::OnWindowReady() {
    if (!_window) return;
    _window->ReadyForInteractionEvent.Remove(this, &QuestItemOfQuestWindowController::OnWindowReady);
    _item = _window->FindQuestItem(_questId);
    _button = _item ? _item->GetButton() : nullptr;
    _bgButton = _item ? _item->GetBgButton() : nullptr;
    // The price button is required, the background button is not: a row without the latter still
    // gets ready and is tracked by the former.
    if (!_item || !_button) {
        DispatchUnavailable("the quest window shows no row for quest " + std::to_string(_questId));
        return;
    }
    DispatchReadyForInteraction();
}

void QuestItemOfQuestWindowController::PerformShowArrow(Core::Callback<void()> onDone) {
    auto tool = TutorialArrowTool::Instance();
    if (!tool || !_button) {
        onDone();
        return;
    }
    tool->AddArrow(_button->NodeRef(), ARROW_ANGLE, ARROW_DISTANCE, std::move(onDone));
}

std::vector<TutorialHiderHole> QuestItemOfQuestWindowController::EnumerateHolesForHider() {
    auto mask = _item ? _item->TutorialMask() : nullptr;
    if (!mask) return {};
    return {TutorialHiderHole::FromGuiObjectRect(mask, 0)};
}

std::vector<Core::Ref<Stage::Node>> QuestItemOfQuestWindowController::EnumerateNeededGuiObjectsForAction() {
    std::vector<Core::Ref<Stage::Node>> objects;
    if (_button) objects.push_back(_button->NodeRef());
    if (_bgButton) objects.push_back(_bgButton->NodeRef());
    return objects;
}

void QuestItemOfQuestWindowController::PerformStartActionTracking() {
    if (_button) _button->AddClickListener(this, &QuestItemOfQuestWindowController::OnPriceClick);
    if (_bgButton) _bgButton->OnClick.Add(this, &QuestItemOfQuestWindowController::OnBackgroundClick);
}

void QuestItemOfQuestWindowController::PerformStopActionTracking() {
    if (_button) _button->RemoveClickListener(this, &QuestItemOfQuestWindowController::OnPriceClick);
    if (_bgButton) _bgButton->OnClick.Remove(this, &QuestItemOfQuestWindowController::OnBackgroundClick);
}

void QuestItemOfQuestWindowController::OnPriceClick(Core::Ref<BaseButton>) { DispatchActionDone(); }

void QuestItemOfQuestWindowController::OnBackgroundClick() { DispatchActionDone(); }

void QuestItemOfQuestWindowController::Dispose() {
    // This event belongs to the window class, not to one window, so releasing the window would not
    // end the subscription.
    QuestWindow::CurrentInstanceAssignedEvent().Remove(this, &QuestItemOfQuestWindowController::OnWindowAssigned);
    if (_window) _window->ReadyForInteractionEvent.Remove(this, &QuestItemOfQuestWindowController::OnWindowReady);
    // Comes before the resets below, as stopping the tracking needs both buttons.
    TutorialActionObjectController::Dispose();
    _window.Reset();
    _item.Reset();
    _button.Reset();
    _bgButton.Reset();
}

}  // namespace Quorlin::Game
