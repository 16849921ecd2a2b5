#include "level/gfx/M3GfxAwaiters.h"

#include <stdexcept>

#include "level/M3Juggler.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game {

void M3GfxJuggling::Join(IM3Updatable* target) {
    auto juggler = M3Juggler::Instance();
    if (!juggler) throw std::logic_error("level effects need the level juggler");
    juggler->Add(target);
}

void M3GfxJuggling::Leave(IM3Updatable* target) {
    // The juggler may already be gone when a level screen is torn down.
    if (auto juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) juggler->Remove(target);
}

float M3GfxJuggling::FrameDelta() { return Stage::Time::Delta(); }

}  // namespace Quorlin::Game
