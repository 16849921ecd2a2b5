#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

/// The count of one boost, or its unlimited use until a time (seconds).
class BoostItem {
public:
    BoostItem() = default;
    BoostItem(std::int32_t id, std::int32_t count) : id(id), count(count) {}
    BoostItem(std::int32_t id, bool unlimited, std::int32_t endTimestamp)
        : id(id), unlimited(unlimited), endTimestamp(endTimestamp) {}

    std::int32_t id = 0;
    std::int32_t count = 0;
    bool unlimited = false;
    std::int32_t endTimestamp = 0;

    void Bind(Core::Fields& fields);
};

/// Boosts owned, boosts used at least once and the end of unlimited boosts.
class BoostData {
public:
    std::vector<Shared<BoostItem>> boosts;
    std::vector<std::int32_t> boostsIdHasUsedOnce;
    std::int32_t unlimitedBoostEndStamp = 0;

    void Bind(Core::Fields& fields);
    void CopyFrom(const BoostData& source);
};

}  // namespace Quorlin::Game::Save
