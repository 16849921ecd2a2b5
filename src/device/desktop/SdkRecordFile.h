#pragma once

#include <string>

#include "base/fields/FieldTree.h"

namespace Quorlin::Device {

/// The file in the data folder where a desktop stand-in SDK records what it was given: one JSON
/// object a line, {"time": UTC ms, "call": name, ...}. Lines are appended whole, from any thread,
/// and synced; a line cut by a crash is the only thing a reader may have to skip.
class SdkRecordFile {
public:
    explicit SdkRecordFile(std::string fileName) : _fileName(std::move(fileName)) {}

    /// Appends one line with the call's name and the members of `values` (a map).
    void Append(const std::string& call, Core::FieldTree values = Core::FieldTree::MakeMap()) const;
    /// The file in the current data folder.
    std::string Path() const;

private:
    std::string _fileName;
};

}  // namespace Quorlin::Device
