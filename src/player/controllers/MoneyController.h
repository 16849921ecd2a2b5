#pragma once

#include <cstdint>

#include "base/Event.h"
#include "player/PlayerSubcontroller.h"

namespace Quorlin::Game {

namespace Save {
class MoneyData;
class CurrencyCounts;
}  // namespace Save
class MoneyPriceItem;

/// The player's currency balances, twice: the real ones of the save document, which decide
/// every purchase, and a displayed copy for the HUD that follows animated grants and payments.
class MoneyController : public PlayerSubcontroller {
public:
    static constexpr std::int32_t SOFT_ID = 1;
    static constexpr std::int32_t HARD_ID = 2;

    MoneyController();
    ~MoneyController() override;

    void ReloadData(const Shared<Save::PlayerData>& data) override;
    void Clear() override;
    void Init() override {}
    void Dispose() override;

    /// The real count covers the amount; a currency without an entry covers only 0.
    bool HasEnough(std::int32_t currencyId, std::int32_t amount) const;
    bool HasEnough(const MoneyPriceItem& item) const;

    /// The real count changes, never below 0; the document is marked changed.
    void ChangeRealMoneyData(std::int32_t currencyId, std::int32_t delta);
    /// The displayed count changes without a lower bound; OnFakeChanged is raised, also for 0.
    void ChangeFakeMoneyData(std::int32_t currencyId, std::int32_t delta);
    void ChangeMoneyDatas(std::int32_t currencyId, std::int32_t delta);

    std::int32_t GetCurrencyCount(std::int32_t currencyId) const;
    std::int32_t GetFakeCurrencyCount(std::int32_t currencyId) const;
    std::int32_t GetSoftCount() const { return GetCurrencyCount(SOFT_ID); }
    std::int32_t GetHardCount() const { return GetCurrencyCount(HARD_ID); }
    std::int32_t GetFakeSoftCount() const { return GetFakeCurrencyCount(SOFT_ID); }
    std::int32_t GetFakeHardCount() const { return GetFakeCurrencyCount(HARD_ID); }

    void DispatchFakeChanged() { OnFakeChanged.Raise(); }
    /// Sets every displayed count that has a real twin to the real count; raises OnFakeChanged
    /// once when any count moved, so the HUD shows the realigned values.
    void SyncDatas();

    /// A displayed count changed.
    Core::Event<> OnFakeChanged;

private:
    Shared<Save::MoneyData> _moneyData;
    Shared<Save::MoneyData> _fakeMoneyData;
};

}  // namespace Quorlin::Game
