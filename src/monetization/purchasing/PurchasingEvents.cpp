/*
 * Defines the shared event objects behind the store bus; the instance adds no state of its own, so
 * raising through it and subscribing to the statics reach the same lists.
 */
#include "monetization/purchasing/PurchasingEvents.h"

namespace Quorlin::Game {

Events::StoreEvent Events::OnSuccess_Init;
Events::StoreEvent Events::OnError_Init;
Events::StoreEvent Events::OnSuccess_Purchase;
Events::StoreEvent Events::OnPending_Purchase;
Events::StoreEvent Events::OnError_Purchase;
Events::StoreEvent Events::OnCancel_Purchase;
Events::StoreEvent Events::OnRestored_Purchases;

Events& Events::Instance() {
    static Events instance;
    return instance;
}

void Events::ClearAll() {
    // Pointers make the loop clear the events themselves, not copies.
    for (auto* event : {&OnSuccess_Init, &OnError_Init, &OnSuccess_Purchase, &OnPending_Purchase, &OnError_Purchase,
                        &OnCancel_Purchase, &OnRestored_Purchases})
        event->Clear();
}

}  // namespace Quorlin::Game
