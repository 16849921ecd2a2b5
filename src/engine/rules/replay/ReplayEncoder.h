#pragma once

#include "engine/core/replay/BaseReplayEncoder.h"
#include "engine/rules/replay/Replay.h"

namespace Quorlin::Engines {

/// Writes the game's replay: the core's text, then level id, page index and gold mode.
class ReplayEncoder : public BaseReplayEncoderOf<Replay> {
public:
    static constexpr int FORMAT_VERSION = 1;

protected:
    void WriteExtraData() override;
};

}  // namespace Quorlin::Engines
