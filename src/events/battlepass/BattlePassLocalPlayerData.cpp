/*
 * Moves a pass's state between its saved record and the working copy, field by field. LoadFrom
 * fills the copy, after which PostLoad can look up the content record by the loaded Id, and
 * WriteTo puts the values back.
 */
#include "events/battlepass/BattlePassLocalPlayerData.h"

#include "library/records/events/BattlePassLibrary.h"

namespace Quorlin::Game {

// Without a library LibItem is emptied, so IsValid turns false even for an Id other than 0.
void BattlePassLocalPlayerData::PostLoad() {
    auto library = BattlePassLibrary::Instance();
    LibItem = library ? library->GetItem(Id) : Core::Shared<BattlePassLibItem>();
}

bool BattlePassLocalPlayerData::IsValid() const { return LibItem && Id != 0; }

// LibItem is left as it was, so a changed Id needs PostLoad afterwards. A new saved field has to
// be copied both here and in WriteTo, or its value is lost on the way.
void BattlePassLocalPlayerData::LoadFrom(const Save::BattlePassData& saved) {
    State = saved.state;
    Id = saved.id;
    Type = saved.type;
    StartStamp = saved.startStamp;
    EndStamp = saved.endStamp;
    IsPurchased = saved.isPurchased;
    ShowedMainWindow = saved.showedMainWindow;
    CollectedFreeEventItemNumbers = saved.collectedFreeEventItemNumbers;
    CollectedPaidEventItemNumbers = saved.collectedPaidEventItemNumbers;
    TriesNumber = saved.triesNumber;
    TicketsCount = saved.ticketsCount;
    LastTicketTime = saved.lastTicketTime;
    BeginBuyTime = saved.beginBuyTime;
    TakenBigPrizes = saved.takenBigPrizes;
}

void BattlePassLocalPlayerData::WriteTo(Save::BattlePassData& saved) const {
    saved.state = State;
    saved.id = Id;
    saved.type = Type;
    saved.startStamp = StartStamp;
    saved.endStamp = EndStamp;
    saved.isPurchased = IsPurchased;
    saved.showedMainWindow = ShowedMainWindow;
    saved.collectedFreeEventItemNumbers = CollectedFreeEventItemNumbers;
    saved.collectedPaidEventItemNumbers = CollectedPaidEventItemNumbers;
    saved.triesNumber = TriesNumber;
    saved.ticketsCount = TicketsCount;
    saved.lastTicketTime = LastTicketTime;
    saved.beginBuyTime = BeginBuyTime;
    saved.takenBigPrizes = TakenBigPrizes;
}

}  // namespace Quorlin::Game
