/*
 * Keeps one shared reference per view port for the whole process, and Reset lets go of all three
 * together.
 */
#include "monetization/purchasing/PurchasingPorts.h"

namespace Quorlin::Game {

Core::Shared<IPurchaseLoadingOverlayPort> PurchasingPorts::LoadingOverlay;
Core::Shared<IPurchaseAlertPort> PurchasingPorts::Alerts;
Core::Shared<IRestorePurchasePort> PurchasingPorts::RestorePurchase;

void PurchasingPorts::Reset() {
    LoadingOverlay.Reset();
    Alerts.Reset();
    RestorePurchase.Reset();
}

}  // namespace Quorlin::Game
