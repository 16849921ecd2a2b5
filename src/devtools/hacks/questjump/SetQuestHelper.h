#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "framework/process/Process.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Core {
class SerialProcess;
}

namespace Quorlin::Stage {
class Node;
class Timeline;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class BundleLibItem;
class IAssetFactory;
class QuestChapterLibItem;
class QuestLibItem;
class QuestStep;
class SceneDecor;

/// The developer jump to any quest, as if every quest before it had been played. The first half
/// rewrites the save before a soft restart; the second, on the location screen after it, steps
/// through the earlier quests' timelines chapter by chapter under a cover, so that every room
/// shows the state those quests leave.
class SetQuestHelper {
public:
    using Done = Core::Callback<void()>;
    using Timeline = std::shared_ptr<Stage::Timeline>;

    /// One timeline to step through, with the decor to restore after it.
    class TimeLineData {
    public:
        TimeLineData(Timeline timelineAsset, Core::Ref<Game::SceneDecor> sceneDecor, int locationId)
            : _timelineAsset(std::move(timelineAsset)), _sceneDecor(std::move(sceneDecor)), _locationId(locationId) {}
        const Timeline& TimelineAsset() const { return _timelineAsset; }
        const Core::Ref<Game::SceneDecor>& SceneDecor() const { return _sceneDecor; }
        /// The NPC of the quest's chapter, whose location the timeline plays in.
        int LocationId() const { return _locationId; }

    private:
        Timeline _timelineAsset;
        Core::Ref<Game::SceneDecor> _sceneDecor;
        int _locationId = 0;
    };

    /// A chapter and its earlier quests, in the order they precede the target.
    using ChapterGroup = std::pair<Core::Shared<QuestChapterLibItem>, std::vector<Core::Shared<QuestLibItem>>>;
    using ChapterGroups = std::vector<ChapterGroup>;
    using TimelineList = std::vector<TimeLineData>;
    /// Where the bundles' factories come from.
    using FactorySource = std::function<Core::Shared<IAssetFactory>(const Core::Shared<BundleLibItem>&)>;

    static constexpr const char* kHiderName = "HackHider";
    static constexpr const char* kHiderTemplate = "devtools/HackHider";
    static constexpr const char* kDecorSkinState = "var_1";
    static constexpr const char* kDecorSetupTimeline = "/Setup_1.playable";
    static constexpr float kMoveDelaySeconds = 0.8f;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.3f;

    /// The quest to jump to; 0 when no jump is pending. Kept in memory over a soft restart only.
    static int TargetQuestId() { return _targetQuestId; }
    static void SetTargetQuestId(int questId) { _targetQuestId = questId; }
    /// From the second half's start until its last move has shown the target's location.
    static bool IsJumping() { return _jumping; }

    /// Before the restart: every character back to its trash clothes, every decor forgotten,
    /// then the decor and the free make-up of each earlier quest written into the save.
    static void SetQuestData(int targetQuestId);
    /// After the restart: steps through the earlier quests' timelines, moves to the target's
    /// chapter and takes the cover away, then `onDone`.
    static void SetQuest(Done onDone);

    /// The quests grouped by chapter, the groups in the chapter library's order.
    static ChapterGroups GroupByChapter(const std::vector<Core::Shared<QuestLibItem>>& quests);
    /// The timeline names of a quest's cutscene steps: `prefix` and the count among them (1, 2 ...).
    static std::vector<std::string> CutsceneNames(const std::vector<QuestStep>& steps, const std::string& prefix);

    static void CreateHackHider();
    static void DestroyHackHider();
    static Core::Ref<Stage::Node> HackHider() { return _hider; }
    /// The bundle's factory from the game's asset controller (none without one or without a bundle).
    static Core::Shared<IAssetFactory> GetAssetFactory(const Core::Shared<BundleLibItem>& bundle);
    /// Replaces the asset controller as the source of factories; an empty source restores it.
    static void SetFactorySource(FactorySource source) { _factorySource = std::move(source); }
    static void GetAndPlayTimelines(const std::shared_ptr<const ChapterGroups>& groups, std::size_t chapterIndex);
    static void HoldChapterChain(Core::Shared<Core::Process> chain);
    /// The steps of one earlier quest in its chapter's chain, each appending its entries to `list`
    /// when it runs: the quest's cutscene timelines (looked up now), then its decor's set-up
    /// (looked up when its turn comes, in the location the chain's move has loaded).
    static void AddQuestSteps(Core::SerialProcess& chain, const Core::Shared<QuestLibItem>& quest,
                              const std::shared_ptr<TimelineList>& list, int npcId);
    static void PlayTimelines(const std::shared_ptr<const TimelineList>& timelines, std::size_t index, Done onDone);
    /// Makes the NPC current and, a moment later, switches to its location; `onDone` once it shows.
    static void MoveToLocation(int npcId, Done onDone);
    static void OnPlayTimelinesDone();

private:
    /// One step per timeline of the quest's cutscene steps that its bundle holds.
    static void AddQuestTimelines(Core::SerialProcess& chain, const QuestLibItem& quest,
                                  const std::shared_ptr<TimelineList>& list, int npcId);
    /// The decor entry of a quest, looked up in the location loaded when its turn comes.
    static void AddDecorTimeline(const QuestLibItem& quest, const std::shared_ptr<TimelineList>& list, int npcId,
                                 Done done);

    static inline int _targetQuestId = 0;
    static inline bool _jumping = false;
    static inline Done _onDone;
    /// The chapter whose timelines are being gathered: held by the jump, so that a later jump stops it.
    static inline Core::Shared<Core::Process> _chapterChain;
    static inline Core::Ref<Stage::Node> _hider;
    static inline Stage::Sequence _hiderAnimation;
    static inline FactorySource _factorySource;
};

}  // namespace Quorlin::Game
