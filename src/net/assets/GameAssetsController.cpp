/*
 * Opens the bundles the game needs from the start, keeps their factories in properties and serves
 * sprites, shaders and downloads through them. Start and reload both go through InitFactories,
 * whose opening steps reach PreloadFixed: it picks a cached, shipped or web factory, and FollowUp
 * stores a newly opened one and does the work of its kind. Steps answer through completion
 * callbacks; a fixed bundle that fails to open holds its completion back, shows the alert and runs
 * the step again once that is closed. Level art and shared art are opened by calls of their own,
 * and shaders can be had only after the latter.
 */
#include "net/assets/GameAssetsController.h"

#include <array>

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "framework/Debug.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioDatabase.h"
#include "framework/process/ConditionalProcess.h"
#include "framework/process/ParallelProcess.h"
#include "framework/process/SerialProcess.h"
#include "library/LibraryPorts.h"
#include "library/core/BundleLibItem.h"
#include "library/core/BundleLibrary.h"
#include "net/assets/AssetsPorts.h"
#include "net/assets/FontFallbacks.h"
#include "net/assets/factories/AssetFactory.h"
#include "net/assets/factories/BundleDataAsset.h"
#include "net/assets/platform/AssetsHelper.h"
#include "stage/render/textures/Sprite.h"
#include "stage/text/Font.h"

namespace Quorlin::Game {
namespace {

using Done = GameAssetsController::Done;

// Gives none while there is no content library, so callers must check the record before they use
// it.
Core::Shared<BundleLibItem> BundleOf(std::int32_t id) {
    auto library = BundleLibrary::Instance();
    return library ? library->GetItem(id) : Core::Shared<BundleLibItem>();
}

/// Lets a step answer once, whichever of its outcomes comes first.
class Once {
public:
    bool First() {
        if (*_answered) return false;
        *_answered = true;
        return true;
    }

private:
    // Shared between copies: the ready and the error handler each capture their own Once, and both
    // must see the same flag. A plain bool would let each of them answer.
    std::shared_ptr<bool> _answered = std::make_shared<bool>(false);
};

}  // namespace

Core::Shared<GameAssetsController> GameAssetsController::Create() {
    auto controller = Core::MakeShared<GameAssetsController>();
    SetInstance(controller);
    return controller;
}

GameAssetsController::GameAssetsController() = default;

// The instance is kept by the base class and only cast here, so Create has to run before this is
// of use.
Core::Ref<GameAssetsController> GameAssetsController::Instance() {
    return Core::RefCast<GameAssetsController>(AssetsController::Instance());
}

// The records are looked up on each call and not kept, so they follow the content library that is
// current at that moment.
Core::Shared<BundleLibItem> GameAssetsController::AUDIO_SHARED_BUNDLE() { return BundleOf(AUDIO_SHARED_BUNDLE_ID); }
Core::Shared<BundleLibItem> GameAssetsController::FONTS_EU_BUNDLE() { return BundleOf(FONTS_EU_BUNDLE_ID); }
Core::Shared<BundleLibItem> GameAssetsController::MAIN_M3_BUNDLE() { return BundleOf(MAIN_M3_BUNDLE_ID); }
Core::Shared<BundleLibItem> GameAssetsController::MAIN_UI_BUNDLE() { return BundleOf(MAIN_UI_BUNDLE_ID); }
Core::Shared<BundleLibItem> GameAssetsController::ARTDES_SHARED_BUNDLE() { return BundleOf(ARTDES_SHARED_BUNDLE_ID); }
Core::Shared<BundleLibItem> GameAssetsController::FONTS_CH_BUNDLE() { return BundleOf(FONTS_CH_BUNDLE_ID); }
Core::Shared<BundleLibItem> GameAssetsController::FONTS_JP_BUNDLE() { return BundleOf(FONTS_JP_BUNDLE_ID); }
Core::Shared<BundleLibItem> GameAssetsController::FONTS_KR_BUNDLE() { return BundleOf(FONTS_KR_BUNDLE_ID); }
Core::Shared<BundleLibItem> GameAssetsController::HIDEABLE_BOXES_CONFIG_BUNDLE() {
    return BundleOf(HIDEABLE_BOXES_CONFIG_BUNDLE_ID);
}
Core::Shared<BundleLibItem> GameAssetsController::DECOR_ICON_BUNDLE() { return BundleOf(DECOR_ICON_BUNDLE_ID); }

Core::Shared<Core::Process> GameAssetsController::PerformCreateInitProcess() {
    auto process = Core::MakeShared<Core::ParallelProcess>(true, "GameAssetsController.PerformCreateInitProcess");
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &GameAssetsController::InitFactories))
        ->SetDebugTag("InitFactories");
    return process;
}

