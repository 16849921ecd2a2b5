/*
 * Finds bank packs by kind or by store product id with linear scans in library order, and checks a
 * pack's record for missing data. The lookups return shared handles to the library's own records,
 * while the check logs a fault and answers false.
 */
#include "library/records/shop/BankLibrary.h"

#include "framework/Debug.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Game {

BankLibrary::BankLibrary() : BaseItemListLibrary("bank", false) {}

std::vector<Core::Shared<BankLibItem>> BankLibrary::GetItemsByType(BankType type) const {
    std::vector<Core::Shared<BankLibItem>> found;
    for (const auto& item : EnumerateItems())
        if (item->type == type) found.push_back(item);
    return found;
}

Core::Shared<BankLibItem> BankLibrary::GetItemByStoreId(const std::string& storeId) const {
    for (const auto& item : EnumerateItems())
        if (item->StoreIdentifier() == storeId) return item;
    return {};
}

bool BankLibrary::TestItemIsValid(BankLibItem& item) {
    bool valid = true;
    if (item.StoreIdentifier().empty()) {
        Core::Debug::LogErrorFormat("Банк id: {0}. Идентификатор не заполнен!", item.id);
        valid = false;
    }
    // Other types need only the store id. A decor pack goes on to the drop checks, and `valid`
    // still carries an earlier store id fault to the last return.
    if (item.type != BankType::DecorPlusNpcSkin) return valid;
    if (item.drop.empty()) {
        Core::Debug::LogErrorFormat("Банк id: {0}. Дроп не заполнен!", item.id);
        return false;
    }
    if (Drops(item.drop).decorSkins.empty()) {
        Core::Debug::LogErrorFormat("Банк id: {0}. Нет скина декора в дропе!", item.id);
        return false;
    }
    return valid;
}

}  // namespace Quorlin::Game
