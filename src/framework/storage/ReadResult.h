#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Quorlin::Core {

/// The outcome of a read from a store: success with the text read (none when the key does not
/// exist) or failure with its reason.
class ReadResult {
public:
    ReadResult(bool isSuccess, std::optional<std::string> error, std::optional<std::string> data)
        : _isSuccess(isSuccess), _error(std::move(error)), _data(std::move(data)) {}

    static ReadResult Success(std::optional<std::string> data) { return {true, std::nullopt, std::move(data)}; }
    static ReadResult Fail(std::string error) { return {false, std::move(error), std::nullopt}; }

    bool IsSuccess() const { return _isSuccess; }
    const std::optional<std::string>& Error() const { return _error; }
    const std::optional<std::string>& Data() const { return _data; }

private:
    bool _isSuccess;
    std::optional<std::string> _error;
    std::optional<std::string> _data;
};

}  // namespace Quorlin::Core
