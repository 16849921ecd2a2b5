#include "app/TitleScreen.h"

#include "stage/canvas/Button.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/KitWindow.h"

namespace Quorlin::Game {

STAGE_REGISTER(TitleScreen);

void TitleScreen::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _play, _window);
}

void TitleScreen::OnCreated() {
    if (_play) _play->OnClick.Add(this, &TitleScreen::OnPlay);
}

void TitleScreen::OnDestroy() {
    if (_play) _play->OnClick.Remove(this, &TitleScreen::OnPlay);
}

void TitleScreen::OnPlay() {
    if (_window && !_window->IsOpen()) _window->Show();
}

}  // namespace Quorlin::Game
