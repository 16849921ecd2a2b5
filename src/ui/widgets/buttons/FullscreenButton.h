#pragma once

#include "ui/widgets/buttons/IconButton.h"

namespace Quorlin::Game {

/// The full-screen panel's button: an icon button that can also report a press already when the
/// finger goes down.
class FullscreenButton : public IconButton {
    STAGE_COMPONENT(FullscreenButton)

public:
    template <class O, class M>
    void AddListener(O* owner, M method) {
        _listener.Add(owner, method);
    }
    template <class O, class M>
    void RemoveListener(O* owner, M method) {
        _listener.Remove(owner, method);
    }
    /// Empties the press list only; the click lists of the base stay.
    void RemoveAllListeners() { _listener.Clear(); }
    /// Calls the press listeners with this button.
    void PerformOnPointerDown();

    void OnDestroy() override;

private:
    Listener _listener;
};

}  // namespace Quorlin::Game
