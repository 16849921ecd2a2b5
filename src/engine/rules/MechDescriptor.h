#pragma once

#include <string>
#include <string_view>

#include "engine/core/mech/BaseMechDescriptor.h"

namespace Quorlin::Engines {

/// Base of the game's mech descriptors.
class MechDescriptor : public BaseMechDescriptor {};

/// A game descriptor whose id, name and two policies are the constants ID, NAME, IN_LEVEL and
/// LEVEL_DATA of TDescriptor, so each kind of mech states them once.
template <class TDescriptor>
class MechDescriptorOf : public MechDescriptor {
public:
    int Id() const override { return TDescriptor::ID; }
    std::string Name() const override { return std::string(TDescriptor::NAME); }
    Engines::InLevelIncludingPolicy InLevelIncludingPolicy() const override { return TDescriptor::IN_LEVEL; }
    Engines::LevelDataImportingPolicy LevelDataImportingPolicy() const override { return TDescriptor::LEVEL_DATA; }
};

}  // namespace Quorlin::Engines
