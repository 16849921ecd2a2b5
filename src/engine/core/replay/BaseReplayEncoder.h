#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/replay/BaseReplay.h"
#include "engine/core/replay/BaseReplayDataWriter.h"

namespace Quorlin::Engines {

/// The core's part of the text: header, versions, seed and actions; the game's replay class
/// adds its extra data after them. One encoding at a time.
class BaseReplayEncoderCore : public BaseReplayEncoder {
public:
    static constexpr int BASE_FORMAT_VERSION = 2;
    static constexpr int MAX_ACTION_COUNT = 0xFFFF;

    std::string EncodeReplay(BaseReplay& replay) override;

protected:
    virtual void CheckReplayClass(const BaseReplay& replay) const = 0;
    virtual void WriteExtraData() = 0;

    BaseReplayDataWriter Writer;
    const BaseReplay* _replay = nullptr;

private:
    void WriteReplay();
    void WriteProjectCode();
    void WriteInputActions();
};

/// The encoder of one replay class T; a replay of another class is a type error.
template <class T>
class BaseReplayEncoderOf : public BaseReplayEncoderCore {
protected:
    const T& Replay() const { return static_cast<const T&>(*_replay); }

private:
    void CheckReplayClass(const BaseReplay& replay) const final { (void)dynamic_cast<const T&>(replay); }
};

}  // namespace Quorlin::Engines
