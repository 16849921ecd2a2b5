#pragma once

#include "library/core/frame/BaseItemListLibrary.h"
#include "library/records/prompts/FakeMailLibItem.h"

namespace Quorlin::Game {

/// The mail box's letters.
class FakeMailLibrary : public BaseItemListLibrary<FakeMailLibrary, FakeMailLibItem> {
public:
    FakeMailLibrary();
};

}  // namespace Quorlin::Game
