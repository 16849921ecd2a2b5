#include "framework/storage/EditorCloud.h"

#include "framework/Debug.h"

namespace Quorlin::Core {

void EditorCloud::Save(std::string_view uniqueName, std::string_view /*savedData*/) {
    QZ_LOG_FORMAT("Fake save to cloud by uniqueName={0}, editor mode", uniqueName);
}

void EditorCloud::Load(std::string_view uniqueName, OnRead onDone) {
    QZ_LOG_FORMAT("Fake loading from cloud by uniqueName={0}, editor mode", uniqueName);
    AddHandler(uniqueName, std::move(onDone));
    NotifySuccess(uniqueName, "");
}

void EditorCloud::Remove(std::string_view uniqueName) {
    QZ_LOG_FORMAT("Fake remove from cloud by uniqueName={0}, editor mode", uniqueName);
}

}  // namespace Quorlin::Core
