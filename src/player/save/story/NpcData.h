/*
 * Declares the saved skin state of story characters, where a document holds shared entries and
 * copies them through CopyFrom.
 */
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

/// One story character's skins: chosen, owned and paid for.
class NpcStateItem {
public:
    NpcStateItem() = default;
    // Leaves the three skin lists empty and `enabled` false, so a new entry owns nothing until its
    // lists are filled.
    NpcStateItem(std::int32_t id, std::string npcPath) : id(id), npcPath(std::move(npcPath)) {}

    std::int32_t id = 0;
    std::string npcPath;
    std::vector<std::int32_t> selectedSkins;
    std::vector<std::int32_t> availableSkins;
    std::vector<std::int32_t> paidSkins;
    bool enabled = false;

    void Bind(Core::Fields& fields);
};

/// The story characters' skins.
class NpcData {
public:
    std::vector<Shared<NpcStateItem>> npcs;

    void Bind(Core::Fields& fields);
    void CopyFrom(const NpcData& source);
};

}  // namespace Quorlin::Game::Save
