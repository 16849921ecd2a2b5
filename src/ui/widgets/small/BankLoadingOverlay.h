#pragma once

#include "ui/overlays/Overlay.h"

namespace Quorlin::Game {

/// The blocking loading overlay shown while a level is imported, a purchase starts or a sign-in
/// runs: a tap on its dimming layer does not close it; only its owner hides it.
class BankLoadingOverlay : public Overlay {
    STAGE_COMPONENT(BankLoadingOverlay)

protected:
    void OnAnimateShowDone() override {}
};

}  // namespace Quorlin::Game
