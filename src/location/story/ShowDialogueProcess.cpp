/*
 * Runs one dialogue request as a process: starting it notes the clock, subscribes to frame updates
 * and calls the show step, whose callback completes it. While it is subscribed, the taps of each
 * frame go into a counter.
 */
#include "location/story/ShowDialogueProcess.h"

#include "framework/Juggler.h"
#include "library/records/story/DialogLibItem.h"
#include "stage/input/Input.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::Dialogue {

ShowDialogueProcess::ShowDialogueProcess(DialogInfo info, ShowStep showStep, Core::Callback<void()> onDone)
    : _info(std::move(info)), _showStep(std::move(showStep)), _onDone(std::move(onDone)) {}

int ShowDialogueProcess::DialogId() const { return _info.libItem ? _info.libItem->id : 0; }

double ShowDialogueProcess::CurrentTime() { return Stage::Time::RealNow(); }

float ShowDialogueProcess::Duration() const { return static_cast<float>(CurrentTime() - _start); }

void ShowDialogueProcess::CountTap() {
    // Only the first tap finds the count at zero, so later taps leave its time as it was.
    if (_tapCount == 0) _firstTap = static_cast<float>(CurrentTime() - _start);
    ++_tapCount;
}

void ShowDialogueProcess::PerformExecute() {
    _start = CurrentTime();
    // Subscribing comes before the show step, so a step that reports back at once still finds a
    // handler to remove.
    _subscribed = true;
    Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
    _showStep(_info, Core::Callback<void()>(this, &ShowDialogueProcess::OnShown));
}

void ShowDialogueProcess::Update() {
    // Every tap of this frame anywhere on the screen counts.
    for (std::size_t i = 0; i < Stage::Input::Taps().size(); ++i) CountTap();
}

void ShowDialogueProcess::OnShown() {
    if (CurrentState() != State::InProgress) return;
    Unsubscribe();
    SetComplete();
}

void ShowDialogueProcess::PerformCleanup() { Unsubscribe(); }

void ShowDialogueProcess::Unsubscribe() {
    // The flag lets completion and cleanup both call this, yet the handler is removed once.
    if (!_subscribed) return;
    _subscribed = false;
    Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
}

}  // namespace Quorlin::Game::Dialogue
