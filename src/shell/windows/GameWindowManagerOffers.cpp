// The openers of the special-offer windows the game reaches: the money box, the comeback offer and
// the character-skin offers.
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

Core::Ref<BaseWindow> GameWindowManager::OpenNpcSkinConversionSpecialOfferWindow(int /*bankType*/, bool /*useQueue*/,
                                                                                 Core::Callback<void()> onClose) {
    // TODO(offers): make "NpcSkinConversionSpecialOfferWindow" from the main UI bundle, Load, open it.
    if (onClose) onClose();
    return {};
}

}  // namespace Quorlin::Game
