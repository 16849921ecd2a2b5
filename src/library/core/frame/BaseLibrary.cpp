/*
 * Refills one library from a data set through the field that bears its name. OnClear runs while
 * the old records are still held, and they are dropped after it. The field is looked up after
 * that, so a missing one throws with the library already empty.
 */
#include "library/core/frame/BaseLibrary.h"

#include "library/core/frame/BaseLibrariesData.h"
#include "library/core/frame/LibraryError.h"

namespace Quorlin::Game {

void BaseLibrary::Load(BaseLibrariesData& data) {
    OnClear();
    PerformRawDataClear();
    PerformLoadRawData(GetLibraryRawData(data));
    OnLoaded();
}

void BaseLibrary::Reload(BaseLibrariesData& data) {
    OnClear();
    PerformRawDataClear();
    PerformReloadRawData(GetLibraryRawData(data));
    OnLoaded();
}

void BaseLibrary::Clear() {
    OnClear();
    PerformRawDataClear();
}

bool BaseLibrary::TestDataValidity(BaseLibrariesData& data) {
    // A library that does not validate answers true even when its field is missing.
    if (!SupportsValidation()) return true;
    return PerformTestDataValidity(GetLibraryRawData(data));
}

LibraryRawData BaseLibrary::GetLibraryRawData(BaseLibrariesData& data) const {
    auto field = data.FindField(_name);
    if (!field) throw LibraryError("field '" + _name + "' is not found in data!");
    return *field;
}

bool BaseLibrary::PerformTestDataValidity(const LibraryRawData& /*raw*/) {
    throw LibraryError("library '" + _name + "' does not implement validation");
}

}  // namespace Quorlin::Game
