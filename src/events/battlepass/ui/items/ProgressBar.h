#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BattlePass;

/// The pass window's ticket bar: the tickets inside the current stage (or towards the big prize
/// once every stage is reached), the stage badge or the chest at its head, and one fill-and-pop
/// cycle per stage reached since the window last showed the pass.
class ProgressBar : public Stage::Component {
    STAGE_COMPONENT(ProgressBar)

public:
    static constexpr float SettleSeconds = 1;
    static constexpr float StageCycleSeconds = 1.3f;

    /// The share of a bar for `tickets` of `price`, at most 1; a price of nothing fills it.
    static float FillShare(std::int32_t tickets, std::int32_t price);

    void Load(Core::Ref<BattlePass> pass);
    void UpdateValue(Core::Callback<void()> onDone);
    void AnimateComplete(Core::Callback<void()> onDone);
    glm::vec2 GetSizeForProgressBar(std::int32_t tickets, bool current) const;
    glm::vec2 GetCurrentSizeProgressBar(std::int32_t tickets) const { return GetSizeForProgressBar(tickets, true); }
    glm::vec2 GetPreviousStageSizePrBar(std::int32_t tickets) const { return GetSizeForProgressBar(tickets, false); }
    void Dispose();
    /// Stops the fill's tween and the stage cycles without finishing them.
    void KillTweens();

    bool IsAnimating() const { return static_cast<bool>(_sequence); }
    Core::Ref<Stage::Text> TicketsLabel() const { return _ticketsCountLabel; }
    Core::Ref<Stage::Text> StageLabel() const { return _stageNumber; }

    void Bind(Core::Fields& fields) override;

protected:
    void OnCreated() override;

private:
    float FullWidth() const;
    Core::Ref<Stage::RectTransform> FillRect() const;
    void TweenFill(glm::vec2 size);
    void SetParticles(bool on);
    void SetTickets(std::int32_t count, std::int32_t of);
    void SetStage(std::int32_t stage);
    Core::Ref<Stage::Node> Badge() const;
    void InsertPop(float at, bool last, Core::Callback<void()> onDone, std::int32_t nextStage, bool resetFill);

    Core::Ref<Stage::Node> _progressBar;
    Core::Ref<Stage::Image> _fill;
    Core::Ref<Stage::Text> _ticketsCountLabel;
    Core::Ref<Stage::Text> _stageNumber;
    Core::Ref<Stage::Node> _number;
    Core::Ref<Stage::Node> _chest;
    Core::Ref<Stage::Node> _numberParticle;
    Core::Ref<Stage::Node> _progressParticle;
    Core::Ref<Stage::Node> _chestParticle;

    Core::Ref<BattlePass> _controller;
    bool _isDisposed = false;
    Stage::Sequence _sequence;
    Stage::Tween _fillTween;
};

}  // namespace Quorlin::Game
