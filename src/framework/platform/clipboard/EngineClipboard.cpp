#include "framework/platform/clipboard/EngineClipboard.h"

#include "device/SystemClipboard.h"

namespace Quorlin::Core {

void EngineClipboard::Push(std::string_view text) { Device::SystemClipboard::SetText(text); }

}  // namespace Quorlin::Core
