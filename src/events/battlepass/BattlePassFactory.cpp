/*
 * Turns a library record into a short or a regular pass by the record's type.
 */
#include "events/battlepass/BattlePassFactory.h"

#include <stdexcept>

#include "events/battlepass/RegularBattlePass.h"
#include "events/battlepass/ShortBattlePass.h"

namespace Quorlin::Game {

Core::Shared<BattlePass> BattlePassFactory::CreateBattlePass(const Core::Shared<BattlePassLibItem>& libItem) {
    switch (libItem->Type()) {
        case BattlePassType::Short:
            return MakeShared<ShortBattlePass>(libItem);
        case BattlePassType::Base:
            return MakeShared<RegularBattlePass>(libItem);
        // TryCreateBattlePassesFromLibrary catches std::out_of_range to skip just this record; an
        // exception of an unrelated type would end the whole creation.
        default:
            throw std::out_of_range("BattlePassFactory: unknown battle pass type of record " +
                                    std::to_string(libItem->id));
    }
}

}  // namespace Quorlin::Game
