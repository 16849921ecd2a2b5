/*
 * Decodes replay text in two layers. The outer one strips blanks and loads the shared Reader;
 * TryReadReplay then points _replay at the output and reads the header, seed and actions, followed
 * by the derived class's extra data. The reading steps report bad text by throwing, and
 * TryReadReplay turns those exceptions into an error type and an empty replay. Reader and _replay
 * are members, so one decoder handles one replay at a time.
 */
#include "engine/core/replay/BaseReplayDecoder.h"

#include <climits>
#include <cstdint>

#include "engine/core/BaseM3.h"
#include "engine/core/input/IInputActionFactory.h"

namespace Quorlin::Engines {
namespace {

using ErrorType = BaseReplayDecoder::DecodeErrorType;

constexpr int kOldestBaseFormatVersion = 1;
// From this version on, the text carries the replay's version and minor version.
constexpr int kReplayFormatWithVersions = 2;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

BaseReplayDecoderException::BaseReplayDecoderException(BaseReplayDecoder::DecodeErrorType type)
    : std::runtime_error("decode error: " + BaseReplayDecoder::ErrorName(type)), Type(type) {}

std::string BaseReplayDecoder::ErrorName(DecodeErrorType error) {
    switch (error) {
        case ErrorType::None:
            return "None";
        case ErrorType::NotReplay:
            return "NotReplay";
        case ErrorType::ReadError:
            return "ReadError";
        case ErrorType::UnknownVersion:
            return "UnknownVersion";
        case ErrorType::UnknownProject:
            return "UnknownProject";
        case ErrorType::NotSupportedData:
            return "NotSupportedData";
    }
    // A value outside the enum comes back as its number, so naming an error for a message never
    // throws for that reason.
    return std::to_string(static_cast<int>(error));
}

std::string BaseReplayDecoder::ErrorToDebugString(DecodeErrorType error) {
    switch (error) {
        case ErrorType::None:
            return "";
        case ErrorType::NotReplay:
            return "Реплей не обнаружен";
        case ErrorType::ReadError:
            return "Ошибка чтения данных";
        case ErrorType::UnknownVersion:
            return "Неизвестная версия данных";
        case ErrorType::UnknownProject:
            return "Данные из другого проекта";
        case ErrorType::NotSupportedData:
            return "Обнаружены неподдерживаемые данные";
    }
    throw std::out_of_range("errorType");
}

bool BaseReplayDecoder::TryCreateReplayFromString(const std::string& text, Core::Shared<BaseReplay>& replay,
                                                  DecodeErrorType& error) {
    replay = BaseM3::Instance()->CreateReplay();
    return TryLoadReplayFromString(text, *replay, error);
}

bool BaseReplayDecoder::TryLoadReplayFromString(const std::string& text, BaseReplay& replay, DecodeErrorType& error) {
    std::string compact;
    compact.reserve(text.size());
    // Blanks are dropped everywhere, not just at the ends, so "R 0 2" is read as "R02". Line
    // breaks are kept and count as characters.
    for (char c : text)
        if (!IsBlank(c)) compact.push_back(c);
    // Handled here because the first read on an empty text would throw ReadException and be
    // reported as ReadError instead of NotReplay.
    if (compact.empty()) {
        replay.Clear();
        error = ErrorType::NotReplay;
        return false;
    }
    Reader.Load(std::move(compact));
    bool result = false;
    try {
        result = TryReadReplay(replay, error);
    } catch (...) {
        // Reached by exceptions that TryReadReplay does not translate, such as the failed cast for
        // a replay of another class.
        Reader.Clear();
        throw;
    }
    Reader.Clear();
    return result;
}

void BaseReplayDecoderCore::ThrowDecodeError(DecodeErrorType type) { throw BaseReplayDecoderException(type); }

bool BaseReplayDecoderCore::TryReadReplay(BaseReplay& output, DecodeErrorType& error) {
    if (_replay) throw std::logic_error("a replay is already being decoded");
    // Comes before _replay is set and the output is cleared, so a replay of the wrong class is
    // left untouched.
    CheckReplayClass(output);
    _replay = &output;
    error = ErrorType::None;
    output.Clear();
    bool result = true;
    try {
        ReadReplay();
    } catch (const BaseReplayDataReader::ReadException&) {
        error = ErrorType::ReadError;
        result = false;
    } catch (const BaseReplayDecoderException& decodeError) {
        error = decodeError.Type;
        result = false;
    } catch (...) {
        // Without this reset the check at the top would refuse each later decode.
        _replay = nullptr;
        throw;
    }
    // Drops the fields and actions read before the failure.
    if (!result) output.Clear();
    _replay = nullptr;
    return result;
}

// The order mirrors BaseReplayEncoderCore::WriteReplay. In format 2 the action count starts after
// 22 characters: 1 + 3 + 2 + 4 + 4 + 8. Format 1 lacks the two version words, so it starts after
// 14.
void BaseReplayDecoderCore::ReadReplay() {
    if (!Reader.TryReadChar('R')) ThrowDecodeError(ErrorType::NotReplay);
    // Checked before the format version, so text of another project is reported as UnknownProject
    // whatever version it has.
    ReadProjectCode();
    _baseFormatVersion = Reader.ReadByte();
    if (_baseFormatVersion < kOldestBaseFormatVersion || _baseFormatVersion > kReplayFormatWithVersions)
        ThrowDecodeError(ErrorType::UnknownVersion);
    if (_baseFormatVersion >= kReplayFormatWithVersions) {
        _replay->version = Reader.ReadWord();
        _replay->minorVersion = Reader.ReadWord();
    }
    _replay->randomSeed = Reader.ReadLongInt();
    ReadInputActionsDataFromStream();
    ReadExtraData();
}

void BaseReplayDecoderCore::ReadProjectCode() {
    // Fewer than three characters left is a ReadError, not an UnknownProject.
    if (Reader.ReadString(3) != BaseM3::Instance()->ProjectNameCode()) ThrowDecodeError(ErrorType::UnknownProject);
}

// Stored times are deltas from the action before, starting at 0: deltas 100, 30, 0 give the times
// 100, 130, 130.
void BaseReplayDecoderCore::ReadInputActionsDataFromStream() {
    const int count = Reader.ReadWord();
    int time = 0;
    for (int i = 0; i < count; ++i) {
        auto item = ReadInputActionLogItem(time);
        time = item.time;
        _replay->inputActionLogItems.push_back(std::move(item));
    }
}

BaseInputActionLogItem BaseReplayDecoderCore::ReadInputActionLogItem(int previousTime) {
    // Times never go back and must stay within the round clock: pasted text may say otherwise.
    const int delta = Reader.ReadSmartLongInt();
    // Added in 64 bits, so 2147483600 + 100 is seen as too large instead of overflowing.
    const std::int64_t time = std::int64_t{previousTime} + delta;
    if (delta < 0 || time > INT_MAX) throw BaseReplayDataReader::ReadException();
    return BaseInputActionLogItem{static_cast<int>(time), ReadInputAction()};
}

Core::Shared<BaseInputAction> BaseReplayDecoderCore::ReadInputAction() {
    const int id = Reader.ReadSmartByte();
    auto action = BaseM3::Instance()->InputActionFactory().CreateInputAction(id);
    // Parameters have no stored length, so an unknown action can't be skipped and decoding has to
    // stop.
    if (!action) ThrowDecodeError(ErrorType::NotSupportedData);
    // The action must consume exactly what its WriteParamsWithWriter wrote, or the items after it
    // are read from the wrong place.
    action->ReadParamsWithReader(Reader);
    return action;
}

}  // namespace Quorlin::Engines
