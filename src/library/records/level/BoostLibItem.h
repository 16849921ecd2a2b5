#pragma once

#include <string>
#include <vector>

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

/// A boost of the level: its description and tuning properties.
class BoostLibItem : public BaseLibItem {
public:
    struct Property {
        int value = 0;
        std::string field;
        void Bind(Core::Fields& fields) { FIELDS(fields, value, field); }
    };

    std::string description;
    std::vector<Property> properties;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, description, properties);
    }
};

/// A boost with a count and a weight for weighted picks; declared for designers' data, used by nothing.
struct BoostDataTemp {
    int id = 0;
    int count = 0;
    int weight = 0;
    float Weight() const { return static_cast<float>(weight); }
    void Bind(Core::Fields& fields) { FIELDS(fields, id, count, weight); }
};

}  // namespace Quorlin::Game
