/*
 * Passes the address unchanged to the device's URL opener.
 */
#include "framework/platform/webview/EngineWebView.h"

#include "device/UrlOpener.h"

namespace Quorlin::Core {

void EngineWebView::OpenUrl(std::string_view address) { Device::UrlOpener::Open(address); }

}  // namespace Quorlin::Core
