/*
 * Forwards addresses to one web view object, which the factory builds on the first OpenUrl. The
 * WebGl hooks do not touch that object: they have empty bodies, apart from GetData, which returns
 * an empty string.
 */
#include "framework/platform/webview/WebView.h"

#include "framework/platform/webview/EngineWebView.h"

namespace Quorlin::Core {

std::unique_ptr<IWebView> WebViewFactory::Create() { return std::make_unique<EngineWebView>(); }

namespace {
IWebView* WebViewImplementation() {
    // A local static is initialised once, even when several threads arrive together; later calls
    // get the same object.
    static std::unique_ptr<IWebView> s_webView = WebViewFactory::Create();
    return s_webView.get();
}
}  // namespace

void WebView::OpenUrl(std::string_view address) {
    if (auto* webView = WebViewImplementation()) webView->OpenUrl(address);
}

// The game runs as a phone app: there is no page around it, so none of the hooks has work to do.
void WebView::WebGl::ClickOnElement(std::string_view) {}
void WebView::WebGl::GetDump(const std::vector<std::uint8_t>&, std::string_view) {}
std::string WebView::WebGl::GetData() { return {}; }
void WebView::WebGl::SetLoadingProgress(float) {}
void WebView::WebGl::SaveCanvasSize() {}
void WebView::WebGl::RestoreCanvasSize(int, int) {}
void WebView::WebGl::StartRestoreCanvasCoroutine(int, int) {}
void WebView::WebGl::StopRestoreCanvasCoroutine() {}
void WebView::WebGl::RegisterVisibilityChangeEvent() {}
void WebView::WebGl::UnregisterVisibilityChangeEvent() {}
// The callback is not stored, so nothing here will call it and the matching unregister has nothing
// to undo.
void WebView::WebGl::RegisterScreenshotCallback(const Callback<void()>&) {}
void WebView::WebGl::UnregisterScreenshotCallback(const Callback<void()>&) {}
void WebView::WebGl::RegisterVisibilityCallback(const Callback<void(bool)>&) {}
void WebView::WebGl::UnregisterVisibilityCallback(const Callback<void(bool)>&) {}

}  // namespace Quorlin::Core
