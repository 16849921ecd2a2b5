#pragma once

#include "base/Ref.h"
#include "library/core/ControlLibData.h"
#include "library/core/frame/BaseSingleDataLibrary.h"

namespace Quorlin::Game {

/// The library of the control record; nearly every part of the game reads `Client()`.
class ControlLibrary : public BaseSingleDataLibrary<ControlLibrary, ControlLibData> {
public:
    ControlLibrary() : BaseSingleDataLibrary("control") {}

    /// The current record's client values, or null before the first load and between a clear and
    /// the next load. Shares the record, so a holder keeps it alive across a data-set switch.
    const Core::Shared<ControlClient>& Client() const { return _client; }

protected:
    void OnLoaded() override;
    void OnClear() override;

private:
    Core::Shared<ControlClient> _client;
};

}  // namespace Quorlin::Game
