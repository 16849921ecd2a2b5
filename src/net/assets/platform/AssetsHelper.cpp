/*
 * Loads two JSON indexes from the shipped folder, one after the other, and answers lookups against
 * them from memory. Init starts the bundles read, whose answer starts the clips read, whose answer
 * calls onDone with an empty string; a missing, empty or unparsable text ends the chain early
 * through Fail. Lookups throw until both indexes are held. The state is static, so one successful
 * Init serves all callers until Reset.
 */
#include "net/assets/platform/AssetsHelper.h"

#include <stdexcept>

#include "base/fields/Json.h"
#include "framework/Debug.h"
#include "framework/data/BundlesCacheInfo.h"
#include "framework/data/ClipsCacheInfo.h"
#include "net/assets/platform/BundlePlatform.h"

namespace Quorlin::Game {
namespace {

constexpr const char* kBundlesMissing =
    "'BundlesCacheInfo.txt' is not found in StreamingAssets!\nUse 'Bundles Updater' util to generate this file.";
constexpr const char* kClipsMissing =
    "'ClipsCacheInfo.txt' is not found in StreamingAssets!\nUse 'Video Clips Updater' util to generate this file.";

// Null stands for absent, empty and malformed text alike, so callers need a single check; the
// parser's own error text goes no further.
template <class T>
std::shared_ptr<T> Parse(const std::optional<std::string>& text) {
    if (!text || text->empty()) return nullptr;
    auto parsed = std::make_shared<T>();
    std::string error;
    if (!Core::Json::FromJson(*text, *parsed, &error)) return nullptr;
    return parsed;
}

// The name must bring its own leading slash: folder "/app/files" with "/ClipsCacheInfo.txt" gives
// "/app/files/ClipsCacheInfo.txt".
std::string ShippedPath(const char* slashFileName) { return BundlePlatform::Current().ShippedFolder() + slashFileName; }

}  // namespace

std::shared_ptr<Core::BundlesCacheInfo> AssetsHelper::_cacheInfo;
std::shared_ptr<Core::ClipsCacheInfo> AssetsHelper::_clipsCacheInfo;

void AssetsHelper::Init(InitDone onDone) {
    if (_initCalled) throw std::logic_error("AssetsHelper already initialized!");
    // Set before the read and kept after a failure, so another attempt needs Reset first.
    _initCalled = true;
    LoadTextFile(ShippedPath("/BundlesCacheInfo.txt"),
                 TextDone::Unowned([onDone](const std::optional<std::string>& text) { OnBundlesIndex(text, onDone); }));
}

void AssetsHelper::OnBundlesIndex(const std::optional<std::string>& text, InitDone onDone) {
    _cacheInfo = Parse<Core::BundlesCacheInfo>(text);
    if (!_cacheInfo) return Fail(kBundlesMissing, onDone);
    LoadTextFile(ShippedPath("/ClipsCacheInfo.txt"),
                 TextDone::Unowned([onDone](const std::optional<std::string>& text) { OnClipsIndex(text, onDone); }));
}

void AssetsHelper::OnClipsIndex(const std::optional<std::string>& text, InitDone onDone) {
    _clipsCacheInfo = Parse<Core::ClipsCacheInfo>(text);
    if (!_clipsCacheInfo) return Fail(kClipsMissing, onDone);
    onDone(std::string());
}

void AssetsHelper::Fail(const std::string& message, const InitDone& onDone) {
    // The loading step is told, so that it fails instead of waiting for ever.
    Core::Debug::LogError(message);
    onDone(message);
}

// A failed clips read leaves the bundles index in place, so both pointers have to be tested.
bool AssetsHelper::IsReady() { return _cacheInfo && _clipsCacheInfo; }

void AssetsHelper::CheckReady() {
    if (!IsReady()) throw std::logic_error("AssetsHelper must be initialized before usage!");
}

bool AssetsHelper::CheckUrlInStreamingAssets(const std::string& path, bool isClip, bool isStart) {
    CheckReady();
    // Keeps an index entry with an empty file name from matching an empty path.
    if (path.empty()) return false;
    if (!isClip) {
        for (const auto& bundle : _cacheInfo->bundles)
            if (bundle.fileName == path) return true;
        return false;
    }
    for (const auto& clip : _clipsCacheInfo->Clips)
        if ((isStart ? clip.startFileName : clip.finishFileName) == path) return true;
    return false;
}

// The first entry with the id wins. True means that the id is listed, even if the chosen name is
// empty; on false fileName is left empty. For bundles isStart has no effect.
bool AssetsHelper::TryGetUrlInStreamingAssets(std::int32_t id, bool isClip, bool isStart, std::string& fileName) {
    CheckReady();
    fileName.clear();
    if (!isClip) {
        for (const auto& bundle : _cacheInfo->bundles)
            if (bundle.id == id) {
                fileName = bundle.fileName;
                return true;
            }
        return false;
    }
    for (const auto& clip : _clipsCacheInfo->Clips)
        if (clip.id == id) {
            fileName = isStart ? clip.startFileName : clip.finishFileName;
            return true;
        }
    return false;
}

void AssetsHelper::LoadTextFile(const std::string& path, TextDone callback) {
    BundlePlatform::Current().ReadShippedText(path, BundlePlatform::TextRead(std::move(callback)));
}

void AssetsHelper::Reset() {
    _initCalled = false;
    _cacheInfo.reset();
    _clipsCacheInfo.reset();
}

}  // namespace Quorlin::Game
