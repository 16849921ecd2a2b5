#pragma once

#include <string>

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

/// A name that competition bots wear.
class BotNamesLibItem : public BaseLibItem {
public:
    std::string name;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, name);
    }
};

}  // namespace Quorlin::Game
