#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Game {

/// The openers that the kit's own windows need of the game's window manager (which lives above
/// the kit). The game's manager sets itself here while it lives.
class IWindowOpenersPort {
public:
    virtual ~IWindowOpenersPort() = default;
    /// The no-connection alert; `callback` runs when it has closed.
    virtual void ShowInternetAlert(Core::Callback<void()> callback, bool useQueue) = 0;
};

class WindowsPorts {
public:
    static inline Core::Ref<IWindowOpenersPort> Openers;
    static void Reset() { Openers = {}; }
};

}  // namespace Quorlin::Game
