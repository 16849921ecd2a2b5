#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/InsertionMap.h"
#include "net/assets/AssetsController.h"

namespace Quorlin::Core {
class SerialProcess;
}
namespace Quorlin::Stage {
class Font;
class Sprite;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BundleDataAsset;
class QuestLibItem;

/// The game's asset controller, kept for the life of the process: it opens the fixed bundles
/// every screen needs (main UI, shared audio, fonts, level art, shared art, an Asian font), serves
/// boost icons and shaders, downloads what a quest needs and marks what the background downloader
/// must fetch. Features ask it for any other bundle through GetAssetFactory.
class GameAssetsController : public AssetsController {
public:
    using Done = Core::Callback<void()>;
    using FactoryDone = Core::Callback<void(Core::Shared<IAssetFactory> factory)>;
    using BundleFailed = Core::Callback<void(Core::Shared<BundleLibItem> bundleLibItem)>;
    using ShaderDone = Core::Callback<void(Core::Shared<BundleDataAsset> shader)>;

    static constexpr std::int32_t AUDIO_SHARED_BUNDLE_ID = 1;
    static constexpr std::int32_t FONTS_EU_BUNDLE_ID = 2;
    static constexpr std::int32_t MAIN_M3_BUNDLE_ID = 3;
    static constexpr std::int32_t MAIN_UI_BUNDLE_ID = 4;
    static constexpr std::int32_t ARTDES_SHARED_BUNDLE_ID = 5;
    static constexpr std::int32_t FONTS_CH_BUNDLE_ID = 0;
    static constexpr std::int32_t FONTS_JP_BUNDLE_ID = 603;
    static constexpr std::int32_t FONTS_KR_BUNDLE_ID = 604;
    static constexpr std::int32_t HIDEABLE_BOXES_CONFIG_BUNDLE_ID = 0;
    static constexpr std::int32_t DECOR_ICON_BUNDLE_ID = 0;
    static constexpr std::int32_t SIMPLE_SPECIAL_OFFER_BUNDLE_ID = 0;

    /// Download states of AssetsForDownload.
    static constexpr int STATE_WAITING = 0;
    static constexpr int STATE_DOWNLOADED = 1;
    static constexpr int STATE_FAILED = -1;

    static constexpr const char* AUDIO_DATABASE_NAME = "SharedAudioDatabase";
    static constexpr const char* MYRIAD_PRO_FONT_NAME = "MyriadPro-Regular SDF";
    static constexpr const char* POETSEN_ONE_FONT_NAME = "Poetsen_One";

    /// Makes the controller and makes it the Instance (of both classes).
    static Core::Shared<GameAssetsController> Create();
    GameAssetsController();
    static Core::Ref<GameAssetsController> Instance();

    // The fixed bundle records of the current content library, or none.
    static Core::Shared<BundleLibItem> AUDIO_SHARED_BUNDLE();
    static Core::Shared<BundleLibItem> FONTS_EU_BUNDLE();
    static Core::Shared<BundleLibItem> MAIN_M3_BUNDLE();
    static Core::Shared<BundleLibItem> MAIN_UI_BUNDLE();
    static Core::Shared<BundleLibItem> ARTDES_SHARED_BUNDLE();
    static Core::Shared<BundleLibItem> FONTS_CH_BUNDLE();
    static Core::Shared<BundleLibItem> FONTS_JP_BUNDLE();
    static Core::Shared<BundleLibItem> FONTS_KR_BUNDLE();
    static Core::Shared<BundleLibItem> HIDEABLE_BOXES_CONFIG_BUNDLE();
    static Core::Shared<BundleLibItem> DECOR_ICON_BUNDLE();

    const Core::Shared<IAssetFactory>& MainUi() const { return _mainUi; }
    const Core::Shared<IAssetFactory>& MainM3() const { return _mainM3; }
    const Core::Shared<IAssetFactory>& AudioShared() const { return _audioShared; }
    const Core::Shared<IAssetFactory>& FontEu() const { return _fontEu; }
    const Core::Shared<IAssetFactory>& FontCh() const { return _fontCh; }
    const Core::Shared<IAssetFactory>& FontJp() const { return _fontJp; }
    const Core::Shared<IAssetFactory>& FontKr() const { return _fontKr; }
    const Core::Shared<IAssetFactory>& HideableBoxesQuestsConfig() const { return _hideableBoxesQuestsConfig; }
    const Core::Shared<IAssetFactory>& ArtdesShared() const { return _artdesShared; }
    const Core::Shared<Stage::Font>& MyriadProFont() const { return _myriadProFont; }
    const Core::Shared<Stage::Font>& PoetsenOneFont() const { return _poetsenOneFont; }

