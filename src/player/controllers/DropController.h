#pragma once

#include <cstdint>
#include <vector>

#include "library/rewards/Drops.h"
#include "player/PlayerSubcontroller.h"
#include "player/controllers/TransactionList.h"

namespace Quorlin::Game {

class MoneyController;
class LiveController;
class DecorController;
class BoostsController;
class NpcController;

/// One open animated grant: a copy of the reward set, lowered by each part that lands on the HUD.
class DropTransaction : public Core::Object {
public:
    DropTransaction(std::int32_t id, Drops drops) : _id(id), _drops(std::move(drops)) {}

    std::int32_t Id() const { return _id; }
    const Drops& GetDrops() const { return _drops; }
    void DeductPart(const DropItem& part) { _drops.SubstractDropPart(part); }
    /// Every counted part has landed: money, boosts and lives are down to 0. Skins and infinite
    /// lives are never subtracted by a part, so they do not keep a grant open.
    bool IsCompleted() const;

private:
    std::int32_t _id;
    Drops _drops;
};

/// Grants reward sets: currencies, lives, infinite lives, boosts, decor and wardrobe skins. An
/// animated grant changes the real values at once and the HUD's reward flights raise the
/// displayed ones part by part.
class DropController : public PlayerSubcontroller {
public:
    DropController();
    ~DropController() override;

    void ReloadData(const Shared<Save::PlayerData>& /*data*/) override {}
    /// Forgets the controllers; open grants stay.
    void Clear() override;
    /// Takes the money, lives, decor, boost and character controllers from the Player.
    void Init() override;
    void Dispose() override { Clear(); }

    /// Grants the real values into a document through controllers of its own, for a document
    /// that the game's controllers may not hold yet; skins are added, not put on.
    static void ApplyToDocument(const Drops& drops, const Shared<Save::PlayerData>& data);

    /// Real values, skins put on, then the displayed values.
    void ApplyInstantDrop(const Drops& drops);
    void ApplyRealDrops(const Drops& drops, bool putOnDecorSkins, bool putOnWardrobeSkins);
    void ApplyFakeDrops(const Drops& drops);
    /// Grants the real values and opens a transaction for the flights; returns its id.
    std::int32_t ApplyAnimatedDrop(const Drops& drops);
    /// One part of a reward landed on the HUD.
    void ApplyDropPart(const DropItem& part, std::int32_t transactionId);
    /// Applies one part to the displayed values; throws "Unknown type - {0}" for a kind the HUD
    /// cannot fly.
    void ApplyDropItem(const DropItem& part);
    void CloseTransaction(const Shared<DropTransaction>& transaction);

    const std::vector<Shared<DropTransaction>>& Transactions() const { return _transactions.Items(); }

private:
    void GrantDecorSkins(const Drops& drops, bool putOn);
    void GrantWardrobeSkins(const Drops& drops, bool putOn);

    Ref<MoneyController> _moneyController;
    Ref<LiveController> _livesController;
    Ref<DecorController> _decorController;
    Ref<BoostsController> _boostsController;
    Ref<NpcController> _npcController;
    TransactionList<DropTransaction, &DropTransaction::Id> _transactions;
};

}  // namespace Quorlin::Game
