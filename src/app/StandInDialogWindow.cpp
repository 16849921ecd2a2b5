#include "app/StandInDialogWindow.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/fields/Fields.h"
#include "stage/canvas/EventSystem.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game {

STAGE_REGISTER(StandInDialogWindow);

namespace {

// Dialogs up now, and whether the game had input on when the first of them opened.
int dialogsHoldingInput = 0;
bool inputWasOn = true;
// The dialogs drawn now, oldest first; each leaves as it is destroyed.
std::vector<StandInDialogWindow*> drawn;

}  // namespace

Device::StandInDialogs::Presenter StandInDialogWindow::PresenterOn(Core::Ref<Stage::Node> parent) {
    return [parent](const Device::StandInDialog& dialog, Device::StandInDialogs::Answer choose) {
        if (!parent) return;
        auto cover = Stage::Templates::Instantiate(COVER_TEMPLATE, parent);
        auto window =
            cover ? cover->GetComponentInChildren<StandInDialogWindow>(true) : Core::Ref<StandInDialogWindow>();
        if (!window) {
            if (cover) cover->Destroy();
            return;
        }
        window->_cover = cover;
        window->Present(dialog, std::move(choose));
    };
}

void StandInDialogWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _body, _first, _second, _third, _fourth);
}

void StandInDialogWindow::OnCreated() {
    Window::OnCreated();
    if (_first) _first->OnClick.Add(this, &StandInDialogWindow::OnChoice0);
    if (_second) _second->OnClick.Add(this, &StandInDialogWindow::OnChoice1);
    if (_third) _third->OnClick.Add(this, &StandInDialogWindow::OnChoice2);
    if (_fourth) _fourth->OnClick.Add(this, &StandInDialogWindow::OnChoice3);
    OnClosed.Add(this, &StandInDialogWindow::OnWindowClosed);
}

bool StandInDialogWindow::TakeBackKey() {
    if (drawn.empty()) return false;
    auto* newest = drawn.back();
    if (!newest->_answered && !newest->_choices.empty()) newest->Choose(newest->DismissChoice());
    return true;
}

void StandInDialogWindow::OnUpdate() {
    Window::OnUpdate();
    if (_answered || _dialogId == 0) return;
    const auto open = Device::StandInDialogs::Open();
    const bool waiting = std::any_of(open.begin(), open.end(),
                                     [this](const Device::StandInDialog& dialog) { return dialog.id == _dialogId; });
    if (waiting) return;
    // Answered elsewhere: the answer is delivered already, the dialog only goes.
    _answered = true;
    Close();
}

void StandInDialogWindow::OnDestroy() {
    std::erase(drawn, this);
    for (auto& button : {_first, _second, _third, _fourth})
        if (button) button->OnClick.RemoveAll(this);
    ReleaseInput();
    Window::OnDestroy();
}

void StandInDialogWindow::HoldInput() {
    if (_holdsInput) return;
    _holdsInput = true;
    auto& events = Stage::EventSystem::Instance();
    if (dialogsHoldingInput++ == 0) inputWasOn = events.Enabled();
    events.SetEnabled(true);
}

void StandInDialogWindow::ReleaseInput() {
    if (!_holdsInput) return;
    _holdsInput = false;
    if (--dialogsHoldingInput == 0) Stage::EventSystem::Instance().SetEnabled(inputWasOn);
}

void StandInDialogWindow::Present(const Device::StandInDialog& dialog, Device::StandInDialogs::Answer choose) {
    _choices = dialog.choices;
    _dialogId = dialog.id;
    if (std::find(drawn.begin(), drawn.end(), this) == drawn.end()) drawn.push_back(this);
    _choose = std::move(choose);
    _answered = false;
    if (_body) _body->SetText(dialog.body);
    const std::array<Core::Ref<Stage::Button>, MAX_CHOICES> buttons{_first, _second, _third, _fourth};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        const bool used = i < _choices.size();
        buttons[i]->GetNode().SetActive(used);
        if (auto label = buttons[i]->GetNode().GetComponentInChildren<Stage::Text>(); label && used)
            label->SetText(_choices[i]);
    }
    SetTitle(dialog.title);
    // The phone's screen is no window of the game: the window manager neither queues nor dims it.
    HoldInput();
    HideUntilStartsShowing();
    GetNode().SetActive(true);
    Prepare();
    Show();
}

void StandInDialogWindow::Close() {
    // The game's input comes back with the answer, before the game hears it at the next pump.
    ReleaseInput();
    Hide();
}

void StandInDialogWindow::Choose(std::size_t index) {
    if (_answered || index >= _choices.size()) return;
    _answered = true;
    if (_choose) _choose(_choices[index]);
    Close();
}

std::size_t StandInDialogWindow::DismissChoice() const {
    // The last answer is no dismissal everywhere: a payment sheet offers "pending" after "cancel",
    // an advert "fail" after "close".
    for (const auto* dismissal : DISMISSALS) {
        if (auto found = std::find(_choices.begin(), _choices.end(), dismissal); found != _choices.end())
            return static_cast<std::size_t>(found - _choices.begin());
    }
    return _choices.size() - 1;
}

void StandInDialogWindow::OnWindowClosed(Core::Ref<BaseWindow> /*window*/) {
    // Closed by its own close button or the back key: the answer that dismisses the dialog.
    if (!_answered && !_choices.empty()) Choose(DismissChoice());
    ReleaseInput();
    auto cover = std::exchange(_cover, {});
    Dispose(true);
    if (cover && !cover->IsGone()) cover->Destroy();
}

}  // namespace Quorlin::Game
