#pragma once

#include <cstdint>

#include "offers/BaseSpecialOfferController.h"

namespace Quorlin::Game {

/// The money box: a box of hard currency that fills on won levels while it runs and that the
/// player may buy for what it holds. One bank item, the first of its type.
class MoneyBoxSpecialOfferController : public BaseSpecialOfferController {
public:
    MoneyBoxSpecialOfferController(BankType type, Core::Shared<Save::SpecialOfferItem> data);

    bool SpecialWindowWasShownInCurrentSession() const override { return _specialWindowWasShownInCurrentSession; }
    void ActivatePrepared(std::int32_t timeStamp) override;
    void OnShowSpecialWindow() override;
    DropDataList AutoBuyBankItemForPendingPurchase(const Core::Shared<BankLibItem>& bankItem) override;

    const Core::Shared<BankLibItem>& BankItem() const { return _bankItem; }
    std::int32_t CollectedCrystalCount() const;
    std::int32_t PrevCollectedCrystalCount() const;
    void SetPrevCollectedCoinCount(std::int32_t count);
    /// Adds to the box; reaching the bank item's minimum or its capacity asks for the window again.
    void AddCollectedCoinCount(std::int32_t addCount);
    /// What one won level adds now: the control record's amount, cut at the capacity (0 when
    /// the box is full, never negative).
    std::int32_t CrystalsForLevel() const;
    void OnProgressShowed();
    /// Records a purchase of the box. Pass the server time, or -1 for now; the stamp never falls
    /// before the activation.
    void OnBought(std::int32_t timeStamp = Now);

    /// One reward record of that much hard currency.
    static DropDataList CreateCrystalsDrop(std::int32_t amount);

protected:
    bool TestDataIsConsistent(std::int32_t timeStamp) override;
    void ResetDataConsistency() override;
    void ReloadRecords() override;
    Core::Shared<BankLibItem> PrepareNextMainBankItemForActivation() override;
    bool WantsToShowSpecialWindowLogic(bool checkingForRemindSequence) override;

private:
    void TryResetShowFlag(std::int32_t previousCount, std::int32_t currentCount);

    Core::Shared<BankLibItem> _bankItem;
};

}  // namespace Quorlin::Game
