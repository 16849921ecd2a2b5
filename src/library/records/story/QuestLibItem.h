#pragma once

#include <optional>
#include <vector>

#include "base/Callback.h"
#include "library/core/frame/BaseLibItem.h"
#include "library/records/LibLink.h"
#include "library/records/story/QuestRangeLibItem.h"
#include "library/records/story/QuestStep.h"
#include "library/rewards/Price.h"

namespace Quorlin::Stage {
class Sprite;
}

namespace Quorlin::Game {

class BundleLibItem;
class BundleLibrary;
class DecorLibItem;
class DecorLibrary;

/// A quest: its story steps, art bundle, price, and the decor it changes or the character
/// skins it applies.
class QuestLibItem : public BaseLibItem {
public:
    using EQuestType = QuestRangeLibItem::EQuestType;

    std::vector<QuestStep> before;
    std::vector<QuestStep> after;
    int bundle = 0;
    PriceDataList price;
    int decor = 0;
    std::vector<int> makeup;

    const std::vector<int>& DressingNpcSkinIds() const { return makeup; }
    Core::Shared<BundleLibItem> GetBundleLibItem() const;
    Core::Shared<DecorLibItem> DecorItem() const;
    /// The price of `price`, built on first use and kept.
    const Game::Price& GetPrice() const;

    /// `Empty` for a quest without decor, make-up and bundle when allowed; otherwise the type of
    /// the range that holds it in its chapter, `Unknown` outside every chapter.
    EQuestType GetQuestType(bool allowEmpty) const;
    /// Loads the quest's icon from its chapter's bundle; none at once without a factory.
    void LoadSprite(Core::Callback<void(Core::Shared<Stage::Sprite>)> onLoaded) const;

    void PostLoad() override;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, before, after, bundle, price, decor, makeup);
    }

private:
    LibLink<BundleLibrary, BundleLibItem> _bundle;
    LibLink<DecorLibrary, DecorLibItem> _decor;
    mutable std::optional<Game::Price> _price;
};

}  // namespace Quorlin::Game
