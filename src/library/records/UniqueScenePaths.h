#pragma once

#include <string>
#include <unordered_map>

namespace Quorlin::Game {

/// The check that no two records of a library share a scene path, compared exactly: decor objects
/// and characters are found in the location scene by it.
class UniqueScenePaths {
public:
    /// `message` names this record's id ({0}) and the earlier record's ({1}).
    explicit UniqueScenePaths(const char* message) : _message(message) {}

    /// False, after the log line, when an earlier record has the path; a record without a path
    /// is not compared.
    bool Add(const std::string& scenePath, int id);

private:
    const char* _message;
    std::unordered_map<std::string, int> _idsByPath;
};

}  // namespace Quorlin::Game
