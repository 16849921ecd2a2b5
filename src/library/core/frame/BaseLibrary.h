#pragma once

#include <string>

#include "base/Object.h"
#include "library/core/frame/LibraryRawData.h"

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
    /// Takes the field's records back without running their PostLoad again: how a refused data
    /// set gives the libraries back to the one that was current.
    void Reload(BaseLibrariesData& data);
    /// Whether the data set's field would be accepted; true without looking when the library
    /// does not validate.
    bool TestDataValidity(BaseLibrariesData& data);
    /// The field of `data` named `Name`; throws "field '<Name>' is not found in data!".
    LibraryRawData GetLibraryRawData(BaseLibrariesData& data) const;

protected:
    virtual void PerformLoadRawData(const LibraryRawData& raw) = 0;
    /// Takes an already loaded value back; by default the same as a first load.
    virtual void PerformReloadRawData(const LibraryRawData& raw) { PerformLoadRawData(raw); }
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
