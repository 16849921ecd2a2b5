#pragma once

#include "framework/platform/clipboard/IClipboard.h"

namespace Quorlin::Core {

/// The clipboard through Android's clipboard manager, written on the activity's UI thread: a read
/// right after Push may still see the old content.
class AndroidClipboard : public IClipboard {
public:
    static constexpr const char* ClipLabel = "text";

    /// Failures of the posted work arise on the UI thread, after Push has returned.
    void Push(std::string_view text) override;
};

}  // namespace Quorlin::Core
