#pragma once

#include "offers/ui/windows/TwoPackOfferWindow.h"

namespace Quorlin::Game {

class SimpleSpecialOfferController;

/// The simple two-pack offer (kind 10): two packs bought one by one. A bought pack is stamped and
/// plays its "buy"; when both are bought, the decor of the cheaper one is granted on top and the
/// next opening builds the window for the offer's next set.
class SimpleSpecialOfferWindow : public TwoPackOfferWindow {
    STAGE_COMPONENT(SimpleSpecialOfferWindow)

public:
    /// Below this screen aspect (width over height) the background's second part is hidden.
    static constexpr float MIN_RESOLUTION_FOR_BACKGROUND = 1.65f;
    static constexpr float StampFadeSeconds = 1;

    SimpleSpecialOfferWindow() : TwoPackOfferWindow(BankTypeSimple()) {}

    bool Load(Core::Callback<void()> onClose);
    /// The decor granted once every pack is bought.
    const Drops& CompletionBonus() const { return _dropOnlyDecor; }
    bool WasBought() const { return _wasBought; }
    /// Whether the screen's aspect keeps the background's second part.
    static bool KeepsBackgroundPart(float aspect) { return aspect >= MIN_RESOLUTION_FOR_BACKGROUND; }

protected:
    std::vector<Core::Shared<BankLibItem>> PacksOf(const BaseSpecialOfferController* offer) const override;
    std::string_view LockTagOwner() const override;
    bool TestPackBought(std::int32_t bankId) const override;
    bool RecordPack(std::int32_t bankId) override;
    Drops GoodsOf(const BankLibItem& bank) const override;
    void OnPackBought(const Core::Shared<BankLibItem>& bank, bool allBought, std::vector<glm::vec3> flightStarts,
                      const Drops& goods) override;
    void SetUpBackground() override;
    void OnItemsFilled() override;

private:
    static BankType BankTypeSimple();
    SimpleSpecialOfferController* Simple() const;
    void OnCompletePurchase(bool allBought, std::int32_t bankId);
    void ShowNewPart(std::int32_t bankId, Core::Callback<void()> onDone);

    Drops _dropOnlyDecor;
    bool _wasBought = false;
};

}  // namespace Quorlin::Game
