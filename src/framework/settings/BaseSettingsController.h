#pragma once

#include "base/Object.h"
#include "framework/settings/AtomicEvent.h"

namespace Quorlin::Core {

/// The player's settings as the framework sees them: the two audio switches and the change event
/// the audio service follows. The game's settings controller derives from it and keeps the values.
class BaseSettingsController : public Object {
public:
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual bool IsSoundsEnabled() const = 0;
    virtual void SetIsSoundsEnabled(bool value) = 0;

    /// Raised after any setting changed, not only the two switches.
    AtomicEvent<> OnChanged;

    /// Raises OnChanged; derived classes call it after each change of any of their settings.
    void CallOnChanged() {
        if (!OnChanged.Empty()) OnChanged.Raise();
    }
};

}  // namespace Quorlin::Core
