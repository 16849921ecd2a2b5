#include "app/ShippedContent.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "stage/assets/Assets.h"
#include "stage/assets/Bundle.h"
#include "stage/assets/BundleIndex.h"
#include "stage/render/Atlas.h"

namespace Quorlin::Game {
namespace {

constexpr std::string_view kAtlasSuffix = ".atlas.json";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Atlases stay alive for as long as their bundle: unloading the bundle frees their pages.
void LoadAtlases(const Core::Ref<Stage::Bundle>& bundle) {
    for (const auto& entry : bundle->Entries()) {
        if (!entry.ends_with(kAtlasSuffix)) continue;
        std::string error;
        auto json = bundle->ReadText(entry, error);
        if (!json) throw std::runtime_error(bundle->Name() + ": " + error);
        auto folder = entry.substr(0, entry.rfind('/') + 1);
        auto name = entry.substr(folder.size(), entry.size() - folder.size() - kAtlasSuffix.size());
        auto readPage = [&](std::string_view page) {
            std::string pageError;
            auto bytes = bundle->ReadBytes(folder + std::string(page), pageError);
            if (!bytes) throw std::runtime_error(bundle->Name() + ": " + pageError);
            return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
        };
        bundle->Cached<Stage::Atlas>("atlas:" + entry, [&] { return Stage::Atlas::Load(name, *json, readPage); });
    }
}

}  // namespace

void OpenShippedContent(const std::string& folder) {
    namespace fs = std::filesystem;
    auto indexPath = fs::path(folder) / "bundles.json";
    if (!fs::exists(indexPath))
        throw std::runtime_error("no packed content in " + folder + " (bundles.json is missing; ./play packs it)");
    Stage::BundleIndex index;
    std::string error;
    if (!Stage::BundleIndex::Parse(ReadFile(indexPath), index, error))
        throw std::runtime_error(indexPath.string() + ": " + error);
    std::set<std::string> opened;
    for (const auto& record : index.bundles)
        for (const auto* needed : index.LoadOrder(record.name)) {
            if (!opened.insert(needed->name).second) continue;
            auto bundle = Stage::Assets::Load((fs::path(folder) / needed->file).string(), needed->name, error);
            if (!bundle) throw std::runtime_error(error);
            LoadAtlases(bundle);
        }
}

}  // namespace Quorlin::Game