    /// Bundle record id -> download state, in the order the ids were marked.
    Core::InsertionMap<std::int32_t, int>& AssetsForDownload() { return _assetsForDownload; }

    /// Disposes every factory and opens the main UI, audio and font bundles again.
    Core::Shared<Core::Process> CreateReloadProcess();
    void InitFactories(Done onDone);
    void PreloadMainUi(Done onDone);
    void PreloadAudio(Done onDone);
    void PreloadEuFonts(Done onDone);
    void PreloadMainUiAssets(Core::Shared<IAssetFactory> factory, Done onDone);
    void PreloadAudioAssets(Core::Shared<IAssetFactory> factory, Done onDone);
    void PreloadFonts(Core::Shared<IAssetFactory> factory, Done onDone);
    void PreloadMainM3Assets(Core::Shared<IAssetFactory> factory, Done onDone);
    void PreloadAllMainUiAssets(Done onDone);
    void PreloadAllMainUiAtlases(Done onDone);
    void PreloadSharedAudiobase(Done onDone);
    void PreloadMainM3(Done onDone);
    void ActualizeFontFallbacks(Done onDone);
    /// The font bundle of "ch", "jp" or "kr"; the callback gets none (once) when the locale has
    /// no such bundle record.
    void InitAsianFontBundle(const std::string& locale, FactoryDone callback);
    void InitArtdesSharedFactory(Done onDone);
    void InitHideableBoxesConfigBundle(Done onDone);
    void GetShaderAsync(const std::string& shaderName, ShaderDone callback);
    Core::Shared<Stage::Sprite> GetUiBoostSprite(std::int32_t boostId, bool nullResultAllowed);
    /// The boost's icon in the hud atlas, where the level's boost buttons find their face and
    /// badges too; none for an unknown boost.
    Core::Shared<Stage::Sprite> GetHudBoostSprite(std::int32_t boostId, bool nullResultAllowed);
    Core::Shared<Stage::Sprite> GetGoldenTilesEventBoostSprite(std::int32_t boostId, bool nullResultAllowed);

    /// Opens a bundle and keeps it in the controller; the completion runs once the bundle is
    /// ready, the failure callback when it fails.
    void DownloadAsset(const Core::Shared<BundleLibItem>& bundleLibItem, BundleFailed onFail, Done onDone);
    /// An unstarted serial process of the downloads a quest needs.
    Core::Shared<Core::Process> PreloadAssetsForQuest(const Core::Shared<QuestLibItem>& quest, BundleFailed onFail);
    /// Marks the bundles that need a download (state 0); entries already present keep their state.
    Core::InsertionMap<std::int32_t, int>& GetAssetsForUpdate(int chapterCount);
    int GetDownloadedBundlesCount() const;
    void Dispose();

protected:
    Core::Shared<Core::Process> PerformCreateInitProcess() override;

private:
    enum class FixedKind { MainUi, Audio, EuFonts };
    void PreloadFixed(FixedKind kind, Done onDone);
    void FollowUp(FixedKind kind, Core::Shared<IAssetFactory> factory, Done onDone);
    void WaitReadyOrAlert(const Core::Shared<IAssetFactory>& factory, Done onReady, Done retry);
    /// Opens a record's bundle into one factory property; a failure opens the alert, whose
    /// closing runs `retry`.
    void OpenIntoProperty(const Core::Shared<BundleLibItem>& record, Core::Shared<IAssetFactory>& property, Done onDone,
                          Done retry);
    void OpenAlertThen(Done retry);
    void FallBackToShipped(std::int32_t bundleId, FixedKind kind, Done onDone);
    void LoadLocaleFont(const std::string& locale, Done onDone);
    void CollectForUpdate(std::vector<Core::Shared<BundleLibItem>>& list, int chapterCount);

    Core::Shared<IAssetFactory> _mainUi;
    Core::Shared<IAssetFactory> _mainM3;
    Core::Shared<IAssetFactory> _audioShared;
    Core::Shared<IAssetFactory> _fontEu;
    Core::Shared<IAssetFactory> _fontCh;
    Core::Shared<IAssetFactory> _fontJp;
    Core::Shared<IAssetFactory> _fontKr;
    Core::Shared<IAssetFactory> _hideableBoxesQuestsConfig;
    Core::InsertionMap<std::int32_t, int> _assetsForDownload;
    Core::Shared<Stage::Font> _myriadProFont;
    Core::Shared<Stage::Font> _poetsenOneFont;
    Core::Shared<IAssetFactory> _artdesShared;
};

}  // namespace Quorlin::Game
