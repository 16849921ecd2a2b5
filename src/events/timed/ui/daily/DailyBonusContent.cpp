/*
 * Looks up texts, sprites and decor pictures for the daily-bonus windows through the global
 * libraries. The lookups test the links they depend on and answer with an empty value when one is
 * missing, so callers need no checks of their own on the libraries. Texts and main UI sprites are
 * returned directly, while decor pictures arrive through a callback.
 */
#include "events/timed/ui/daily/DailyBonusContent.h"

#include "library/core/LocaleLibrary.h"
#include "library/records/decor/DecorLibItem.h"
#include "library/records/decor/DecorLibrary.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "net/assets/GameAssetsController.h"
#include "net/assets/factories/IAssetFactory.h"

namespace Quorlin::Game::DailyBonusContent {

// Returns a reference, so the fallback is a static object that outlives the call. Otherwise the
// reference leads into the current locale's data.
const Texts& DailyTexts() {
    static const Texts none;
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale()->windows.dailyBonus : none;
}

const std::string& InfiniteLivesTitle() {
    static const std::string none;
    auto library = LocaleLibrary::Instance();
    return library && library->Locale() ? library->Locale()->windows.lives.unlimitedTitle : none;
}

Core::Shared<Stage::Sprite> MainUiSprite(const std::string& name) {
    auto assets = GameAssetsController::Instance();
    // The conditional yields a temporary here, and binding it to a const reference keeps it alive
    // until the function ends.
    const auto& mainUi = assets ? assets->MainUi() : Core::Shared<IAssetFactory>();
    return mainUi ? mainUi->GetSprite(name, true) : Core::Shared<Stage::Sprite>();
}

void RequestDecorSprite(int decorSkinId, SceneDecorSpriteType kind, SpriteCallback onLoaded) {
    auto skins = DecorSkinLibrary::Instance();
    auto skin = skins ? skins->GetItem(decorSkinId) : Core::Shared<DecorSkinLibItem>();
    auto decors = DecorLibrary::Instance();
    // A decor is looked up just when the skin was found, so past the check below both pointers are
    // set.
    auto decor = decors && skin ? decors->GetItem(skin->decorId) : Core::Shared<DecorLibItem>();
    if (!decor) {
        // This answer comes before the function returns, so the caller must be ready for its
        // callback by the time it makes the request.
        onLoaded({});
        return;
    }
    decor->GetSpriteForPreview(skin->systemId, kind, std::move(onLoaded), true);
}

}  // namespace Quorlin::Game::DailyBonusContent
