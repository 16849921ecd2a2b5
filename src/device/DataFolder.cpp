/*
 * Works out the data folder from the environment once, on first use, and keeps it in mutex-guarded
 * state that Set can replace.
 */
#include "device/DataFolder.h"

#include <cstdlib>
#include <mutex>

namespace Quorlin::Device {
namespace {

constexpr const char* AppFolder = "lumora";

struct FolderState {
    std::mutex mutex;
    std::string path;
};

FolderState& GetFolderState() {
    static FolderState state;
    return state;
}

}  // namespace

std::string DataFolder::Default() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // Only an absolute value counts: "/data" gives "/data/lumora", while "data" falls through to
    // HOME.
    if (data && *data == '/') return std::string(data) + "/" + AppFolder;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/" + AppFolder;
}

const std::string& DataFolder::Path() {
    auto& state = GetFolderState();
    std::lock_guard lock(state.mutex);
    // Empty stands for "not chosen yet", which is why Set with an empty path brings the default
    // back.
    if (state.path.empty()) state.path = Default();
    return state.path;
}

void DataFolder::Set(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    auto& state = GetFolderState();
    std::lock_guard lock(state.mutex);
    state.path = std::move(path);
}

std::string DataFolder::File(const std::string& name) { return Path() + "/" + name; }

}  // namespace Quorlin::Device
