#pragma once

#include "engine/core/replay/BaseReplayDecoder.h"
#include "engine/rules/replay/Replay.h"

namespace Quorlin::Engines {

/// Reads the game's replay back; a game format other than the encoder's is UnknownVersion.
class ReplayDecoder : public BaseReplayDecoderOf<Replay> {
protected:
    void ReadExtraData() override;

private:
    int _formatVersion = 0;
};

}  // namespace Quorlin::Engines
