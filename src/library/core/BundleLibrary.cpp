/*
 * Finds bundles by lower-cased title through an index built at the first lookup, and logs records
 * that lack a file or checksum. Clearing must drop the index too, because it holds shared
 * references to the previous data set's items.
 */
#include "library/core/BundleLibrary.h"

#include "base/text/Utf8.h"
#include "framework/Debug.h"

namespace Quorlin::Game {

Core::Shared<BundleLibItem> BundleLibrary::GetBundleByName(const std::string& name, bool nullAllowed) {
    if (name.empty()) throw LibraryError("bundleName is not defined");
    if (!_byNameBuilt) {
        // Titles that differ only in case share one key, and the last one enumerated wins.
        for (const auto& item : EnumerateItems()) _bundlesByName[Core::Utf8::ToLower(item->title)] = item;
        _byNameBuilt = true;
    }
    if (auto found = _bundlesByName.find(Core::Utf8::ToLower(name)); found != _bundlesByName.end())
        return found->second;
    if (nullAllowed) return {};
    throw LibraryError("Bundle lib item with name '" + name + "' not found!");
}

bool BundleLibrary::TestItemIsValid(BundleLibItem& item) {
    const auto& file = item.bundleFile();
    if (file.binary.empty() || file.crc == BundleLibItem::UNDEFINED_CRC)
        Core::Debug::LogErrorFormat("Бандл id: {0} - нет файла!", item.id);
    // A checksum of "undefined" logs both messages.
    if (file.crc.empty() || file.crc == BundleLibItem::UNDEFINED_CRC)
        Core::Debug::LogErrorFormat("Бандл id: {0} - неверный CRC!", item.id);
    return true;
}

void BundleLibrary::OnClear() {
    _bundlesByName.clear();
    _byNameBuilt = false;
}

}  // namespace Quorlin::Game
