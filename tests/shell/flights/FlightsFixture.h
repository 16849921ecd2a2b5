#pragma once

#include <glm/vec3.hpp>

#include <utility>
#include <vector>

#include "player/controllers/DropController.h"
#include "player/controllers/MoneyController.h"
#include "player/controllers/RecordPlayerPort.h"
#include "shell/CanvasPlayerFixture.h"
#include "shell/flights/GameHudDropController.h"
#include "shell/flights/GameHudPriceController.h"
#include "shell/flights/RewardFlightPort.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Testing {

/// A wardrobe skin whose picture never comes (a bundle that hangs); `Arrive` brings it late.
class SilentSkin : public WardrobeSkinDropItem {
public:
    using WardrobeSkinDropItem::WardrobeSkinDropItem;
    void SetSprite(Core::Callback<void()> onDone) override { pending = std::move(onDone); }
    void Arrive() {
        if (auto done = std::move(pending)) done();
    }
    Core::Callback<void()> pending;
};

/// A started player, a 1080 x 1920 canvas with an upper layer, the game's own templates, and both
/// flight controllers with the HUD counters as receivers: soft at the top left, hard at the top
/// right, lives between them.
class FlightsTest : public CanvasPlayerTest {
protected:
    inline static const glm::vec3 SoftAt{-400, 860, 0};
    inline static const glm::vec3 HardAt{400, 860, 0};
    inline static const glm::vec3 LivesAt{0, 860, 0};

    void BeforeStart() override { upper = Layer("uiUpper"); }
    void SetUp() override {
        CanvasPlayerTest::SetUp();
        PlayerPorts::RewardFlights = MakeShared<RewardFlightPort>();
        RecordPorts::SetPlayer(MakeShared<RecordPlayerPort>());
        drops = GameHudDropController::Create(upper);
        prices = GameHudPriceController::Create(upper);
        soft = Box("soft", SoftAt);
        hard = Box("hard", HardAt);
        lives = Box("lives", LivesAt);
        drops->RegisterMoneyReceiver(1, soft);
        drops->RegisterMoneyReceiver(2, hard);
        drops->RegisterReceiver(3, lives);
        prices->RegisterMoneyGenerator(1, soft);
        prices->RegisterMoneyGenerator(2, hard);
        prices->RegisterGenerator(3, lives);
    }
    void TearDown() override {
        if (drops) drops->Dispose();
        if (prices) prices->Dispose();
        drops.Reset();
        prices.Reset();
        CanvasPlayerTest::TearDown();
    }

    Ref<Stage::Node> Box(const char* name, glm::vec3 at) {
        auto node = Stage::Node::Create(name, canvas);
        auto rect = node->AddComponent<Stage::RectTransform>();
        rect->SetSizeDelta({80, 80});
        rect->SetAnchoredPosition({at.x, at.y});
        return node;
    }

    Ref<MoneyController> Money() { return player->Money(); }

    /// Steps frames for `seconds`, writing down every change of the displayed soft and hard counts
    /// with the time it came at.
    struct Change {
        float at;
        int soft, hard;
    };
    std::vector<Change> Watch(float seconds) {
        std::vector<Change> changes;
        int lastSoft = Money()->GetFakeSoftCount(), lastHard = Money()->GetFakeHardCount();
        for (float t = Frame; t <= seconds + Frame / 2; t += Frame) {
            Frames(1, Frame);
            const int s = Money()->GetFakeSoftCount(), h = Money()->GetFakeHardCount();
            if (s != lastSoft || h != lastHard) changes.push_back({t, s - lastSoft, h - lastHard});
            lastSoft = s;
            lastHard = h;
        }
        return changes;
    }

    Ref<Stage::Node> upper, soft, hard, lives;
    Shared<GameHudDropController> drops;
    Shared<GameHudPriceController> prices;
};

}  // namespace Quorlin::Game::Testing