Core::Shared<Core::Process> GameAssetsController::CreateReloadProcess() {
    auto process = Core::MakeShared<Core::SerialProcess>(false, "");
    // The clean-up has to come before InitFactories in this serial process: PreloadFixed looks in
    // the factory cache first and would otherwise take an old factory and finish without opening
    // anything.
    process->AddSyncAction(Core::Callback<void()>(this, [this] {
        CleanUp();
        // Every fixed factory was disposed with the rest: none of them may be handed out until
        // its step opens the bundle again.
        _fontEu.Reset();
        _mainUi.Reset();
        _audioShared.Reset();
        _mainM3.Reset();
        _artdesShared.Reset();
        _fontCh.Reset();
        _fontJp.Reset();
        _fontKr.Reset();
        _hideableBoxesQuestsConfig.Reset();
    }));
    process->AddAsyncAction(Core::Callback<void(Core::ProcessDone)>(this, &GameAssetsController::InitFactories));
    return process;
}

// Runs the start-up steps as a graph. Fonts and audio have no requirements, the main UI waits for
// the fonts, and the atlases wait for all three; onDone runs when the graph is through.
void GameAssetsController::InitFactories(Done onDone) {
    using Action = Core::Callback<void(Core::ProcessDone)>;
    auto graph = Core::MakeShared<Core::ConditionalProcess>(true, "GameAssetsController.InitFactories");
    auto font = graph->AddAsyncAction(Action(this, &GameAssetsController::PreloadEuFonts));
    font->SetDebugTag("fontItem");
    auto mainUi = graph->AddAsyncAction(Action(this, &GameAssetsController::PreloadMainUi));
    mainUi->SetDebugTag("mainUiItem").AddRequirements(font);
    auto audio = graph->AddAsyncAction(Action(this, &GameAssetsController::PreloadAudio));
    audio->SetDebugTag("audioItem");
    auto preloadAll = graph->AddAsyncAction(Action(this, &GameAssetsController::PreloadAllMainUiAtlases));
    // The atlas step reads _mainUi, which the main UI step fills. Without that requirement it
    // could find the property empty and finish with nothing preloaded.
    preloadAll->SetDebugTag("mainUiPreloadAllItem").AddRequirements(font, mainUi, audio);
    graph->Execute(std::move(onDone));
}

void GameAssetsController::PreloadMainUi(Done onDone) { PreloadFixed(FixedKind::MainUi, std::move(onDone)); }
void GameAssetsController::PreloadAudio(Done onDone) { PreloadFixed(FixedKind::Audio, std::move(onDone)); }
void GameAssetsController::PreloadEuFonts(Done onDone) { PreloadFixed(FixedKind::EuFonts, std::move(onDone)); }

namespace {

// The order of the ids must match FixedKind, whose value is the index: Audio is 1 and gives
// AUDIO_SHARED_BUNDLE_ID. A new kind needs its id at the same position, and a case in FollowUp.
std::int32_t FixedIdOf(int kind) {
    static constexpr std::int32_t ids[] = {GameAssetsController::MAIN_UI_BUNDLE_ID,
                                           GameAssetsController::AUDIO_SHARED_BUNDLE_ID,
                                           GameAssetsController::FONTS_EU_BUNDLE_ID};
    return ids[kind];
}

}  // namespace

