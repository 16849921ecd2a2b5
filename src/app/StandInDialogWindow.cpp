#include "app/StandInDialogWindow.h"

#include "base/Fields.h"
#include "stage/canvas/Button.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

STAGE_REGISTER(StandInDialogWindow);

Device::StandInDialogs::Presenter StandInDialogWindow::PresenterOn(Core::Ref<Stage::Node> parent) {
    return [parent](const Device::StandInDialog& dialog, Device::StandInDialogs::Answer choose) {
        if (!parent) return;
        if (auto window = Stage::Templates::Instantiate<StandInDialogWindow>(TEMPLATE, parent))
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
    Window::OnDestroy();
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
    if (auto manager = WindowManager::Instance()) {
        manager->Open(Core::Ref<BaseWindow>(this), false);
        return;
    }
    // Before the game's windows exist (the title) the dialog shows itself.
    HideUntilStartsShowing();
    GetNode().SetActive(true);
    Prepare();
    Show();
}

void StandInDialogWindow::Close() {
    if (WindowManager::Instance())
        Window::Close();
    else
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
    Dispose(true);
}

}  // namespace Quorlin::Game
