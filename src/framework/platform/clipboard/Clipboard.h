#pragma once

#include <memory>
#include <string_view>

namespace Quorlin::Core {

class IClipboard;

/// Makes the platform's clipboard.
class ClipboardFactory {
public:
    static std::unique_ptr<IClipboard> Create();
};

/// The system clipboard: Push puts plain text on it through the platform's implementation,
/// made on first use and kept for the life of the process.
class Clipboard {
public:
    static void Push(std::string_view text);
};

}  // namespace Quorlin::Core