// Finds a source for a fixed bundle in a set order: the cached factory, the shipped file the
// record names, the web, and last the shipped file known for the bundle id. It is also the retry
// entry, so it looks everything up again on each run.
void GameAssetsController::PreloadFixed(FixedKind kind, Done onDone) {
    auto id = FixedIdOf(static_cast<int>(kind));
    auto record = BundleOf(id);
    if (!record) {
        Core::Debug::LogError(fmt::format("bundle record {} is missing from the content library", id));
        // Without a record there is no path to load from, but the shipped files can still be
        // searched by id.
        FallBackToShipped(id, kind, std::move(onDone));
        return;
    }
    if (auto existing = TryGetFactoryInCache(record)) {
        if (!existing->BundleIsError()) {
            onDone();
            return;
        }
        // A factory that failed and is being retried: the step waits for its outcome.
        WaitReadyOrAlert(existing, onDone, Done(this, [this, kind, onDone] { PreloadFixed(kind, onDone); }));
        return;
    }
    const auto& path = record->bundleFile().binary;
    // A record may itself point at a shipped file, and then no web request is made.
    if (AssetsHelper::CheckUrlInStreamingAssets(path)) {
        FollowUp(kind, GetLocalAssetFactory(path, true), std::move(onDone));
        return;
    }
    auto web = GetWebAssetFactory(record, true);
    // One flag for both handlers below, so that the step either follows up or falls back, but
    // never both.
    Once once;
    // FollowUp puts its own ready handler on this factory, which is ready by now. The step
    // therefore relies on HandleOnBundleReady also answering for a bundle that is already open.
    web->HandleOnBundleReady(Done(this, [this, kind, web, onDone, once]() mutable {
        if (once.First()) FollowUp(kind, web, onDone);
    }));
    // A failed download is not shown to the player yet: the shipped files get their turn first.
    web->HandleOnBundleError(Done(this, [this, id, kind, onDone, once]() mutable {
        if (once.First()) FallBackToShipped(id, kind, onDone);
    }));
}

// Last source for a fixed bundle. The lookup must both succeed and give a file name; a success
// with an empty name counts as not found.
void GameAssetsController::FallBackToShipped(std::int32_t bundleId, FixedKind kind, Done onDone) {
    std::string fileName;
    if (AssetsHelper::TryGetUrlInStreamingAssets(bundleId, false, false, fileName) && !fileName.empty()) {
        FollowUp(kind, GetLocalAssetFactory(fileName, true), std::move(onDone));
        return;
    }
    // Neither the web nor the shipped files have it: the player is told, and closing the alert
    // tries the step again.
    Core::Debug::LogError(
        fmt::format("bundle id {} can neither be downloaded nor found among the shipped files", bundleId));
    OpenAlertThen(Done(this, [this, kind, onDone] { PreloadFixed(kind, onDone); }));
}

// Sends the opened factory to the method that stores it and does the rest for its kind. From here
// on that method owns the duty to call onDone.
void GameAssetsController::FollowUp(FixedKind kind, Core::Shared<IAssetFactory> factory, Done onDone) {
    switch (kind) {
        case FixedKind::MainUi:
            PreloadMainUiAssets(std::move(factory), std::move(onDone));
            return;
        case FixedKind::Audio:
            PreloadAudioAssets(std::move(factory), std::move(onDone));
            return;
        case FixedKind::EuFonts:
            PreloadFonts(std::move(factory), std::move(onDone));
            return;
    }
}

