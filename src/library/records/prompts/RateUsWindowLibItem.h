#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/core/frame/BaseLibItem.h"
#include "library/records/ResponseTargeting.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

/// Which rate-us window to show after which trigger, to whom, with which reward, and what a good
/// or a bad rating does.
class RateUsWindowLibItem : public BaseLibItem {
public:
    struct ConstWindowType {
        static constexpr const char* STARS = "stars";
        static constexpr const char* STARS_AND_DROPS = "starsAndDrops";
        static constexpr const char* THUMBS_UP = "thumbsUp";
        static constexpr const char* STARLESS = "starless";
        static constexpr const char* NATIVE = "native";
        static constexpr const char* GIFT_BEFORE = "giftBefore";
    };
    struct ConstShowTriggerType {
        static constexpr const char* WIN_LEVEL = "winLevel";
        static constexpr const char* COMPLETE_QUEST = "completeQuest";
    };
    struct ConstGoodRatingAction {
        static constexpr const char* NATIVE = "native";
        static constexpr const char* STORE = "store";
    };
    struct ConstBadRatingAction {
        static constexpr const char* SUPPORT_WINDOW = "supportWindow";
        static constexpr const char* SUPPORT = "support";
        static constexpr const char* STORE = "store";
        static constexpr const char* THX = "thx";
        static constexpr const char* IN_GAME_REVIEW = "inGameReview";
    };

    struct RateUsResponseTargeting {
        TargetingList targeting;
        void Bind(Core::Fields& fields) { FIELDS(fields, targeting); }
    };
    struct ShowTriggerData {
        std::string triggerType;
        std::string value;
        void Bind(Core::Fields& fields) { FIELDS(fields, triggerType, value); }
    };

    std::string windowType;
    std::optional<std::vector<RateUsResponseTargeting>> showTargeting;
    std::optional<std::vector<ShowTriggerData>> showTrigger;
    std::string goodRatingAction;
    std::string badRatingAction;
    int order = 0;
    int goodRatingMinValue = 0;
    std::string positiveLink;
    std::string negativeLink;

    const DropDataList& GetDropsData() const { return _drops; }
    /// The window's reward set, built on first use and kept.
    const Game::Drops& Drop() const;
    /// The first trigger entry of that type that fires now; only "winLevel" entries fire, when
    /// their value equals the player's current level order.
    const ShowTriggerData* GetSuitableTriggerData(const std::string& triggerType) const;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, windowType, _drops, showTargeting, showTrigger, goodRatingAction, badRatingAction, order,
               goodRatingMinValue, positiveLink, negativeLink);
    }

private:
    DropDataList _drops;
    mutable std::optional<Game::Drops> _builtDrop;
};

}  // namespace Quorlin::Game
