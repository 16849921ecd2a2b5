#pragma once

#include <string>
#include <vector>

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

/// A body part (a clothes or make-up slot); `name` also names the part's picture in a skin's
/// bundle. Putting on a skin of this part takes off the skins of the parts it conflicts with.
class NpcBodyPartLibItem : public BaseLibItem {
public:
    std::string name;
    std::vector<int> conflictsWith;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, name, conflictsWith);
    }
};

}  // namespace Quorlin::Game
