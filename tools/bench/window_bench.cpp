// The cost of building the game's windows from their templates, on the templates as packed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/assets/Bundle.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"

using namespace Quorlin;
using namespace Quorlin::Stage;

namespace {

// The shipped bundles (none before packing), opened once.
const std::vector<Core::Shared<Bundle>>& WindowBenchBundles() {
    static const auto bundles = [] {
        std::vector<Core::Shared<Bundle>> found;
        std::error_code failed;
        for (const auto& file : std::filesystem::directory_iterator(LUMORA_SHIPPED_DIR, failed)) {
            if (file.path().extension() != ".bundle") continue;
            std::string error;
            if (auto bundle = Bundle::OpenFile(file.path().string(), file.path().filename().string(), error))
                found.push_back(bundle);
        }
        return found;
    }();
    return bundles;
}

// Template text by name from the first bundle that holds it, as the game's source reads it.
std::optional<std::string> WindowBenchTemplate(std::string_view name) {
    const std::string path = "templates/" + std::string(name) + ".xml";
    for (const auto& bundle : WindowBenchBundles()) {
        std::string error;
        if (std::find(bundle->Entries().begin(), bundle->Entries().end(), path) == bundle->Entries().end()) continue;
        if (auto text = bundle->ReadText(path, error)) return text;
    }
    return std::nullopt;
}

// One packed window built under an inactive layer, as the start builds the bank ahead: state 0
// parses its templates afresh on each pass (a first open), state 1 builds from what was parsed.
void BM_InstantiateWindow(benchmark::State& state, const char* name) {
    if (!WindowBenchTemplate(name)) {
        state.SkipWithError("the window's template is not packed: pack the content first");
        return;
    }
    const bool fresh = state.range(0) == 0;
    World::Instance().Reset();
    RectTransform::InstallTemplateAttributes();
    Templates::SetSource(WindowBenchTemplate);
    auto layer = Node::Create("layer");
    layer->SetActive(false);
    std::size_t nodes = 0;
    for (auto _ : state) {
        auto window = Templates::Instantiate(name, layer);
        if (!window) {
            state.SkipWithError("the window was not built");
            break;
        }
        state.PauseTiming();
        nodes = 0;
        std::vector<Node*> open{window.Get()};
        while (!open.empty()) {
            Node* node = open.back();
            open.pop_back();
            ++nodes;
            for (const auto& child : node->Children()) open.push_back(child.Get());
        }
        // Counting the nodes, taking the window down and forgetting what was parsed are not measured.
        window->Destroy();
        World::Instance().EndFrame();
        if (fresh) Templates::ClearCache();
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    Templates::SetSource({});
    World::Instance().Reset();
}
BENCHMARK_CAPTURE(BM_InstantiateWindow, BankWindow, "windows/BankWindow")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
