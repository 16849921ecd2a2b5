#pragma once

#include <string>

#include "base/Object.h"

namespace Quorlin::Game {

/// An asset our stage keeps no object type for (a timeline, material, shader, video clip, data
/// asset...): the bundle entry of that name under the kind's folder, as read from the bundle.
class BundleDataAsset : public Core::Object {
public:
    BundleDataAsset(std::string name, std::string path, std::string bytes)
        : _name(std::move(name)), _path(std::move(path)), _bytes(std::move(bytes)) {}

    /// The object name: the requested name's file name without extension.
    const std::string& Name() const { return _name; }
    /// The entry's path in the bundle.
    const std::string& Path() const { return _path; }
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _name;
    std::string _path;
    std::string _bytes;
};

}  // namespace Quorlin::Game
