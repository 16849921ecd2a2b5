/*
 * Reads the game's own fields in exactly the order and widths the encoder writes them, checking
 * the version byte before the replay's fields are filled.
 */
#include "engine/rules/replay/ReplayDecoder.h"

#include "engine/rules/replay/ReplayEncoder.h"

namespace Quorlin::Engines {

void ReplayDecoder::ReadExtraData() {
    auto& replay = Replay();
    _formatVersion = Reader.ReadByte();
    if (_formatVersion != ReplayEncoder::FORMAT_VERSION) ThrowDecodeError(DecodeErrorType::UnknownVersion);
    replay.levelId = Reader.ReadWord();
    replay.pageIndex = Reader.ReadHalfByte();
    replay.goldMode = Reader.ReadBool();
}

}  // namespace Quorlin::Engines
