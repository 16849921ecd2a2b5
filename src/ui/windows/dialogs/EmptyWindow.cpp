/*
 * Blocks the screen until told to close, refusing hider taps and close requests. A close asked for
 * during the opening is parked in two handlers that HandleOnOpened runs in order.
 */
#include "ui/windows/dialogs/EmptyWindow.h"

#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(EmptyWindow);

void EmptyWindow::Load() {
    SetClosedByHiderClick(false);
    SetClosedByTriggered(false);
    // Removing first keeps a single subscription however often Load runs.
    OnOpened.Remove(this, &EmptyWindow::HandleOnOpened);
    OnOpened.Add(this, &EmptyWindow::HandleOnOpened);
}

void EmptyWindow::CloseAsSoonAsPossible(Core::Callback<void()> done) {
    switch (State()) {
        case WindowState::Opening:
            _onOpenedHandler1 = Core::Callback<void()>(this, [this] { Close(); });
            _onOpenedHandler2 = std::move(done);
            return;
        case WindowState::Open:
            Close();
            if (done) done();
            return;
        default:
            if (done) done();
            return;
    }
}

void EmptyWindow::HandleOnOpened(Core::Ref<BaseWindow> /*window*/) {
    // Both slots are emptied before either handler runs, so a later opening does not repeat them.
    auto first = std::exchange(_onOpenedHandler1, {});
    auto second = std::exchange(_onOpenedHandler2, {});
    if (first) first();
    if (second) second();
}

}  // namespace Quorlin::Game
