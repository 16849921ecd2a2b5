#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"

namespace Quorlin::Core {

class IWebView;

/// Makes the platform's web view.
class WebViewFactory {
public:
    static std::unique_ptr<IWebView> Create();
};

/// Opens addresses outside the game, through the implementation made on first use.
class WebView {
public:
    static void OpenUrl(std::string_view address);

    /// Hooks of a browser build of the game; on a phone every one does nothing.
    class WebGl {
    public:
        static void ClickOnElement(std::string_view elementTag);
        static void GetDump(const std::vector<std::uint8_t>& screenshot, std::string_view log);
        static std::string GetData();
        static void SetLoadingProgress(float progress);
        static void SaveCanvasSize();
        static void RestoreCanvasSize(int width, int height);
        static void StartRestoreCanvasCoroutine(int width, int height);
        static void StopRestoreCanvasCoroutine();
        static void RegisterVisibilityChangeEvent();
        static void UnregisterVisibilityChangeEvent();
        static void RegisterScreenshotCallback(const Callback<void()>& callback);
        static void UnregisterScreenshotCallback(const Callback<void()>& callback);
        static void RegisterVisibilityCallback(const Callback<void(bool)>& callback);
        static void UnregisterVisibilityCallback(const Callback<void(bool)>& callback);
    };
};

}  // namespace Quorlin::Core
