#include "devtools/hacks/widgets/HackActions.h"

#include <system_error>
#include <vector>

#include "devtools/kit/WholeNumber.h"
#include "net/assets/platform/BundlePlatform.h"
#include "shell/screens/ScreenManager.h"
#include "stage/assets/BundleCache.h"

namespace Quorlin::Game::HUDDebug {

std::optional<std::int32_t> ReadChange(const Stage::InputField* field, std::int64_t factor, std::int64_t current) {
    const auto number = ReadWholeNumber(field);
    if (!number) return std::nullopt;
    // A 32-bit number times a factor of a few thousand stays far inside 64 bits.
    const auto delta = CheckedSum(0, *number * factor);
    if (!delta || !CheckedSum(current, *delta)) return std::nullopt;
    return delta;
}

void SoftRestart(bool reloadLibrary) {
    if (auto screens = ScreenManager::Instance()) screens->DoSoftRestart(reloadLibrary, false);
}

bool ClearBundleCache() {
    auto& platform = BundlePlatform::Current();
    if (!platform.CacheIsReady()) return false;
    bool cleared = true;
    for (const auto& name : Stage::BundleCache(platform.CacheFolder()).Names())
        cleared = platform.ClearCachedVersions(name) && cleared;
    return cleared;
}

namespace {

/// The entries of a real folder, listed before any of them goes; none when it cannot be read.
std::optional<std::vector<std::filesystem::path>> ListFolderForWipe(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> entries;
    std::filesystem::directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) entries.push_back(it->path());
    if (error) return std::nullopt;
    return entries;
}

/// Removes one entry of a folder being emptied: a link or a file as it is, a real folder after
/// its contents. A link to a folder is never entered.
bool WipeEntry(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (error) return false;
    bool removed = true;
    if (std::filesystem::is_directory(status)) {
        const auto entries = ListFolderForWipe(path);
        if (!entries) return false;
        for (const auto& entry : *entries) removed = WipeEntry(entry) && removed;
    }
    std::filesystem::remove(path, error);
    return removed && !error;
}

}  // namespace

bool ClearFolderContents(const std::filesystem::path& root) {
    if (root.empty() || root == root.root_path()) return false;
    std::error_code error;
    const auto status = std::filesystem::symlink_status(root, error);
    if (error || !std::filesystem::is_directory(status)) return false;
    const auto entries = ListFolderForWipe(root);
    if (!entries) return false;
    bool cleared = true;
    for (const auto& entry : *entries) cleared = WipeEntry(entry) && cleared;
    return cleared;
}

}  // namespace Quorlin::Game::HUDDebug
