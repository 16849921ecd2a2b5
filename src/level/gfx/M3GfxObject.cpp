/*
 * Ends an object's use either by handing it back to its pool or by destroying its scene node for
 * good.
 */
#include "level/gfx/M3GfxObject.h"

#include <stdexcept>

#include "level/gfx/M3Pool.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

void M3GfxObject::Dispose() {
    if (!M3Pool::DisposeAllowed()) throw std::logic_error("illegal dispose call!");
    if (auto display = _display) display->Destroy();
    _display.Reset();
}

void M3GfxObject::Release() {
    // The parent is null once the pool itself has been destroyed.
    if (_parentPool) _parentPool->PutInstance(*this);
}

std::string M3GfxObject::ToString() const {
    auto display = _display;
    return display ? display->Name() : std::string("(gone)");
}

}  // namespace Quorlin::Game
