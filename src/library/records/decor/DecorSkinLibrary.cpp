/*
 * Finds the variants of a decor object, filters them by ownership, payment or default mark, and
 * resolves their bundles. The filtered lists all start from `EnumerateItemsForDecor`, so they
 * share its rule that the decor record must exist. Ownership has two routes: the owned list asks
 * each skin, while `IsUserHasSkin` reads the saved states itself.
 */
#include "library/records/decor/DecorSkinLibrary.h"

#include "base/text/Utf8.h"
#include "framework/Debug.h"
#include "library/core/BundleLibrary.h"
#include "library/records/RecordPorts.h"
#include "library/records/decor/DecorLibItem.h"

namespace Quorlin::Game {

DecorSkinLibrary::DecorSkinLibrary() : BaseItemListLibrary("decorSkins", false) {}

Core::Shared<DecorSkinLibItem> DecorSkinLibrary::GetItem(int decorId, const std::string& state) const {
    for (const auto& skin : EnumerateItems()) {
        // Skipped so that an empty `state` cannot match a variant that has no state name.
        if (skin->systemId.empty()) continue;
        auto decor = skin->Decor();
        // The scan stops at the first match, so of two variants whose states differ only in letter
        // case, "Red" and "red", the earlier in library order is returned.
        if (decor && decor->id == decorId && Core::Utf8::ToLower(skin->systemId) == Core::Utf8::ToLower(state))
            return skin;
    }
    return {};
}

std::vector<Core::Shared<DecorSkinLibItem>> DecorSkinLibrary::EnumerateItemsForDecor(int decorId) const {
    std::vector<Core::Shared<DecorSkinLibItem>> found;
    for (const auto& skin : EnumerateItems())
        if (skin->Decor() && skin->decorId == decorId) found.push_back(skin);
    return found;
}

std::vector<Core::Shared<DecorSkinLibItem>> DecorSkinLibrary::EnumerateOwnedItemsForDecor(int decorId) const {
    std::vector<Core::Shared<DecorSkinLibItem>> found;
    for (const auto& skin : EnumerateItemsForDecor(decorId))
        if (skin->IsOwned()) found.push_back(skin);
    return found;
}

std::vector<Core::Shared<DecorSkinLibItem>> DecorSkinLibrary::EnumerateAvailablePaidSkinsForDecor(int decorId) const {
    std::vector<Core::Shared<DecorSkinLibItem>> found;
    for (const auto& skin : EnumerateItemsForDecor(decorId))
        if (skin->IsAvailablePaid()) found.push_back(skin);
    return found;
}

std::vector<Core::Shared<DecorSkinLibItem>> DecorSkinLibrary::EnumerateDefaultSkinsForDecor(int decorId) const {
    std::vector<Core::Shared<DecorSkinLibItem>> found;
    for (const auto& skin : EnumerateItemsForDecor(decorId))
        if (skin->defaultDecor) found.push_back(skin);
    return found;
}

// Static, so callers need no library pointer. An absent skin library is treated and logged like a
// missing variant, whereas a missing bundle record or bundle library gives absent without a log
// line here.
Core::Shared<BundleLibItem> DecorSkinLibrary::FindBundleById(int decorId, const std::string& state) {
    auto library = Instance();
    auto skin = library ? library->GetItem(decorId, state) : Core::Shared<DecorSkinLibItem>();
    if (!skin) {
        Core::Debug::LogErrorFormat("Для декора id={0} нет скина {1}", decorId, state);
        return {};
    }
    auto bundles = BundleLibrary::Instance();
    return bundles ? bundles->GetItem(skin->bundleId) : Core::Shared<BundleLibItem>();
}

bool DecorSkinLibrary::IsUserHasSkin(int decorSkinId) {
    auto skin = GetItem(decorSkinId);
    if (!skin) {
        Core::Debug::LogErrorFormat("Decor skin id is null {0}", decorSkinId);
        return true;
    }
    auto decor = skin->Decor();
    auto* player = RecordPorts::Player();
    // Ownership is stored under the decor's scene path, so without the decor or the player there
    // is nothing to look up.
    if (!decor || !player) return false;
    auto saved = player->SavedDecorSkins(decor->scenePath);
    // No saved list for this decor means the variant is not held.
    if (!saved) return false;
    // States are compared ignoring letter case: a saved "Blue" matches a variant whose `systemId`
    // is "blue".
    for (const auto& state : *saved)
        if (Core::Utf8::ToLower(state) == Core::Utf8::ToLower(skin->systemId)) return true;
    return false;
}

}  // namespace Quorlin::Game
