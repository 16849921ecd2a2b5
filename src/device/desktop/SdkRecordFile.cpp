#include "device/desktop/SdkRecordFile.h"

#include <fcntl.h>

#include <mutex>

#include "base/Log.h"
#include "base/fields/Json.h"
#include "base/files/FileSystem.h"
#include "device/DataFolder.h"
#include "stage/scene/Time.h"

namespace Quorlin::Device {

namespace {
constexpr int FileMode = 0644;

std::mutex& AppendLock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

std::string SdkRecordFile::Path() const { return DataFolder::File(_fileName); }

void SdkRecordFile::Append(const std::string& call, Core::FieldTree values) const {
    auto line = Core::FieldTree::MakeMap();
    line.Members()["time"] = Core::FieldTree(static_cast<std::int64_t>(Stage::Time::UtcMilliseconds()));
    line.Members()["call"] = Core::FieldTree(call);
    if (values.GetKind() == Core::FieldTree::Kind::Map)
        for (auto& [key, value] : values.Members()) line.Members()[key] = value;
    auto text = Core::Json::WriteTree(line) + "\n";

    // One write of the whole line, in append mode, so lines of several threads never interleave.
    std::lock_guard hold(AppendLock());
    auto files = Core::FileSystem::Current();
    auto path = Path();
    files->MakeFolders(DataFolder::Path());
    int fd = -1;
    if (int error = files->Open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, FileMode, fd)) {
        Core::Log::Error("cannot record to {}: error {}", path, error);
        return;
    }
    int error = files->Write(fd, text.data(), text.size());
    if (!error) error = files->Sync(fd);
    files->Close(fd);
    if (error) Core::Log::Error("cannot record to {}: error {}", path, error);
}

}  // namespace Quorlin::Device
