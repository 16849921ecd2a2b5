#pragma once

#include <string>
#include <vector>

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

/// A level of the player's level sequence: its position and the files of its pages.
class LevelLibItem : public BaseLibItem {
public:
    int order = 0;
    std::vector<std::string> files;

    int PageCount() const { return static_cast<int>(files.size()); }

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, order, files);
    }
};

}  // namespace Quorlin::Game
