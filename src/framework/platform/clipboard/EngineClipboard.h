#pragma once

#include "framework/platform/clipboard/IClipboard.h"

namespace Quorlin::Core {

/// The portable clipboard: the engine's own system clipboard.
class EngineClipboard : public IClipboard {
public:
    void Push(std::string_view text) override;
};

}  // namespace Quorlin::Core
