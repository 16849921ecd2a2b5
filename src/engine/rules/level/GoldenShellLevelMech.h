#pragma once

#include "engine/core/level/BaseLevelMech.h"

namespace Quorlin::Engines {

/// The golden-shell record. Level files carry nothing for it; the level screen switches it on.
class GoldenShellLevelMech : public BaseLevelMech {
public:
    void Import(IBaseLevelImporter&) override {}

    void SetupEnabled(bool value) { _enabled = value; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }

private:
    bool _enabled = false;
};

}  // namespace Quorlin::Engines
