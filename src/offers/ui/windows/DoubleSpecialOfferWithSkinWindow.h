#pragma once

#include "offers/ui/windows/TwoPackOfferWindow.h"

namespace Quorlin::Game {

class DoubleSpecialOfferWithSkinController;

/// The double offer with a skin (kind 21): two packs of a character's outfit, each with its old
/// price struck through on the offer's background and its label. A bought pack closes the window.
class DoubleSpecialOfferWithSkinWindow : public TwoPackOfferWindow {
    STAGE_COMPONENT(DoubleSpecialOfferWithSkinWindow)

public:
    DoubleSpecialOfferWithSkinWindow() : TwoPackOfferWindow(BankTypeDouble()) {}

    bool Load(Core::Callback<void()> onClose);

    void Bind(Core::Fields& fields) override;

protected:
    std::vector<Core::Shared<BankLibItem>> PacksOf(const BaseSpecialOfferController* offer) const override;
    std::string_view LockTagOwner() const override;
    bool TestPackBought(std::int32_t bankId) const override;
    bool RecordPack(std::int32_t bankId) override;
    void OnPackBought(const Core::Shared<BankLibItem>& bank, bool allBought, std::vector<glm::vec3> flightStarts,
                      const Drops& goods) override;
    void SetUpBackground() override;
    void ShowBackground() override;
    void OnPurchaseUnlock() override { Unlock(); }

private:
    static BankType BankTypeDouble();
    DoubleSpecialOfferWithSkinController* Double() const;

    Core::Ref<Stage::Text> _firstFakePrice;
    Core::Ref<Stage::Text> _secondFakePrice;
    Core::Ref<Stage::Node> _skinPlaceRect;
    Core::Ref<Stage::Animator> _labelAnimator;
};

}  // namespace Quorlin::Game