// Ties one step to the outcome of a bundle: ready runs onReady, an error opens the alert and its
// closing runs retry. The completion must be carried inside retry as well, or a step that fails
// once would never be answered.
void GameAssetsController::WaitReadyOrAlert(const Core::Shared<IAssetFactory>& factory, Done onReady, Done retry) {
    Once once;
    factory->HandleOnBundleReady(Done(this, [onReady, once]() mutable {
        if (once.First()) onReady();
    }));
    factory->HandleOnBundleError(Done(this, [this, retry, once]() mutable {
        if (once.First()) OpenAlertThen(retry);
    }));
}

void GameAssetsController::OpenAlertThen(Done retry) { AssetsPorts::Get().OpenAlert(std::move(retry), true); }

void GameAssetsController::PreloadMainUiAssets(Core::Shared<IAssetFactory> factory, Done onDone) {
    // Stored before the bundle is ready, so MainUi() can return a factory that is still opening.
    // Only the completion tells that it can be used.
    _mainUi = factory;
    WaitReadyOrAlert(factory, onDone, Done(this, [this, onDone] { PreloadMainUi(onDone); }));
}

void GameAssetsController::PreloadAudioAssets(Core::Shared<IAssetFactory> factory, Done onDone) {
    _audioShared = factory;
    // Ready is not the end of this step: the shared database is registered first, and
    // PreloadSharedAudiobase then calls onDone.
    WaitReadyOrAlert(factory, Done(this, [this, onDone] { PreloadSharedAudiobase(onDone); }),
                     Done(this, [this, onDone] { PreloadAudio(onDone); }));
}

void GameAssetsController::PreloadFonts(Core::Shared<IAssetFactory> factory, Done onDone) {
    _fontEu = factory;
    // The completion goes on to ActualizeFontFallbacks, so the font step ends only after the main
    // fonts, and an Asian one if the locale has it, have been asked for and answered.
    WaitReadyOrAlert(factory, Done(this, [this, onDone] { ActualizeFontFallbacks(onDone); }),
                     Done(this, [this, onDone] { PreloadEuFonts(onDone); }));
}

void GameAssetsController::PreloadMainM3Assets(Core::Shared<IAssetFactory> factory, Done onDone) {
    _mainM3 = factory;
    // The step ends when the atlases are loaded, not when the bundle opens. After a failure the
    // retry starts at PreloadMainM3, which chooses the source anew.
    WaitReadyOrAlert(factory, Done(this, [factory, onDone] { factory->PreloadAllAtlases(onDone); }),
                     Done(this, [this, onDone] { PreloadMainM3(onDone); }));
}

void GameAssetsController::PreloadAllMainUiAssets(Done onDone) {
    // With no main UI bundle there is nothing to preload, and the caller is answered at once so
    // that its process goes on.
    if (!_mainUi) {
        onDone();
        return;
    }
    _mainUi->PreloadAllAssets(std::move(onDone));
}

void GameAssetsController::PreloadAllMainUiAtlases(Done onDone) {
    if (!_mainUi) {
        onDone();
        return;
    }
    _mainUi->PreloadAllAtlases(std::move(onDone));
}

void GameAssetsController::PreloadSharedAudiobase(Done onDone) {
    // A reference of its own, held by the callback below, keeps the factory alive until the answer
    // even if a reload empties _audioShared meanwhile.
    auto factory = _audioShared;
    if (!factory) {
        onDone();
        return;
    }
    factory->GetScriptableObject(
        AUDIO_DATABASE_NAME, IAssetFactory::TypedDone<BundleDataAsset>(this, [factory, onDone](auto database) {
            // The loaded object only proves that the bundle has a database; the database itself is
            // built from the opened bundle. Only the concrete AssetFactory gives access to that
            // bundle, hence the cast.
            auto* concrete = dynamic_cast<AssetFactory*>(factory.Get());
            if (database && concrete && concrete->OpenedBundle())
                Core::AudioController::AddDatabase(Core::AudioDatabase::FromBundle(*concrete->OpenedBundle()));
            // Called whether or not a database was added: missing sounds do not hold up loading.
            onDone();
        }));
}

