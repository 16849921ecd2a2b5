// The openers of the special-offer windows the game reaches: the money box, the comeback offer and
// the character-skin offers.
#include "library/records/BankType.h"
#include "offers/ui/npcskin/NpcSkinConversionSpecialOfferWindow.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game {

Core::Ref<BaseWindow> GameWindowManager::OpenMoneyBoxWindow(bool /*useQueue*/, Core::Callback<void()> onClose) {
    // TODO(offers): make "MoneyBoxSpecialOfferWindow" from the offer's factory, Load(onClose), open it.
    if (onClose) onClose();
    return {};
}

Core::Ref<BaseWindow> GameWindowManager::OpenAfkSpecialOfferWindow(Core::Callback<void()> onClose, bool /*useQueue*/) {
    // TODO(offers): make "AfkSpecialOfferWindow" from the offer's factory, Load(onClose), open it.
    if (onClose) onClose();
    return {};
}

Core::Ref<BaseWindow> GameWindowManager::OpenNpcSkinConversionSpecialOfferWindow(int bankType, bool useQueue,
                                                                                 Core::Callback<void()> onClose) {
    auto window = LoadMainUiWindow<NpcSkinConversionSpecialOfferWindow>("NpcSkinConversionSpecialOfferWindow");
    if (!window) {
        if (onClose) onClose();
        return {};
    }
    // An offer gone between the caller's check and now has its callback run at once by Load.
    if (!window->Load(static_cast<BankType>(bankType), std::move(onClose))) return {};
    return OpenLoaded(window, useQueue);
}

}  // namespace Quorlin::Game
