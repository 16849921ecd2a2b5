#pragma once

#include <string>

#include "base/Ref.h"
#include "engine/core/replay/BaseReplayDecoder.h"

namespace Quorlin::Engines {

class BaseReplay;

enum class ReplayMode { Record = 0, Playback = 1 };

/// A level's replay setting: record the round, or play back one replay.
class BaseLevelReplay {
public:
    ReplayMode Mode = ReplayMode::Record;
    Core::Shared<BaseReplay> ReplayForPlayback;

    /// Keeps the playback replay; only the mode changes.
    void LoadForRecord() { Mode = ReplayMode::Record; }
    void LoadForPlayback(Core::Shared<BaseReplay> replay) {
        ReplayForPlayback = std::move(replay);
        Mode = ReplayMode::Playback;
    }
    /// Decodes the text with the registry's decoder; on failure nothing changes.
    bool TryLoadForPlayback(const std::string& text, BaseReplayDecoder::DecodeErrorType& error);
    void Clear() {
        ReplayForPlayback.Reset();
        Mode = ReplayMode::Record;
    }
};

}  // namespace Quorlin::Engines
