/*
 * Writes the version first, then the fields; a changed order or width must be matched in
 * ReplayDecoder.
 */
#include "engine/rules/replay/ReplayEncoder.h"

namespace Quorlin::Engines {

void ReplayEncoder::WriteExtraData() {
    const auto& replay = Replay();
    Writer.WriteByte(FORMAT_VERSION);
    Writer.WriteWord(replay.levelId);
    Writer.WriteHalfByte(replay.pageIndex);
    Writer.WriteBool(replay.goldMode);
}

}  // namespace Quorlin::Engines
