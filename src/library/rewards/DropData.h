#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/fields/Fields.h"

namespace Quorlin::Stage {
class Sprite;
}

namespace Quorlin::Game {

/// One reward record as stored in the library and in server answers. Its `id` is the drop kind
/// (the constants of DropItem); a record uses only the list or counter of its kind.
class DropData {
public:
    enum class DropCategory {
        Money = 0,
        Coins = 1,
        Boosts = 2,
        InfLives = 3,
        Decor = 4,
        WardrobeSkins = 5,
        UnlBoosts = 6
    };

    /// A title and picture that stand for a category; nothing makes one yet.
    struct DropCategoryPreview {
        DropCategoryPreview(std::string title, Core::Shared<Stage::Sprite> sprite);
        std::string Title;
        Core::Shared<Stage::Sprite> Sprite;
    };

    struct Currency {
        int currencyID = 0;
        int count = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, currencyID, count); }
    };
    struct Boost {
        int boostID = 0;
        int count = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, boostID, count); }
    };
    struct DecorSkin {
        int decor = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, decor); }
    };
    struct WardrobeSkin {
        int wardrobe = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, wardrobe); }
    };
    struct CurrencyCategory {
        int weight = 0;
        int currencyID = 0;
        int count = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, weight, currencyID, count); }
    };
    struct BoostCategory {
        int weight = 0;
        int boostID = 0;
        int count = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, weight, boostID, count); }
    };
    struct InfLivesCategory {
        int weight = 0;
        int duration = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, weight, duration); }
    };
    struct WardrobeSkinCategory {
        int weight = 0;
        int wardrobeID = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, weight, wardrobeID); }
    };
    struct DecorCategory {
        int weight = 0;
        int decorID = 0;
        void Bind(Core::Fields& fields) { FIELDS(fields, weight, decorID); }
    };

    /// The record's contents. Lists are optional: an absent list is told apart from an empty one.
    struct Data {
        std::optional<std::vector<Currency>> currency;
        std::optional<std::vector<Boost>> boost;
        std::optional<std::vector<Boost>> unlBoost;
        int lives = 0;
        int unlLives = 0;
        std::optional<std::vector<DecorSkin>> decorSkin;
        std::optional<std::vector<WardrobeSkin>> wardrobeSkin;
        int weight = 0;
        std::optional<std::vector<CurrencyCategory>> currencyCategory;
        std::optional<std::vector<BoostCategory>> boostsCategory;
        std::optional<std::vector<BoostCategory>> unlBoostsCategory;
        std::optional<std::vector<InfLivesCategory>> infLivesCategory;
        std::optional<std::vector<WardrobeSkinCategory>> wardrobeSkinsCategory;
        std::optional<std::vector<DecorCategory>> decorCategory;

        void Bind(Core::Fields& fields) {
            FIELDS(fields, currency, boost, unlBoost, lives, unlLives, decorSkin, wardrobeSkin, weight,
                   currencyCategory, boostsCategory, unlBoostsCategory, infLivesCategory, wardrobeSkinsCategory,
                   decorCategory);
        }
    };

    int id = 0;
    Data data;

    void Bind(Core::Fields& fields) { FIELDS(fields, id, data); }

    int GetCurrencyCount(int currencyId) const;
    int GetBoostCount(int boostId) const;
    int GetBoostUnlimitedDuration(int boostId) const;

    const std::optional<std::vector<Currency>>& GetCurrency() const { return data.currency; }
    const std::optional<std::vector<Boost>>& GetBoosts() const { return data.boost; }
    const std::optional<std::vector<Boost>>& GetUnlimitedBoosts() const { return data.unlBoost; }
    int GetLives() const { return data.lives; }
    int GetInfiniteLives() const { return data.unlLives; }
    const std::optional<std::vector<DecorSkin>>& GetDecorSkins() const { return data.decorSkin; }
    const std::optional<std::vector<WardrobeSkin>>& GetWardrobeSkins() const { return data.wardrobeSkin; }
    int Weight() const { return data.weight; }
    const std::optional<std::vector<CurrencyCategory>>& GetLootboxCurrency() const { return data.currencyCategory; }
    const std::optional<std::vector<BoostCategory>>& GetLootboxBoosts() const { return data.boostsCategory; }
    const std::optional<std::vector<BoostCategory>>& GetLootboxUnlimitedBoosts() const {
        return data.unlBoostsCategory;
    }
    const std::optional<std::vector<InfLivesCategory>>& GetLootboxInfLives() const { return data.infLivesCategory; }
    const std::optional<std::vector<WardrobeSkinCategory>>& GetLootboxWardrobeSkin() const {
        return data.wardrobeSkinsCategory;
    }
    const std::optional<std::vector<DecorCategory>>& GetLootboxDecor() const { return data.decorCategory; }

    /// Every reward list present and summing to 0, and no lives of either kind; an absent list
    /// makes the record not empty.
    bool IsEmpty() const;
    /// The category of a lootbox record, from its first non-empty category list; throws
    /// "unknow DropCategory" for a record with none.
    DropCategory GetCategory() const;
};

using DropDataList = std::vector<DropData>;
/// Reward records held shared, as the control record keeps them.
using SharedDropDataList = std::vector<Core::Shared<DropData>>;

}  // namespace Quorlin::Game
