#pragma once

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

/// A tile face and the face group that the level's face chooser draws it from.
class TileLibItem : public BaseLibItem {
public:
    int groupId = 0;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, groupId);
    }
};

}  // namespace Quorlin::Game
