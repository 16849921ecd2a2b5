/*
 * Collects what one server call will send, query arguments on one side and form parts on the
 * other, with a separate copy of the text fields for the log.
 */
#include "net/server/transport/Request.h"

#include <stdexcept>

namespace Quorlin::Game {

BaseRequest::BaseRequest(std::string method, bool includeLogDetails)
    : _method(std::move(method)), _includeLogDetails(includeLogDetails) {}

void BaseRequest::AddArgument(const std::string& key, const std::string& value) {
    if (_args.contains(key)) throw std::invalid_argument("request " + _method + ": argument " + key + " added twice");
    _args.Insert(key, value);
}

void BaseRequest::AddWWWArgument(const std::string& key, const std::string& value, bool isCredential) {
    _wwwFormData.push_back({key, value, {}, {}});
    // A repeated key is posted each time but logged with its first value only.
    if (_includeLogDetails && !_wwwArgs.contains(key)) _wwwArgs.Insert(key, isCredential ? std::string() : value);
}

void BaseRequest::AddBinaryData(const std::string& fieldName, std::string contents, const std::string& fileName,
                                const std::string& mimeType) {
    // An empty name becomes "file", because RequestCall sends a part without a file name as a text
    // field.
    _wwwFormData.push_back({fieldName, std::move(contents), fileName.empty() ? "file" : fileName, mimeType});
}

}  // namespace Quorlin::Game