// Opens the level art from the cache, the shipped file the record names, the web or the shipped
// file known for its id, in that order. If none of them gives a factory, the step logs it and ends
// with no alert, unlike the fixed bundles.
void GameAssetsController::PreloadMainM3(Done onDone) {
    auto record = MAIN_M3_BUNDLE();
    if (!record) {
        // Thrown inside a loading step nothing would ever answer: the step ends without level art.
        Core::Debug::LogError("MainM3 bundle lib item not found!");
        _mainM3.Reset();
        onDone();
        return;
    }
    Core::Shared<IAssetFactory> factory = TryGetFactoryInCache(record);
    // Taken before the other sources are tried, so it is true only when the cache had nothing. A
    // cached factory ends the step without a second preload of its atlases.
    bool preloadArt = !factory;
    const auto& path = record->bundleFile().binary;
    if (!factory && AssetsHelper::CheckUrlInStreamingAssets(path)) factory = GetLocalAssetFactory(path, true);
    // The common end of all sources. It accepts none, which the web error handler passes, and then
    // tries the shipped files by id before it gives up.
    auto finish = [this, record, preloadArt, onDone](Core::Shared<IAssetFactory> found) {
        if (!found) {
            std::string fileName;
            if (AssetsHelper::TryGetUrlInStreamingAssets(record->id, false, false, fileName) && !fileName.empty())
                found = GetLocalAssetFactory(fileName, true);
        }
        if (!found) {
            Core::Debug::LogError("failed to get MainM3 asset factory!");
            _mainM3.Reset();
            onDone();
            return;
        }
        if (preloadArt)
            PreloadMainM3Assets(found, onDone);
        else
            onDone();
    };
    // A factory from the cache or the shipped files needs no web request and finishes within this
    // call.
    if (factory) {
        finish(factory);
        return;
    }
    auto web = GetWebAssetFactory(record, true);
    Once once;
    web->HandleOnBundleReady(Done(this, [web, finish, once]() mutable {
        if (once.First()) finish(web);
    }));
    // The error does not end the step: passing none makes finish look among the shipped files.
    web->HandleOnBundleError(Done(this, [finish, once]() mutable {
        if (once.First()) finish(nullptr);
    }));
}

// Fetches the two main fonts one after the other, empties their fallback lists and, for "ch", "jp"
// or "kr", appends the locale's font to both. The nesting keeps the order: both fonts must be
// stored before LoadLocaleFont reads them.
void GameAssetsController::ActualizeFontFallbacks(Done onDone) {
    auto fonts = _fontEu;
    if (!fonts) {
        onDone();
        return;
    }
    fonts->GetFontAssetAsync(
        MYRIAD_PRO_FONT_NAME, IAssetFactory::TypedDone<Stage::Font>(this, [this, fonts, onDone](auto myriad) {
            _myriadProFont = myriad;
            // The lists are kept by font name and outlive the font object, and Append does not
            // look for duplicates. Without this, two runs under "jp" would leave the Japanese font
            // in the list twice.
            FontFallbacks::Clear(myriad);
            fonts->GetFontAssetAsync(POETSEN_ONE_FONT_NAME,
                                     IAssetFactory::TypedDone<Stage::Font>(this, [this, onDone](auto poetsen) {
                                         _poetsenOneFont = poetsen;
                                         FontFallbacks::Clear(poetsen);
                                         auto locale = LibraryPorts::Get().Locale();
                                         // Any other locale, such as "en", ends the step here with
                                         // empty fallback lists.
                                         if (locale == "ch" || locale == "jp" || locale == "kr")
                                             LoadLocaleFont(locale, onDone);
                                         else
                                             onDone();
                                     }));
        }));
}

