/*
 * Turns a language entry into a chain that ends in a soft restart. Load wires a click only when
 * the entry is not the current language; the click checks the connection, queues one step per
 * fallback font of the main font and applies the language last. The font steps can finish later,
 * so Load must have set the language and the callback before a click. The fonts come from the
 * shared assets controller and are not owned by the button.
 */
#include "shell/widgets/LanguageButton.h"

#include "framework/Debug.h"
#include "framework/online/InternetChecker.h"
#include "framework/process/SerialProcess.h"
#include "library/core/ControlClient.h"
#include "library/core/ControlLibrary.h"
#include "net/assets/FontFallbacks.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"
#include "player/Player.h"
#include "player/SettingsController.h"
#include "shell/screens/ScreenManager.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/text/Font.h"
#include "ui/widgets/buttons/DummyButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(LanguageButton);

namespace {
/// The font bundle that holds a fallback font of that name, or none.
Core::Shared<IAssetFactory> FontFactoryOf(const GameAssetsController& assets, const std::string& name) {
    // Only these three names have a bundle of their own; another name gives null, which
    // ReleaseFallbackFont reports and then passes over.
    if (name == "ch") return assets.FontCh();
    if (name == "jp") return assets.FontJp();
    if (name == "kr") return assets.FontKr();
    return nullptr;
}

/// The name the control record's `languages` give the code; the code itself, with an error
/// report, when it has no entry.
std::string LanguageName(const std::string& code) {
    // A missing control library or client record ends in the same error report as a missing key,
    // so the button still gets a readable label.
    auto control = ControlLibrary::Instance();
    if (control && control->Client())
        for (const auto& language : control->Client()->languages)
            if (language.key == code) return language.value;
    Core::Debug::LogError("Settings 'client.language' with key '" + code + "' not find.");
    return code;
}

// Gives an empty string while there is no player or no settings, so an entry with a non-empty code
// then counts as not chosen and stays clickable.
std::string CurrentLocale() {
    auto player = Player::Instance();
    auto settings = player ? player->Settings() : Core::Ref<SettingsController>();
    return settings ? settings->Locale() : std::string();
}
}  // namespace

void LanguageButton::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    REQUIRED(fields, _language, _button, _image);
    FIELDS(fields, _choosenSprite, _notChoosenSprite);
    Stage::MarkAsset(fields, "choosenSprite", Stage::AssetKind::Sprite);
    Stage::MarkAsset(fields, "notChoosenSprite", Stage::AssetKind::Sprite);
}

void LanguageButton::Load(const std::string& lang, Core::Callback<void()> callback) {
    _lang = lang;
    _callback = std::move(callback);
    _language->SetText(LanguageName(lang));
    // Dropping the listener first keeps repeated loads from stacking clicks, and leaves the entry
    // of the current language without one.
    _button->RemoveClickListener(this, &LanguageButton::OnClick);
    if (CurrentLocale() == lang) {
        _image->SetSprite(_choosenSprite);
        return;
    }
    _image->SetSprite(_notChoosenSprite);
    _button->AddClickListener(this, &LanguageButton::OnClick);
}

void LanguageButton::OnClick(Core::Ref<BaseButton>) {
    // The check comes before a font is touched: an offline click changes nothing and the listener
    // stays for another try.
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        GameWindowManager::OpenInternetAlertWindow(nullptr, false);
        return;
    }
    ReleaseFallbackFonts();
}

void LanguageButton::ReleaseFallbackFonts() {
    auto assets = GameAssetsController::Instance();
    const auto& font = assets ? assets->MyriadProFont() : nullptr;
    const auto fallbacks = FontFallbacks::Of(font);
    if (!font || fallbacks.empty()) {
        ApplyLanguage();
        return;
    }
    // One step per fallback, each with its font name. With the fallbacks CurrencySign, jp and kr,
    // the first step finishes at once, the other two go through their factories, and then
    // ApplyLanguage runs.
    auto process = Core::MakeShared<Core::SerialProcess>();
    for (const auto& fallback : fallbacks) {
        if (!fallback) continue;
        process->AddAsyncAction(
            Core::Callback<void(std::string, Core::ProcessDone)>(this, &LanguageButton::ReleaseFallbackFont),
            fallback->Name());
    }
    process->Execute(Core::Callback<void()>(this, &LanguageButton::ApplyLanguage));
}

// Each path has to call onDone, since the serial process waits for it before going on; a path
// without it would leave the language unapplied. That is why a missing factory logs an error and
// still finishes.
void LanguageButton::ReleaseFallbackFont(const std::string& name, Core::Callback<void()> onDone) {
    if (name == CURRENCY_SIGN_FONT) {
        onDone();
        return;
    }
    Core::Debug::Log("Unload font : " + name);
    auto assets = GameAssetsController::Instance();
    auto factory = assets ? FontFactoryOf(*assets, name) : nullptr;
    if (!factory) {
        Core::Debug::LogError("Can't unload font with locale :" + name);
        onDone();
        return;
    }
    factory->GetAssetAsync(AssetKind::FontAsset, name,
                           IAssetFactory::AssetDone(this,
                                                    [name, onDone](Core::Shared<Core::Object>) {
                                                        // The controller is looked up again because this may
                                                        // run after the outer call has returned. The name is
                                                        // taken off both main fonts, so neither keeps the
                                                        // fallback in its list.
                                                        if (auto assets = GameAssetsController::Instance()) {
                                                            FontFallbacks::Remove(assets->MyriadProFont(), name);
                                                            FontFallbacks::Remove(assets->PoetsenOneFont(), name);
                                                        }
                                                        onDone();
                                                    }),
                           true);
}

void LanguageButton::ApplyLanguage() {
    // The listener goes first so that another click cannot start the chain again during the
    // restart. The locale is stored before the restart is requested, so the restart finds the new
    // one.
    _button->RemoveClickListener(this, &LanguageButton::OnClick);
    _callback();
    if (auto player = Player::Instance())
        if (auto settings = player->Settings()) settings->SetLocale(_lang);
    if (auto screens = ScreenManager::Instance()) screens->DoSoftRestart(true, false);
}

}  // namespace Quorlin::Game
