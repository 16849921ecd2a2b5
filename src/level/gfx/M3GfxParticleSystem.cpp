/*
 * Turns play, stop and reset requests into calls on one particle system found under the object's
 * node. They all meet in PerformCommand, where BeginM3GfxCommand decides whether the command goes
 * on now; a stop with a callback then starts the completion timer, whose end can return the object
 * to its pool. Both awaiters point back at this object, so they are shut down before it goes.
 */
#include "level/gfx/M3GfxParticleSystem.h"

#include <stdexcept>

#include "base/text/Format.h"
#include "stage/render/effects/ParticleSystem.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

M3GfxParticleSystem::M3GfxParticleSystem(Core::Ref<Stage::Node> display, float finalizationDuration)
    : M3GfxObject(std::move(display)),
      _finalizationDuration(finalizationDuration),
      _animCompleteAwaiter(this),
      _animDelayAwaiter(this) {
    if (auto node = _display) _ps = node->GetComponentInChildren<Stage::ParticleSystem>(true);
}

M3GfxParticleSystem::~M3GfxParticleSystem() {
    _animCompleteAwaiter.Detach();
    _animDelayAwaiter.Dispose();
}

void M3GfxParticleSystem::Play(float delay) { PerformCommand(Command::Play, {}, delay); }

void M3GfxParticleSystem::Stop(Done onDone, float delay) { PerformCommand(Command::Stop, std::move(onDone), delay); }

void M3GfxParticleSystem::StopAndRelease(float delay) {
    Stop(Done::Unowned(&M3GfxParticleSystem::ReleaseParticleSystem), delay);
}

void M3GfxParticleSystem::Reset(float delay) { PerformCommand(Command::Reset, {}, delay); }

void M3GfxParticleSystem::ReleaseParticleSystem(M3GfxParticleSystem& particleSystem) { particleSystem.Release(); }

void M3GfxParticleSystem::PerformCommand(Command command, Done onDone, float delay) {
    if (!BeginM3GfxCommand(_animCompleteAwaiter, _animDelayAwaiter, command, onDone, delay)) return;
    auto ps = _ps;
    // Also reached after Dispose, when ToString gives "(gone)" because the node is dropped too.
    if (!ps) throw std::logic_error(Core::Format("effect ({0}) has no particle system", ToString()));
    SetShown(command != Command::Reset);
    switch (command) {
        case Command::Play:
            ps->Play(true);
            break;
        case Command::Stop:
            ps->Stop(false, true);
            break;
        case Command::Reset:
            ps->Stop(true, true);
            break;
    }
    // Without a callback no timer starts, so a plain Stop leaves the node switched on.
    if (onDone) _animCompleteAwaiter.ActivateFor(_finalizationDuration, std::move(onDone));
}

// Both waits are cancelled first: a release callback firing later would put an object that already
// waits into the pool again, and PutInstance throws on that.
void M3GfxParticleSystem::ClearForPool() {
    _animCompleteAwaiter.Deactivate();
    _animDelayAwaiter.Deactivate();
    if (auto ps = _ps) ps->Stop(true, true);
    SetShown(false);
}

void M3GfxParticleSystem::Dispose() {
    _ps.Reset();
    _animCompleteAwaiter.Detach();
    _animDelayAwaiter.Dispose();
    M3GfxObject::Dispose();
}

void M3GfxParticleSystem::SetShown(bool shown) {
    if (auto display = _display) display->SetActive(shown);
}

}  // namespace Quorlin::Game
