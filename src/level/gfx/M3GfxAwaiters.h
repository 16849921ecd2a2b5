#pragma once

#include <utility>

#include "level/IM3Updatable.h"

namespace Quorlin::Game {

/// Level-juggler membership of the effects' waiters: joining needs a running level (a clear
/// error otherwise); leaving tolerates a juggler already torn down with its screen.
struct M3GfxJuggling {
    static void Join(IM3Updatable* target);
    static void Leave(IM3Updatable* target);
    /// The frame's scaled delta time in seconds.
    static float FrameDelta();
};

/// Holds an effect's command until its delay has passed, then gives it back to its owner with no
/// delay. The owner provides `PerformCommand(Command, Done, float delay)`.
template <class Owner, class Command, class Done>
class M3GfxDelayAwaiter : public IM3Updatable {
public:
    explicit M3GfxDelayAwaiter(Owner* owner) : _owner(owner) {}
    ~M3GfxDelayAwaiter() override { Deactivate(); }
    M3GfxDelayAwaiter(const M3GfxDelayAwaiter&) = delete;
    M3GfxDelayAwaiter& operator=(const M3GfxDelayAwaiter&) = delete;

    void Activate(Command command, Done onDone, float delay) {
        _command = std::move(command);
        _onDone = std::move(onDone);
        _leftTime = delay;
        if (!_isActive) {
            M3GfxJuggling::Join(this);
            _isActive = true;
        }
    }
    void Deactivate() {
        if (!_isActive) return;
        _onDone = {};
        _isActive = false;
        M3GfxJuggling::Leave(this);
    }
    void Dispose() {
        Deactivate();
        _owner = nullptr;
    }
    bool IsActive() const { return _isActive; }
    const Command& HeldCommand() const { return _command; }

    void UpdateM3() override;

private:
    Owner* _owner;
    float _leftTime = 0;
    Command _command{};
    Done _onDone;
    bool _isActive = false;
};

/// Waits for the end of a started effect, for a fixed time or until the owner says its state has
/// played through (`TestPlayedThrough()`); then the owner switches the effect off
/// (`FinishPlay()`) and the callback runs with it.
template <class Owner, class Done>
class M3GfxCompleteAwaiter : public IM3Updatable {
public:
    explicit M3GfxCompleteAwaiter(Owner* owner) : _owner(owner) {}
    ~M3GfxCompleteAwaiter() override { Deactivate(); }
    M3GfxCompleteAwaiter(const M3GfxCompleteAwaiter&) = delete;
    M3GfxCompleteAwaiter& operator=(const M3GfxCompleteAwaiter&) = delete;

    void ActivateFor(float seconds, Done onDone) { Start(true, seconds, std::move(onDone)); }
    void ActivateUntilPlayedThrough(Done onDone) { Start(false, 0, std::move(onDone)); }
    void Deactivate() {
        if (!_isActive) return;
        _onDone = {};
        _isActive = false;
        M3GfxJuggling::Leave(this);
    }
    /// Deactivated and cut from its owner: an update that still reaches it does nothing.
    void Detach() {
        Deactivate();
        _owner = nullptr;
    }
    bool IsActive() const { return _isActive; }

    void UpdateM3() override;

private:
    void Start(bool timed, float seconds, Done onDone) {
        _timed = timed;
        _leftTime = seconds;
        _onDone = std::move(onDone);
        if (!_isActive) {
            M3GfxJuggling::Join(this);
            _isActive = true;
        }
    }

    Owner* _owner;
    bool _timed = true;
    float _leftTime = 0;
    Done _onDone;
    bool _isActive = false;
};

/// The first step of every effect command: whatever waits is cancelled (with its callback), and a
/// command with a delay is held. True when the command is to run now.
template <class Complete, class Delay, class Command, class Done>
bool BeginM3GfxCommand(Complete& complete, Delay& delayed, Command& command, Done& onDone, float delay) {
    complete.Deactivate();
    delayed.Deactivate();
    if (delay <= 0) return true;
    delayed.Activate(std::move(command), std::move(onDone), delay);
    return false;
}

template <class Owner, class Command, class Done>
void M3GfxDelayAwaiter<Owner, Command, Done>::UpdateM3() {
    if (!_isActive) return;
    _leftTime -= M3GfxJuggling::FrameDelta();
    if (_leftTime > 0) return;
    _isActive = false;
    M3GfxJuggling::Leave(this);
    auto command = std::move(_command);
    auto onDone = std::move(_onDone);
    _onDone = {};
    if (_owner) _owner->PerformCommand(std::move(command), std::move(onDone), 0);
}

template <class Owner, class Done>
void M3GfxCompleteAwaiter<Owner, Done>::UpdateM3() {
    if (!_isActive || !_owner) return;
    if (_timed) {
        _leftTime -= M3GfxJuggling::FrameDelta();
        if (_leftTime > 0) return;
    } else if (!_owner->TestPlayedThrough()) {
        return;
    }
    _owner->FinishPlay();
    _isActive = false;
    M3GfxJuggling::Leave(this);
    auto onDone = std::move(_onDone);
    _onDone = {};
    if (onDone) onDone(*_owner);
}

}  // namespace Quorlin::Game
