/*
 * Loads the bundle of one library record through the shared download queue. ProcessRequest queues
 * the work, and the queue answers through OnStarted and then OnLoaded or OnDownloaded, which set
 * the base class state. The record doubles as the sign of life: once Dispose has dropped it,
 * queued work is no longer wanted and late answers are ignored.
 */
#include "net/assets/loading/WebAssetBundleLoader.h"

#include <stdexcept>

#include "framework/Debug.h"
#include "library/core/BundleLibItem.h"
#include "net/assets/loading/BundleWebRequest.h"
#include "net/assets/loading/WebAssetBundleLoadingManager.h"
#include "net/assets/loading/WebBundleAddress.h"
#include "stage/assets/Bundle.h"

namespace Quorlin::Game {
namespace {

/// The file's CRC-32: the record's, or read from the file's text when the record was never
/// loaded into a library (a downloaded data set checks its bundles before it is applied).
std::uint32_t ChecksumOf(BundleLibItem& item) {
    // Zero means that no checksum is known, both in the record and in the result.
    if (item.crc != 0) return item.crc;
    const auto& text = item.bundleFile().crc;
    if (text.empty() || text == BundleLibItem::UNDEFINED_CRC) return 0;
    try {
        std::size_t used = 0;
        auto value = std::stoul(text, &used, 16);
        // The whole text must be hexadecimal: "1a2b" gives 6699, while "1a2bzz" stops after 4 of 6
        // characters and gives 0. Text without leading digits, or too large for stoul, throws and
        // also ends as 0.
        return used == text.size() ? static_cast<std::uint32_t>(value) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

WebAssetBundleLoader::WebAssetBundleLoader(Core::Shared<BundleLibItem> bundleLibItem)
    : _bundleLibItem(std::move(bundleLibItem)) {
    // Title and path are copied, so the name and the log messages do not depend on the record,
    // which Dispose drops. Without a record both stay empty.
    if (_bundleLibItem) {
        _title = _bundleLibItem->title;
        _path = _bundleLibItem->bundleFile().binary;
    }
}

std::string WebAssetBundleLoader::GetAssetBundleUrl(const Core::Shared<BundleLibItem>& bundleLibItem) {
    if (!bundleLibItem) {
        Core::Debug::LogError("bundleLibItem is null");
        throw std::invalid_argument("bundleLibItem is null");
    }
    const auto& path = bundleLibItem->bundleFile().binary;
    if (path.empty())
        Core::Debug::LogError("bundleLibItem id - " + std::to_string(bundleLibItem->id) + " - doesn't have a file");
    return WebBundleAddress::FullStaticUrl(path);
}

void WebAssetBundleLoader::ProcessRequest(bool needGetContent) {
    // Must come first: it throws when there is no record, before the lines below dereference it.
    // The same happens when a disposed loader is processed again.
    auto url = GetAssetBundleUrl(_bundleLibItem);
    const auto& file = _bundleLibItem->bundleFile();
    auto onStart = WebAssetBundleLoadingManager::StartRequest(this, &WebAssetBundleLoader::OnStarted);
    // An aborted or released loader's request is dropped before it starts.
    Core::Ref<WebAssetBundleLoader> self(this);
    // The queue holds only a weak reference, so a waiting request does not keep its loader alive.
    auto isWanted = [self] {
        auto alive = self.Lock();
        return alive && alive->_bundleLibItem;
    };
    if (needGetContent) {
        WebAssetBundleLoadingManager::AddRequestWithContent(
            url, _bundleLibItem->id, file.version, ChecksumOf(*_bundleLibItem),
            WebAssetBundleLoadingManager::LoadDone(this, &WebAssetBundleLoader::OnLoaded), onStart, isWanted);
    } else {
        WebAssetBundleLoadingManager::AddRequestWithoutContent(
            url, _bundleLibItem->id, file.version, ChecksumOf(*_bundleLibItem),
            WebAssetBundleLoadingManager::DownloadDone(this, &WebAssetBundleLoader::OnDownloaded), onStart, isWanted);
    }
}

std::string WebAssetBundleLoader::GetBundleName() const { return _title; }

void WebAssetBundleLoader::Dispose() {
    AssetBundleLoader::Dispose();
    // From here on the three answer methods return early and isWanted gives false.
    _bundleLibItem.Reset();
}

void WebAssetBundleLoader::OnStarted(Core::Shared<BundleWebRequest> request) {
    if (!_bundleLibItem) return;  // disposed or aborted: the answer reaches nobody
    SetStart(std::move(request));
}

void WebAssetBundleLoader::OnLoaded(Core::Shared<Stage::Bundle> bundle, const std::string& error) {
    if (!_bundleLibItem) return;
    if (!bundle) {
        QZ_LOG_WARNING("Bundle '" + _path + "' download error!");
        // An empty bundle can come without an error text; error handlers then get "no bundle"
        // instead of an empty string.
        SetError(error.empty() ? "no bundle" : error);
        return;
    }
    SetComplete(std::move(bundle));
}

void WebAssetBundleLoader::OnDownloaded(bool success, const std::string& error) {
    if (!_bundleLibItem) return;
    if (!success) {
        QZ_LOG_WARNING("Bundle '" + _path + "' download error!");
        SetError(error);
        return;
    }
    // Only the cache was filled, so completion handlers receive an empty bundle, and here that
    // means success.
    SetComplete(nullptr);
}

}  // namespace Quorlin::Game
