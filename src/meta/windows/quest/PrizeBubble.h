#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Node;
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class Drops;

/// The bubble over the quest window's prize button that lists the chapter's prize: a title and
/// lines of reward icons with their amounts.
class PrizeBubble : public Stage::Component {
    STAGE_COMPONENT(PrizeBubble)

public:
    /// Sets the title (hidden when empty), hides the bubble and lays the rewards out in lines of
    /// `dropsPerRow` (all in one line without it). Lines of an earlier set stay until Clear.
    void Setup(const Drops* drops, const std::string& title, std::optional<int> dropsPerRow, bool disableOnAnyPress);
    /// Shows (true) or hides (false) the bubble; without a value flips it.
    void ToggleState(std::optional<bool> active = std::nullopt);
    bool State() const;
    /// Destroys every line of rewards.
    void Clear();
    std::size_t LineCount() const { return _dropGroups.size(); }

    void Bind(Core::Fields& fields) override;
    void OnUpdate() override;

private:
    Core::Ref<Stage::Text> _title;
    Core::Ref<Stage::Node> _lineTemplate;
    Core::Ref<Stage::Node> _dropGroupParent;
    Core::Ref<Stage::Node> _rewardTemplate;
    bool _disableOnAnyPress = false;
    std::vector<Core::Ref<Stage::Node>> _dropGroups;
};

}  // namespace Quorlin::Game
