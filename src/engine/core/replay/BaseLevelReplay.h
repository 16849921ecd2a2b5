#pragma once

#include <string>

#include "base/Ref.h"
#include "engine/core/replay/BaseReplayDecoder.h"

namespace Quorlin::Engines {

class BaseReplay;

enum class ReplayMode { Record = 0, Playback = 1 };

/// A level's replay setting: record, or play back a given replay.
class BaseLevelReplay {
public:
    ReplayMode Mode() const { return _mode; }
    const Core::Shared<BaseReplay>& ReplayForPlayback() const { return _replayForPlayback; }

    /// Record mode; the playback replay is kept.
    void LoadForRecord() { _mode = ReplayMode::Record; }
    void LoadForPlayback(Core::Shared<BaseReplay> replay) {
        _replayForPlayback = std::move(replay);
        _mode = ReplayMode::Playback;
    }
    /// Decodes the text with the registry's decoder; on failure nothing changes.
    bool TryLoadForPlayback(const std::string& text, BaseReplayDecoder::DecodeErrorType& error);
    void Clear() {
        _replayForPlayback.Reset();
        _mode = ReplayMode::Record;
    }

private:
    ReplayMode _mode = ReplayMode::Record;
    Core::Shared<BaseReplay> _replayForPlayback;
};

}  // namespace Quorlin::Engines
