#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/fields/Fields.h"
#include "library/records/ResponseTargeting.h"
#include "net/server/methods/LibraryData.h"

namespace Quorlin::Game {

/// An A/B test on offer in the init answer: who may enter, who must leave, its library.
struct AbTestingItemData {
    int id = 0;
    std::vector<Server::LibraryData> library;
    std::vector<Core::Shared<ResponseTargeting>> targeting;
    std::vector<Core::Shared<ResponseTargeting>> exitTargeting;
    bool available = false;

    void Bind(Core::Fields& fields) { FIELDS(fields, id, library, targeting, exitTargeting, available); }
};

}  // namespace Quorlin::Game