void GameAssetsController::LoadLocaleFont(const std::string& locale, Done onDone) {
    // The property is set in every case, also to none, so FontJp() does not keep an earlier
    // factory when the bundle cannot be had.
    InitAsianFontBundle(locale, FactoryDone(this, [this, locale, onDone](Core::Shared<IAssetFactory> factory) {
                            (locale == "ch" ? _fontCh : locale == "jp" ? _fontJp : _fontKr) = factory;
                            if (!factory) {
                                Core::Debug::LogError("Can't load asset with locale " + locale);
                                onDone();
                                return;
                            }
                            // The font asset inside the bundle is named after the locale itself:
                            // for "kr" the asset asked for is "kr".
                            factory->GetFontAssetAsync(
                                locale,
                                IAssetFactory::TypedDone<Stage::Font>(
                                    this,
                                    [this, locale, onDone](auto font) {
                                        if (font) {
                                            // Both main fonts get the same face. A main font that
                                            // could not be loaded is empty here, and Append then
                                            // does nothing.
                                            FontFallbacks::Append(_myriadProFont, font);
                                            FontFallbacks::Append(_poetsenOneFont, font);
                                        } else {
                                            // A missing font is only logged, and the step still
                                            // completes: text goes on with the main fonts alone.
                                            Core::Debug::LogError("Can't load asset with locale " + locale);
                                        }
                                        onDone();
                                    }),
                                true);
                        }));
}

// Chooses the record by locale and answers with the factory only once its bundle is ready. An
// unknown locale leaves the record empty and so takes the same way out as a missing bundle.
void GameAssetsController::InitAsianFontBundle(const std::string& locale, FactoryDone callback) {
    Core::Shared<BundleLibItem> record;
    if (locale == "ch")
        record = FONTS_CH_BUNDLE();
    else if (locale == "jp")
        record = FONTS_JP_BUNDLE();
    else if (locale == "kr")
        record = FONTS_KR_BUNDLE();
    else
        Core::Debug::LogError("Can't init bundle for locale : " + locale);
    if (!record) {
        // No font bundle for the locale: answered with none, once, so that loading goes on.
        callback(nullptr);
        return;
    }
    auto factory = GetAssetFactory(record, true);
    // On a failure the callback stays unanswered until the alert is closed and a later try
    // succeeds or finds no record.
    WaitReadyOrAlert(factory, Done::Unowned([callback, factory] { callback(factory); }),
                     Done(this, [this, locale, callback] { InitAsianFontBundle(locale, callback); }));
}

// Not part of InitFactories, while a reload empties this property: it has to be called again after
// a reload before GetShaderAsync can serve anything.
void GameAssetsController::InitArtdesSharedFactory(Done onDone) {
    OpenIntoProperty(ARTDES_SHARED_BUNDLE(), _artdesShared, onDone,
                     Done(this, [this, onDone] { InitArtdesSharedFactory(onDone); }));
}

void GameAssetsController::InitHideableBoxesConfigBundle(Done onDone) {
    // The retry calls this method and not OpenIntoProperty, so the record is looked up again in
    // the current library.
    OpenIntoProperty(HIDEABLE_BOXES_CONFIG_BUNDLE(), _hideableBoxesQuestsConfig, onDone,
                     Done(this, [this, onDone] { InitHideableBoxesConfigBundle(onDone); }));
}

// Works on the member itself through the reference, so the factory is visible in its property
// while the bundle is still opening.
void GameAssetsController::OpenIntoProperty(const Core::Shared<BundleLibItem>& record,
                                            Core::Shared<IAssetFactory>& property, Done onDone, Done retry) {
    // A missing record is not worth an alert, as trying again would find the same library: the
    // property is emptied and the caller goes on.
    if (!record) {
        Core::Debug::LogError("bundleLibItem is null");
        property.Reset();
        onDone();
        return;
    }
    property = GetAssetFactory(record, true);
    WaitReadyOrAlert(property, onDone, retry);
}

