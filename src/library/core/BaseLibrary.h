#pragma once

#include <string>

#include "base/Object.h"
#include "library/core/LibraryRawData.h"

namespace Quorlin::Game {

class BaseLibrariesData;

/// One library: binds itself by `Name` to a field of the data set, takes that field's value on
/// every load and forgets it on every clear. Libraries are made once and refilled in place.
class BaseLibrary : public Core::Object {
public:
    explicit BaseLibrary(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// Clears, then takes the value of its field in `data`.
    void Load(BaseLibrariesData& data);
    void Clear();
    /// Whether the data set's field would be accepted; true without looking when the library
    /// does not validate.
    bool TestDataValidity(BaseLibrariesData& data);
    /// The field of `data` named `Name`; throws "field '<Name>' is not found in data!".
    LibraryRawData GetLibraryRawData(BaseLibrariesData& data) const;

protected:
    virtual void PerformLoadRawData(const LibraryRawData& raw) = 0;
    virtual void OnLoaded() {}
    virtual void OnClear() {}
    virtual void PerformRawDataClear() = 0;
    virtual bool SupportsValidation() const { return false; }
    /// Only libraries that validate override this; the default throws.
    virtual bool PerformTestDataValidity(const LibraryRawData& raw);

private:
    std::string _name;
};

}  // namespace Quorlin::Game
