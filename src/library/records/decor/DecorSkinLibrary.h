#pragma once

#include <string>
#include <vector>

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/decor/DecorSkinLibItem.h"

namespace Quorlin::Game {

class BundleLibItem;

/// The decor variants, looked up by decor and state.
class DecorSkinLibrary : public BaseItemListLibrary<DecorSkinLibrary, DecorSkinLibItem> {
public:
    DecorSkinLibrary();

    /// The first variant of the decor whose state equals `state` ignoring letter case.
    Core::Shared<DecorSkinLibItem> GetItem(int decorId, const std::string& state) const;
    using BaseItemListLibrary::GetItem;

    std::vector<Core::Shared<DecorSkinLibItem>> EnumerateItemsForDecor(int decorId) const;
    std::vector<Core::Shared<DecorSkinLibItem>> EnumerateOwnedItemsForDecor(int decorId) const;
    std::vector<Core::Shared<DecorSkinLibItem>> EnumerateAvailablePaidSkinsForDecor(int decorId) const;
    std::vector<Core::Shared<DecorSkinLibItem>> EnumerateDefaultSkinsForDecor(int decorId) const;

    /// The bundle of the decor's variant; logs "Для декора id={0} нет скина {1}" when the
    /// variant is missing.
    static Core::Shared<BundleLibItem> FindBundleById(int decorId, const std::string& state);
    /// Whether the save lists the variant for its decor; true, after an error line, for an
    /// unknown skin id.
    bool IsUserHasSkin(int decorSkinId);

protected:
    bool SupportsValidation() const override { return true; }
};

}  // namespace Quorlin::Game
