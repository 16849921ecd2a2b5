#pragma once

#include <vector>

#include "library/core/frame/BaseLibraryList.h"

namespace Quorlin::Game {

/// The 39 libraries of the data set, in load order.
class LibraryList : public BaseLibraryList<LibraryList> {
protected:
    std::vector<Core::Shared<BaseLibrary>> CreateLibraries() override;
};

}  // namespace Quorlin::Game
