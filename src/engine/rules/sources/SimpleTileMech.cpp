/*
 * Turns the level's tile records into SimpleTile objects, one each in record order, keeps a shared
 * hold on them and passes them to the mech API with this mech as their parent.
 */
#include "engine/rules/sources/SimpleTileMech.h"

#include "engine/core/level/BaseLevel.h"
#include "engine/rules/api/MechApi.h"
#include "engine/rules/level/SimpleTileLevelMech.h"
#include "engine/rules/tiles/SimpleTile.h"

namespace Quorlin::Engines {

void SimpleTileMech::Load(BaseLevel& level) {
    _tiles.clear();
    for (const auto& record : level.GetMech<SimpleTileLevelMech>(false)->Tiles) {
        auto tile = Core::MakeShared<SimpleTile>();
        _tiles.push_back(tile);
        api->LoadTile(tile, *this, record.Id(), record.MarkId());
    }
}

}  // namespace Quorlin::Engines
