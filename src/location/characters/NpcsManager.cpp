/*
 * Keeps the list of scene walkers and passes group commands on to them. `Create` stores the shared
 * instance in a slot that keeps it alive, while `Instance` gives access without creating one.
 * Between `Activate` and `Deactivate` the manager gets frame updates and forwards them to the
 * walkers. `Dispose` empties the list, stops the updates and gives up the slot.
 */
#include "location/characters/NpcsManager.h"

#include <algorithm>
#include <stdexcept>

#include "framework/process/ParallelProcess.h"
#include "framework/process/SerialProcess.h"
#include "library/records/characters/NpcLibItem.h"
#include "location/characters/SceneNpcController.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

namespace {

NpcsManager* g_npcsManager = nullptr;

// Holds the owning reference; `g_npcsManager` is a bare pointer that keeps nothing alive and is
// cleared by the destructor or `Dispose`.
Core::Shared<NpcsManager>& NpcsManagerSlot() {
    static Core::Shared<NpcsManager> slot;
    return slot;
}

}  // namespace

Core::Shared<NpcsManager> NpcsManager::Create() {
    if (!NpcsManagerSlot()) NpcsManagerSlot() = Core::MakeShared<NpcsManager>();
    return NpcsManagerSlot();
}

Core::Ref<NpcsManager> NpcsManager::Instance() {
    return g_npcsManager ? Core::Ref<NpcsManager>(g_npcsManager) : nullptr;
}

NpcsManager::NpcsManager() { g_npcsManager = this; }

NpcsManager::~NpcsManager() {
    if (g_npcsManager == this) g_npcsManager = nullptr;
}

Core::Shared<SceneNpcController> NpcsManager::AddNpcController(Core::Ref<Stage::Node> go, Core::Shared<NpcLibItem> npc,
                                                               Core::Ref<Stage::NavigationAgent> agent) {
    // Read before `npc` is moved into the walker below. A missing record counts as id 0.
    const int id = npc ? npc->id : 0;
    if (FindNpc(id)) return {};
    auto walker = Core::MakeShared<SceneNpcController>(std::move(go), std::move(npc), std::move(agent));
    walker->Stop();
    // Each new walker gets a value one lower than the last: 50, 49, 48 and so on. The counter
    // itself may fall below 0, and the clamp then gives 0. Removing a walker does not hand its
    // value back.
    walker->SetAgentPriority(std::clamp(_agentPriorityLastVal, 0, MaxAgentPriority));
    --_agentPriorityLastVal;
    walker->SetAgentStoppingDistance(AgentStoppingDistance);
    _npcs.push_back(walker);
    return walker;
}

void NpcsManager::RemoveNpcController(int npcId) {
    auto it = std::find_if(_npcs.begin(), _npcs.end(), [npcId](const auto& walker) { return walker->Id() == npcId; });
    // Removing an unknown id is an error of the caller, unlike `FindNpc`, which answers with none.
    if (it == _npcs.end()) throw std::invalid_argument("NpcsManager: no walker for npc " + std::to_string(npcId));
    (*it)->Stop();
    _npcs.erase(it);
}

Core::Shared<SceneNpcController> NpcsManager::FindNpc(int npcId) const {
    for (const auto& walker : _npcs)
        if (walker->Id() == npcId) return walker;
    return {};
}

void NpcsManager::ShowAll(Core::Callback<void()> onDone) { RunAll(true, std::move(onDone)); }

void NpcsManager::HideAll(Core::Callback<void()> onDone) { RunAll(false, std::move(onDone)); }

void NpcsManager::RunAll(bool show, Core::Callback<void()> onDone) {
    auto process = Core::MakeShared<Core::ParallelProcess>();
    for (const auto& walker : _npcs) {
        // A walker without a node is left out of showing, but hiding is still asked of it. The
        // items run in parallel, and `onDone` goes to the process as a whole.
        if (show && !walker->GO()) continue;
        process->AddItem(show ? walker->Show() : walker->Hide());
    }
    process->Execute(std::move(onDone));
}

void NpcsManager::StopAll() {
    for (const auto& walker : _npcs) walker->Stop();
}

void NpcsManager::PlayAll() {
    for (const auto& walker : _npcs) walker->Play();
}

void NpcsManager::SetBlendParam(float value) {
    for (const auto& walker : _npcs) walker->SetBlendParam(value);
}

void NpcsManager::Activate() {
    if (_isActive) return;
    _isActive = true;
    Core::Juggler::AddUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
}

void NpcsManager::Update() {
    for (const auto& walker : _npcs) walker->Update();
}

void NpcsManager::Deactivate() {
    // Walkers are stopped and dropped even when the manager was never activated; only the update
    // handler depends on `_isActive`.
    for (const auto& walker : _npcs) walker->Stop();
    _npcs.clear();
    if (!_isActive) return;
    _isActive = false;
    Core::Juggler::RemoveUpdateHandler(Core::Ref<Core::IUpdateHandler>(this));
}

void NpcsManager::Dispose() {
    Deactivate();
    if (g_npcsManager == this) g_npcsManager = nullptr;
    if (NpcsManagerSlot().Get() == this) {
        // Without this copy, clearing the slot could destroy the manager inside its own method.
        auto keep = NpcsManagerSlot();  // released when this call returns
        NpcsManagerSlot() = {};
    }
}

}  // namespace Quorlin::Game
