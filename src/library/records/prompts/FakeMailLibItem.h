#pragma once

#include <string>

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

/// A letter of the built-in mail box: its text, button label and the platform action it performs.
class FakeMailLibItem : public BaseLibItem {
public:
    std::string textBody;
    std::string textButton;
    int platformAction = 0;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, textBody, textButton, platformAction);
    }
};

}  // namespace Quorlin::Game
