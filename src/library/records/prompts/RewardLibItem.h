#pragma once

#include <optional>
#include <string>

#include "library/core/frame/BaseLibItem.h"
#include "library/records/ResponseTargeting.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

/// A reward letter or gift window: its texts, audience, window kind and reward.
class RewardLibItem : public BaseLibItem {
public:
    /// The window kinds a reward record may name.
    struct ConstWindowType {
        static constexpr const char* EMAIL = "email";
        static constexpr const char* LETTER_WITH_BOX = "letterWithBox";
        static constexpr const char* RETURN = "return";
        static constexpr const char* GROUP = "group";
        static constexpr const char* IDFA = "idfa";
        static constexpr const char* IDFA_REFUSED = "idfa_refused";
        static constexpr const char* IDFA_ACCEPT = "idfa_accept";
    };
    static constexpr const char* EMAIL = ConstWindowType::EMAIL;
    static constexpr const char* RETURN = ConstWindowType::RETURN;
    static constexpr const char* GROUP = ConstWindowType::GROUP;

    std::string text1;
    std::string text2;
    TargetingList targeting;
    std::string type;

    /// The reward set of the stored drop records, built on first use and kept.
    const Game::Drops& Drop() const;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, text1, text2, targeting, type, _drop);
    }

private:
    DropDataList _drop;
    mutable std::optional<Game::Drops> _builtDrop;
};

}  // namespace Quorlin::Game
