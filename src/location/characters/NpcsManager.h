#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "framework/Juggler.h"

namespace Quorlin::Stage {
class NavigationAgent;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class NpcLibItem;
class SceneNpcController;

/// The registry of characters that walk about the location scene, one walker per NPC: the
/// location shows, hides, stops and restarts them all through it. One per loading run.
class NpcsManager : public Core::Object, public Core::IUpdateHandler {
public:
    static constexpr int FirstAgentPriority = 50;
    static constexpr int MaxAgentPriority = 99;
    static constexpr float AgentStoppingDistance = 0.4f;

    static Core::Ref<NpcsManager> Instance();
    /// Makes the one instance of the loading run, kept until Dispose.
    static Core::Shared<NpcsManager> Create();
    NpcsManager();
    ~NpcsManager() override;

    /// A new stopped walker; none when one for the NPC exists.
    Core::Shared<SceneNpcController> AddNpcController(Core::Ref<Stage::Node> go, Core::Shared<NpcLibItem> npc,
                                                      Core::Ref<Stage::NavigationAgent> agent = {});
    /// Stops and removes the walker of a registered NPC.
    void RemoveNpcController(int npcId);
    Core::Shared<SceneNpcController> FindNpc(int npcId) const;
    const std::vector<Core::Shared<SceneNpcController>>& Npcs() const { return _npcs; }
    int NextAgentPriority() const { return _agentPriorityLastVal; }

    void ShowAll(Core::Callback<void()> onDone);
    void HideAll(Core::Callback<void()> onDone);
    void StopAll();
    void PlayAll();
    void SetBlendParam(float value);
    /// Registers for per-frame updates, so the walkers animate as they move.
    void Activate();
    void Update() override;
    void Deactivate();
    void Dispose();

private:
    void RunAll(bool show, Core::Callback<void()> onDone);

    std::vector<Core::Shared<SceneNpcController>> _npcs;
    bool _isActive = false;
    int _agentPriorityLastVal = FirstAgentPriority;
};

}  // namespace Quorlin::Game
