#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/fields/Fields.h"
#include "library/core/frame/LibraryRawData.h"

namespace Quorlin::Game {

/// The base of a whole data set: its version and checksum, and the table from field name to field
/// through which libraries find their own part.
class BaseLibrariesData {
public:
    std::string version;
    std::string checksum;

    virtual ~BaseLibrariesData() = default;

    virtual void Bind(Core::Fields& fields) { FIELDS(fields, version, checksum); }
    /// The field named `name`, or nothing when the data set has no such field.
    virtual std::optional<LibraryRawData> FindField(std::string_view name) = 0;

    /// Whether libraries have taken this set's records once, so its records had their PostLoad.
    bool WasLoaded() const { return _wasLoaded; }
    void MarkLoaded() { _wasLoaded = true; }

private:
    bool _wasLoaded = false;
};

}  // namespace Quorlin::Game
