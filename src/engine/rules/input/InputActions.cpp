/*
 * Writes, reads and describes the parameters of the input actions that carry one. Each write and
 * its read must use the same encoding, or stored replays no longer decode. The reads take a value
 * as it comes and leave its check to InputMech.
 */
#include "engine/rules/input/InputActions.h"

#include "base/text/Format.h"
#include "engine/core/replay/BaseReplayDataReader.h"
#include "engine/core/replay/BaseReplayDataWriter.h"

namespace Quorlin::Engines {

std::string BoardPickAction::PerformToString() const { return Core::Format("board pick tile id{0}", TileId); }

void BoardPickAction::WriteParamsWithWriter(BaseReplayDataWriter& writer) const { writer.WriteSmartByte(TileId); }

void BoardPickAction::ReadParamsWithReader(BaseReplayDataReader& reader) { TileId = reader.ReadSmartByte(); }

std::string BoostActionAction::PerformToString() const {
    // A type outside the enumeration (from pasted replay text) shows as its number.
    const std::string_view name = BoostActionTypeName(Type);
    return Core::Format("boost action: {0}", name.empty() ? std::to_string(static_cast<int>(Type)) : std::string(name));
}

void BoostActionAction::WriteParamsWithWriter(BaseReplayDataWriter& writer) const {
    writer.WriteSmartByte(static_cast<int>(Type));
}

void BoostActionAction::ReadParamsWithReader(BaseReplayDataReader& reader) {
    // The cast accepts numbers without a boost: a stored 7 is kept as Type, shown as 7 and later
    // refused by ExecuteBoostAction.
    Type = static_cast<BoostActionType>(reader.ReadSmartByte());
}

void AnswerProlongAction::WriteParamsWithWriter(BaseReplayDataWriter& writer) const { writer.WriteBool(Accepted); }

void AnswerProlongAction::ReadParamsWithReader(BaseReplayDataReader& reader) { Accepted = reader.ReadBool(); }

}  // namespace Quorlin::Engines
