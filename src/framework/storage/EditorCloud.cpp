#include "framework/storage/EditorCloud.h"

#include "framework/Debug.h"

namespace Quorlin::Core {

// The names are only logged, and logging is gone from builds without QZ_LOG_ENABLE.
void EditorCloud::Save([[maybe_unused]] std::string_view uniqueName, std::string_view /*savedData*/) {
    QZ_LOG_FORMAT("Fake save to cloud by uniqueName={0}, editor mode", uniqueName);
}

void EditorCloud::Load(std::string_view uniqueName, OnRead onDone) {
    QZ_LOG_FORMAT("Fake loading from cloud by uniqueName={0}, editor mode", uniqueName);
    AddHandler(uniqueName, std::move(onDone));
    NotifySuccess(uniqueName, "");
}

void EditorCloud::Remove([[maybe_unused]] std::string_view uniqueName) {
    QZ_LOG_FORMAT("Fake remove from cloud by uniqueName={0}, editor mode", uniqueName);
}

}  // namespace Quorlin::Core
