/*
 * Picks the file record a bundle uses and derives its checksum, dependencies and short name from
 * that pick. The pick and the name are remembered per item, so changing the preferred variant
 * later does not affect an item that has already chosen.
 */
#include "library/core/BundleLibItem.h"

#include <charconv>

#include "library/core/frame/LibraryError.h"

namespace Quorlin::Game {

void BundleLibItem::Bind(Core::Fields& fields) {
    BaseLibItem::Bind(fields);
    FIELDS(fields, file, variant, crc, inBuild);
}

void BundleLibItem::PostLoad() {
    const auto& text = bundleFile().crc;
    // Without a usable checksum text, crc keeps its value, 0 in a fresh record.
    if (text.empty() || text == UNDEFINED_CRC) return;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The end check refuses trailing characters: "1af" gives 431, while "12g" stops at the g and
    // throws. More than 32 bits is an error too.
    if (error != std::errc() || end != text.data() + text.size())
        throw LibraryError("bundle " + std::to_string(id) + ": crc '" + text + "' is not hexadecimal");
    crc = value;
}

const BundleLibItemFile& BundleLibItem::bundleFile() {
    if (_chosen) return *_chosen;
    if (PREFERRED_ASSET_VARIANT.empty() || variant.empty()) {
        _chosen = file;
        return *_chosen;
    }
    for (const auto& entry : variant)
        if (entry.type == PREFERRED_ASSET_VARIANT) {
            _chosen = entry;
            return *_chosen;
        }
    // Not remembered: the search runs again at the next use.
    _unmatched = BundleLibItemFile();
    return _unmatched;
}

std::vector<std::string> BundleLibItem::GetDependencies(const std::string& filter) {
    const auto& dependencies = bundleFile().dependencies;
    if (filter.empty()) return dependencies;
    std::vector<std::string> matching;
    for (const auto& name : dependencies)
        if (name.starts_with(filter)) matching.push_back(name);
    return matching;
}

const std::string& BundleLibItem::GetFileNameFromUrl() {
    if (_fileName) return *_fileName;
    static const std::string none;
    const auto& binary = bundleFile().binary;
    if (binary.empty()) return none;
    // With no separator, npos + 1 wraps to 0 and the whole text is kept; "ui/menu.v2.bin" gives
    // "menu.v2".
    auto name = binary.substr(binary.find_last_of("/\\") + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos) name.erase(dot);
    _fileName = std::move(name);
    return *_fileName;
}

}  // namespace Quorlin::Game
