#pragma once

#include <string>

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

/// A decor type and its file; nothing looks these up yet.
class DecorTypeLibItem : public BaseLibItem {
public:
    std::string fileName;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, fileName);
    }
};

}  // namespace Quorlin::Game
