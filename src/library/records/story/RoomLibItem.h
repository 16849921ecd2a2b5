#pragma once

#include <string>

#include "library/core/frame/BaseLibItem.h"

namespace Quorlin::Game {

class BundleLibItem;

/// A room of a location, with its quest and the bundle of its initial state.
class RoomLibItem : public BaseLibItem {
public:
    std::string name;
    /// The room as the texts name it ("the living room").
    std::string title;
    int quest = 0;
    int location = 0;
    int initialStateBundleId = 0;

    /// The bundle of the room's initial state, or absent.
    Core::Shared<BundleLibItem> GetInitialBundle() const;

    void Bind(Core::Fields& fields) override {
        BaseLibItem::Bind(fields);
        FIELDS(fields, name, title, quest, location, initialStateBundleId);
    }
};

}  // namespace Quorlin::Game
