#pragma once

#include "framework/platform/webview/IWebView.h"

namespace Quorlin::Core {

/// Hands the address to the engine, which opens it in the system's browser or the app
/// registered for it.
class EngineWebView : public IWebView {
public:
    void OpenUrl(std::string_view address) override;
};

}  // namespace Quorlin::Core
