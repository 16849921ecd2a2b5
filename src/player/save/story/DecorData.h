#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Core {
class Fields;
}

namespace Quorlin::Game::Save {

using Core::MakeShared;
using Core::Ref;
using Core::Shared;

/// The chosen variant of one decor, by scene path, and the skins owned for it.
class DecorItem {
public:
    DecorItem() = default;
    DecorItem(std::string decorPath, std::string state) : decorPath(std::move(decorPath)), state(std::move(state)) {}

    std::string decorPath;
    std::string state;
    std::vector<std::string> skins;

    void Bind(Core::Fields& fields);
};

/// Adverts watched towards one decor skin.
class AdvProgress {
public:
    std::int32_t skinId = 0;
    std::int32_t adCounter = 0;

    void Bind(Core::Fields& fields);
};

/// A decor won or bought and not yet placed.
class PendingItem {
public:
    PendingItem() = default;
    PendingItem(std::int32_t id, bool isShowed, bool isPaid) : id(id), isShowed(isShowed), isPaid(isPaid) {}

    std::int32_t id = 0;
    bool isShowed = false;
    bool isPaid = false;

    void Bind(Core::Fields& fields);
};

/// Decor states, owned skins and pending decors.
class DecorData {
public:
    std::vector<Shared<DecorItem>> decorItems;
    std::vector<Shared<AdvProgress>> adsProgress;
    std::vector<Shared<PendingItem>> pendingDecors;

    void Bind(Core::Fields& fields);
    void CopyFrom(const DecorData& source);
};

}  // namespace Quorlin::Game::Save
