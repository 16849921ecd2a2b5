#include "framework/platform/clipboard/Clipboard.h"

#include "framework/platform/clipboard/AndroidClipboard.h"

namespace Quorlin::Core {

std::unique_ptr<IClipboard> ClipboardFactory::Create() { return std::make_unique<AndroidClipboard>(); }

namespace {
IClipboard* ClipboardImplementation() {
    static std::unique_ptr<IClipboard> s_clipboard = ClipboardFactory::Create();
    return s_clipboard.get();
}
}  // namespace

void Clipboard::Push(std::string_view text) {
    if (auto* clipboard = ClipboardImplementation()) clipboard->Push(text);
}

}  // namespace Quorlin::Core
