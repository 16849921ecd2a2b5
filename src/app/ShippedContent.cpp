#include "app/ShippedContent.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "base/Json.h"
#include "base/Log.h"
#include "stage/assets/Assets.h"
#include "stage/assets/Bundle.h"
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

// A bundle file named by the index must stay inside the shipped folder.
bool IsPlainFileName(const std::string& file) {
    return !file.empty() && file.find('/') == std::string::npos && file.find('\\') == std::string::npos &&
           file != "." && file != "..";
}

// Dependencies before the bundles that need them; a cycle or an unknown name is an error.
void Order(const std::string& name, const std::map<std::string, const ShippedBundle*>& byName,
           std::set<std::string>& visiting, std::set<std::string>& done, std::vector<const ShippedBundle*>& order) {
    if (done.contains(name)) return;
    auto it = byName.find(name);
    if (it == byName.end()) throw std::runtime_error("bundles.json: unknown bundle '" + name + "'");
    if (!visiting.insert(name).second) throw std::runtime_error("bundles.json: bundles depend on each other: " + name);
    for (const auto& dep : it->second->deps) Order(dep, byName, visiting, done, order);
    visiting.erase(name);
    done.insert(name);
    order.push_back(it->second);
}

void LoadAtlases(const Ref<Stage::Bundle>& bundle) {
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
        auto atlas = Stage::Atlas::Load(name, *json, readPage);
        bundle->Cached<Stage::Atlas>("atlas:" + entry, [&] { return atlas; });
    }
}

}  // namespace

void OpenShippedContent(const std::string& folder) {
    namespace fs = std::filesystem;
    auto indexPath = fs::path(folder) / "bundles.json";
    if (!fs::exists(indexPath))
        throw std::runtime_error("no packed content in " + folder +
                                 " (bundles.json is missing; run ./play to pack it)");
    ShippedIndex index;
    std::string error;
    if (!Core::Json::FromJson(ReadFile(indexPath), index, &error))
        throw std::runtime_error(indexPath.string() + ": " + error);

    std::map<std::string, const ShippedBundle*> byName;
    for (const auto& bundle : index.bundles) {
        if (!IsPlainFileName(bundle.file))
            throw std::runtime_error("bundles.json: bundle file '" + bundle.file + "' is not a plain file name");
        byName[bundle.name] = &bundle;
    }
    std::set<std::string> visiting, done;
    std::vector<const ShippedBundle*> order;
    for (const auto& bundle : index.bundles) Order(bundle.name, byName, visiting, done, order);

    for (const ShippedBundle* entry : order) {
        auto bundle = Stage::Assets::Load((fs::path(folder) / entry->file).string(), entry->name, error);
        if (!bundle) throw std::runtime_error(error);
        LoadAtlases(bundle);
    }
}

}  // namespace Quorlin::Game
