#pragma once

#include <string>

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

/// A named hide-box path; loaded with every data set, read by nothing yet.
class HideBoxPathLibItem : public BaseLibItem {
public:
    std::string name;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, name);
    }
};

}  // namespace Quorlin::Game