void GameAssetsController::GetShaderAsync(const std::string& shaderName, ShaderDone callback) {
    // Answers within the call and with none when InitArtdesSharedFactory has not run, so the
    // callback must cope with an empty shader.
    if (!_artdesShared) {
        Core::Debug::LogError("shader '" + shaderName + "' asked before the shared art bundle was opened");
        callback(nullptr);
        return;
    }
    _artdesShared->GetShaderAsync(shaderName, std::move(callback), false);
}

// Boost 7 gives "boost-icon-7.png". The flag decides what a closed main UI bundle means, an empty
// sprite or an exception, and is passed on to the factory for the lookup itself.
Core::Shared<Stage::Sprite> GameAssetsController::GetUiBoostSprite(std::int32_t boostId, bool nullResultAllowed) {
    if (!_mainUi) {
        if (nullResultAllowed) return {};
        throw std::logic_error("main UI bundle is not open");
    }
    return _mainUi->GetSprite(fmt::format("boost-icon-{}.png", boostId), nullResultAllowed);
}

Core::Shared<Stage::Sprite> GameAssetsController::GetHudBoostSprite(std::int32_t boostId, bool nullResultAllowed) {
    // The hud names its boost icons by what they do; the ids are those of the boost actions.
    static constexpr std::array<const char*, 3> kHudBoostIcons{"hud/boost_send", "hud/boost_undo", "hud/boost_shuffle"};
    // The ids start at 1 and the array at 0: boost 2 reads index 1, "hud/boost_undo". 0 and 4 are
    // out of range and must be caught here, before the index is computed.
    const bool known = boostId >= 1 && boostId <= static_cast<std::int32_t>(kHudBoostIcons.size());
    if (!_mainUi || !known) {
        if (nullResultAllowed) return {};
        // The bundle is tested first, so with the main UI closed the message names that, whatever
        // the id was.
        throw std::logic_error(_mainUi ? fmt::format("no hud icon for boost {}", boostId)
                                       : "main UI bundle is not open");
    }
    return _mainUi->GetSprite(kHudBoostIcons[static_cast<std::size_t>(boostId - 1)], nullResultAllowed);
}

// Same rules as GetUiBoostSprite with another name: boost 7 gives "boost-icon-7-golden-tile.png".
Core::Shared<Stage::Sprite> GameAssetsController::GetGoldenTilesEventBoostSprite(std::int32_t boostId,
                                                                                 bool nullResultAllowed) {
    if (!_mainUi) {
        if (nullResultAllowed) return {};
        throw std::logic_error("main UI bundle is not open");
    }
    return _mainUi->GetSprite(fmt::format("boost-icon-{}-golden-tile.png", boostId), nullResultAllowed);
}

void GameAssetsController::DownloadAsset(const Core::Shared<BundleLibItem>& bundleLibItem, BundleFailed onFail,
                                         Done onDone) {
    // Nothing to fetch counts as done, not as failed: a missing record or an empty path runs
    // onDone at once.
    if (!bundleLibItem || bundleLibItem->bundleFile().binary.empty()) {
        onDone();
        return;
    }
    auto factory = GetAssetFactory(bundleLibItem, false);
    factory->HandleOnBundleReady(std::move(onDone));
    // No alert and no retry here: the caller gets the record that failed and decides what to do.
    factory->HandleOnBundleError(Done(this, [onFail, bundleLibItem] { onFail(bundleLibItem); }));
}

// Counts afresh on each call. With the states 1, 0 and -1 in the map the result is 1, since
// waiting and failed bundles are left out.
int GameAssetsController::GetDownloadedBundlesCount() const {
    int count = 0;
    for (const auto& [id, state] : _assetsForDownload)
        if (state == STATE_DOWNLOADED) ++count;
    return count;
}

// Unlike the reload process this does not empty the fixed properties, so their factories must not
// be used afterwards.
void GameAssetsController::Dispose() { CleanUp(); }

}  // namespace Quorlin::Game
