#pragma once

#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Sprite;
}

namespace Quorlin::Game {

/// One part of a price (kind, id, amount): the unit that price flights pay off one by one.
class PriceItem : public Core::Object {
public:
    static constexpr int CURRENCY = 1;
    static constexpr int LIVES = 3;

    int type = 0;
    int id = 0;
    int value = 0;

    virtual Core::Shared<Stage::Sprite> GetPreview() const = 0;

protected:
    PriceItem(int type, int id, int value) : type(type), id(id), value(value) {}
};

class MoneyPriceItem : public PriceItem {
public:
    MoneyPriceItem(int currencyID, int count) : PriceItem(CURRENCY, currencyID, count) {}
    Core::Shared<Stage::Sprite> GetPreview() const override;
};

class LivesPriceItem : public PriceItem {
public:
    explicit LivesPriceItem(int count) : PriceItem(LIVES, LIVES, count) {}
    Core::Shared<Stage::Sprite> GetPreview() const override;
};

}  // namespace Quorlin::Game
