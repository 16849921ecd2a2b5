#pragma once

#include <stdexcept>
#include <string>

#include "base/Ref.h"
#include "engine/core/replay/BaseReplay.h"
#include "engine/core/replay/BaseReplayDataReader.h"

namespace Quorlin::Engines {

/// Reads replay text back into a replay. Bad text never throws: it gives false and an error type.
class BaseReplayDecoder {
public:
    enum class DecodeErrorType {
        None = 0,
        NotReplay = 1,
        ReadError = 2,
        UnknownVersion = 3,
        UnknownProject = 4,
        NotSupportedData = 5
    };

    virtual ~BaseReplayDecoder() = default;

    /// A new replay from the registry, filled from the text; handed out empty when decoding failed.
    bool TryCreateReplayFromString(const std::string& text, Core::Shared<BaseReplay>& replay, DecodeErrorType& error);
    /// Spaces and tabs are dropped first; an empty remainder is NotReplay.
    bool TryLoadReplayFromString(const std::string& text, BaseReplay& replay, DecodeErrorType& error);
    virtual bool TryReadReplay(BaseReplay& output, DecodeErrorType& error) = 0;

    /// The developer tools' text for an error type; any other value throws std::out_of_range.
    static std::string ErrorToDebugString(DecodeErrorType error);
    static std::string ErrorName(DecodeErrorType error);

protected:
    BaseReplayDataReader Reader;
};

/// A decoding error of a known type, caught by TryReadReplay.
class BaseReplayDecoderException : public std::runtime_error {
public:
    explicit BaseReplayDecoderException(BaseReplayDecoder::DecodeErrorType type);
    const BaseReplayDecoder::DecodeErrorType Type;
};

/// The core's part of the text; the game's replay class reads its extra data after it.
class BaseReplayDecoderCore : public BaseReplayDecoder {
public:
    bool TryReadReplay(BaseReplay& output, DecodeErrorType& error) override;

protected:
    virtual void CheckReplayClass(BaseReplay& replay) const = 0;
    virtual void ReadExtraData() = 0;
    [[noreturn]] static void ThrowDecodeError(DecodeErrorType type);

    BaseReplay* _replay = nullptr;
    int _baseFormatVersion = 0;

private:
    void ReadReplay();
    void ReadProjectCode();
    void ReadInputActionsDataFromStream();
    BaseInputActionLogItem ReadInputActionLogItem(int previousTime);
    Core::Shared<BaseInputAction> ReadInputAction();
};

/// The decoder of one replay class T; a replay of another class is a type error.
template <class T>
class BaseReplayDecoderOf : public BaseReplayDecoderCore {
protected:
    T& Replay() const { return static_cast<T&>(*_replay); }

private:
    void CheckReplayClass(BaseReplay& replay) const final { (void)dynamic_cast<T&>(replay); }
};

}  // namespace Quorlin::Engines
