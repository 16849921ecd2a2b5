#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Ref.h"
#include "framework/Juggler.h"
#include "framework/process/Process.h"
#include "location/story/GameDialogueManager.h"

namespace Quorlin::Game::Dialogue {

/// One dialogue request: the show step, the requester's completion and the tap counter that runs
/// while the dialogue shows (every tap on the screen counts).
class ShowDialogueProcess : public Core::Process, public Core::IUpdateHandler {
public:
    using ShowStep = Core::Callback<void(DialogInfo info, Core::Callback<void()> onShown)>;

    ShowDialogueProcess(DialogInfo info, ShowStep showStep, Core::Callback<void()> onDone);

    const Core::Shared<DialogLibItem>& DialogItem() const { return _info.libItem; }
    int DialogId() const;
    const Core::Callback<void()>& OnDone() const { return _onDone; }

    /// Seconds from the start to the first tap (0 without one), and the taps so far.
    float FirstTap() const { return _firstTap; }
    std::uint32_t TapCount() const { return _tapCount; }
    /// Real seconds since the request began to show.
    float Duration() const;
    static double CurrentTime();

    /// Counts one tap (the finger-tap handler, and tests).
    void CountTap();
    void Update() override;

protected:
    void PerformExecute() override;
    void PerformCleanup() override;

private:
    void OnShown();
    void Unsubscribe();

    DialogInfo _info;
    ShowStep _showStep;
    Core::Callback<void()> _onDone;
    double _start = 0;
    float _firstTap = 0;
    std::uint32_t _tapCount = 0;
    bool _subscribed = false;
};

}  // namespace Quorlin::Game::Dialogue
