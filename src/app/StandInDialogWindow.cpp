#include "app/StandInDialogWindow.h"

#include <utility>

#include "base/Fields.h"
#include "stage/canvas/Button.h"
#include "stage/canvas/EventSystem.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game {

STAGE_REGISTER(StandInDialogWindow);

namespace {

// Dialogs up now, and whether the game had input on when the first of them opened.
int dialogsHoldingInput = 0;
bool inputWasOn = true;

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

void StandInDialogWindow::OnDestroy() {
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

void StandInDialogWindow::OnWindowClosed(Core::Ref<BaseWindow> /*window*/) {
    // Closed by its own close button: that is the last answer offered.
    if (!_answered && !_choices.empty()) Choose(_choices.size() - 1);
    ReleaseInput();
    auto cover = std::exchange(_cover, {});
    Dispose(true);
    if (cover && !cover->IsGone()) cover->Destroy();
}

}  // namespace Quorlin::Game
