/*
 * Decodes replay text and switches the level to playback with the result.
 */
#include "engine/core/replay/BaseLevelReplay.h"

#include "engine/core/BaseM3.h"
#include "engine/core/replay/BaseReplay.h"

namespace Quorlin::Engines {

bool BaseLevelReplay::TryLoadForPlayback(const std::string& text, BaseReplayDecoder::DecodeErrorType& error) {
    // Decoded into a local so that a failure leaves the earlier replay and mode.
    Core::Shared<BaseReplay> replay;
    if (!BaseM3::Instance()->ReplayDecoder().TryCreateReplayFromString(text, replay, error)) return false;
    LoadForPlayback(std::move(replay));
    return true;
}

}  // namespace Quorlin::Engines
