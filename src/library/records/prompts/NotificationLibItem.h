#pragma once

#include <string>
#include <vector>

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

/// The texts of one local notification; one text is picked at random for each scheduled one.
class NotificationLibItem : public BaseLibItem {
public:
    struct NotificationText {
        int uniqId = 0;
        std::string title;
        std::string message;
        void Bind(Core::Fields& fields) { FIELDS(fields, uniqId, title, message); }
    };

    std::string name;
    std::vector<NotificationText> text;
    int priority = 0;
    bool clearFlag = false;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, name, text, priority, clearFlag);
    }
};

}  // namespace Quorlin::Game
