#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Callback.h"

namespace Quorlin::Core {
class BundlesCacheInfo;
class ClipsCacheInfo;
}  // namespace Quorlin::Core

namespace Quorlin::Game {

/// The two indexes shipped with the app, "BundlesCacheInfo.txt" and "ClipsCacheInfo.txt": which
/// bundle files and video clips are among the app's read-only files. Read once per process.
class AssetsHelper {
public:
    /// An empty error on success, else the message; a missing or unreadable index fails.
    using InitDone = Core::Callback<void(const std::string& error)>;
    using TextDone = Core::Callback<void(std::optional<std::string> text)>;

    /// Reads both indexes; a second call throws "AssetsHelper already initialized!".
    static void Init(InitDone onDone);
    /// Throws "AssetsHelper must be initialized before usage!" unless both indexes are loaded.
    static void CheckReady();
    static bool IsReady();
    /// Whether the bundle file path (or the clip's start or finish file) is shipped; exact,
    /// case-sensitive comparison.
    static bool CheckUrlInStreamingAssets(const std::string& path, bool isClip = false, bool isStart = false);
    /// The shipped file of that id, when the index has one.
    static bool TryGetUrlInStreamingAssets(std::int32_t id, bool isClip, bool isStart, std::string& fileName);
    /// A file of the read-only shipped folder as text; none when it cannot be read.
    static void LoadTextFile(const std::string& path, TextDone callback);

    /// Forgets both indexes (tests, a fresh start in the same process).
    static void Reset();

private:
    static void OnBundlesIndex(const std::optional<std::string>& text, InitDone onDone);
    static void OnClipsIndex(const std::optional<std::string>& text, InitDone onDone);
    static void Fail(const std::string& message, const InitDone& onDone);

    static inline bool _initCalled = false;
    static std::shared_ptr<Core::BundlesCacheInfo> _cacheInfo;
    static std::shared_ptr<Core::ClipsCacheInfo> _clipsCacheInfo;
};

}  // namespace Quorlin::Game
