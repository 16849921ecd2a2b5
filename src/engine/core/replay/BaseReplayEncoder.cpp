/*
 * Encodes a replay into text: EncodeReplay holds it in _replay while the header, seed and actions
 * and then the derived class's extra data go into the shared Writer. Both members are reset on
 * success and on failure, so the encoder can be used again.
 */
#include "engine/core/replay/BaseReplayEncoder.h"

#include <algorithm>

#include "engine/core/BaseM3.h"

namespace Quorlin::Engines {

std::string BaseReplayEncoderCore::EncodeReplay(BaseReplay& replay) {
    if (_replay) throw std::logic_error("a replay is already being encoded");
    CheckReplayClass(replay);
    _replay = &replay;
    Writer.Clear();
    try {
        WriteReplay();
    } catch (...) {
        // A value out of range leaves the encoder ready for the next replay.
        _replay = nullptr;
        Writer.Clear();
        throw;
    }
    // Copied before the Clear below, since GetResult returns a reference to the Writer's own
    // buffer.
    std::string text = Writer.GetResult();
    _replay = nullptr;
    Writer.Clear();
    return text;
}

void BaseReplayEncoderCore::WriteReplay() {
    Writer.WriteChar('R');
    WriteProjectCode();
    Writer.WriteByte(BASE_FORMAT_VERSION);
    // Each version number must lie in 0 to 65535, or WriteWord throws and the encoding fails.
    Writer.WriteWord(_replay->version);
    Writer.WriteWord(_replay->minorVersion);
    Writer.WriteLongInt(_replay->randomSeed);
    WriteInputActions();
    WriteExtraData();
}

void BaseReplayEncoderCore::WriteProjectCode() {
    const std::string code = BaseM3::Instance()->ProjectNameCode();
    // The decoder reads exactly three characters, with no length in front.
    if (code.size() != 3) throw std::runtime_error("project code length must be equal to 3");
    Writer.WriteString(code);
}

void BaseReplayEncoderCore::WriteInputActions() {
    const auto& items = _replay->inputActionLogItems;
    // The count field has four digits, so the first 65535 actions at most are written.
    const int count = static_cast<int>(std::min<std::size_t>(items.size(), MAX_ACTION_COUNT));
    Writer.WriteWord(count);
    // Times 100, 130, 130 are written as "0064", "001E", "0000".
    int previousTime = 0;
    for (int i = 0; i < count; ++i) {
        const auto& item = items[static_cast<std::size_t>(i)];
        // Unsigned subtraction: the delta of any two times is written as its 32-bit pattern.
        Writer.WriteSmartLongInt(
            static_cast<int>(static_cast<unsigned>(item.time) - static_cast<unsigned>(previousTime)));
        Writer.WriteSmartByte(item.action->id);
        item.action->WriteParamsWithWriter(Writer);
        previousTime = item.time;
    }
}

}  // namespace Quorlin::Engines
