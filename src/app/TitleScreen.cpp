/*
 * Shows and hides the title's welcome window: Play asks whichever window manager is current to
 * open it, and OK closes the window directly. Creation and destruction mirror each other, so
 * listeners added in one are removed in the other.
 */
#include "app/TitleScreen.h"

#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/Button.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/Window.h"

namespace Quorlin::Game {

STAGE_REGISTER(TitleScreen);

void TitleScreen::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _play, _window, _ok);
}

void TitleScreen::OnCreated() {
    if (_play) _play->OnClick.Add(this, &TitleScreen::OnPlay);
    if (_ok) _ok->AddClickListener(this, &TitleScreen::OnOk);
    // The title is its own windows layer, so the welcome window stays where the template put it.
    if (!WindowManager::Instance()) _windowManager = GameWindowManager::Create(NodeRef(), NodeRef());
}

void TitleScreen::OnDestroy() {
    if (_play) _play->OnClick.Remove(this, &TitleScreen::OnPlay);
    if (_ok) _ok->RemoveClickListener(this, &TitleScreen::OnOk);
    // Only a manager made here is disposed; the member is emptied first, so it no longer refers to
    // a manager being torn down.
    if (auto manager = std::exchange(_windowManager, {})) manager->Dispose();
}

void TitleScreen::OnPlay() {
    auto manager = WindowManager::Instance();
    // A press while the window is opening, open or closing does nothing.
    if (_window && manager && _window->State() == BaseWindow::WindowState::Closed) manager->Open(_window, false);
}

void TitleScreen::OnOk(Core::Ref<BaseButton> /*button*/) {
    if (_window) _window->Close();
}

}  // namespace Quorlin::Game
