#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

/// A dialogue that quests play: its members and its phrases, turn by turn.
class DialogLibItem : public BaseLibItem {
public:
    static constexpr const char* DIALOGUE_TYPE_COMMON = "common";
    static constexpr const char* DIALOGUE_TYPE_SMS = "sms";
    static constexpr const char* DIALOGUE_TYPE_REMOTE = "remote";
    static constexpr const char* DIALOGUE_MEMBER_SIDE_RIGHT_FIRST = "rightFirst";
    static constexpr const char* DIALOGUE_MEMBER_SIDE_LEFT_FIRST = "leftFirst";

    struct Members {
        int npc = 0;
        std::string side;
        void Bind(Core::Fields& fields) { FIELDS(fields, npc, side); }
    };
    struct Phrases {
        /// None when the record gives no text list (an error of the story data), as against an empty one.
        std::optional<std::vector<std::string>> text;
        int npc = 0;
        std::string emotion;
        /// The texts, none for a phrase without a text list.
        const std::vector<std::string>& Texts() const {
            static const std::vector<std::string> none;
            return text ? *text : none;
        }
        void Bind(Core::Fields& fields) { FIELDS(fields, text, npc, emotion); }
    };

    std::string name;
    std::string type;
    std::vector<Members> members;
    std::vector<Phrases> phrases;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, name, type, members, phrases);
    }
};

}  // namespace Quorlin::Game
