#include "app/ShippedContent.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "base/Log.h"
#include "stage/assets/Assets.h"
#include "stage/assets/Bundle.h"
#include "stage/assets/BundleIndex.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioClip.h"
#include "stage/render/Atlas.h"
#include "stage/text/FontLibrary.h"

namespace Quorlin::Game {
namespace {

constexpr std::string_view kAtlasSuffix = ".atlas.json";
constexpr std::string_view kFontFolder = "fonts/";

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

// Fonts are asked for by path ("fonts/Nunito-Black.ttf") and by bare name ("Nunito-Black").
void LoadFonts(const Core::Ref<Stage::Bundle>& bundle) {
    for (const auto& entry : bundle->Entries()) {
        if (!entry.starts_with(kFontFolder) || !(entry.ends_with(".ttf") || entry.ends_with(".otf"))) continue;
        std::string error;
        auto bytes = bundle->ReadBytes(entry, error);
        if (!bytes) throw std::runtime_error(bundle->Name() + ": " + error);
        std::vector<std::uint8_t> data(bytes->begin(), bytes->end());
        auto file = entry.substr(entry.rfind('/') + 1);
        auto& fonts = Stage::FontLibrary::Instance();
        fonts.Load(entry, data);
        fonts.Load(file.substr(0, file.rfind('.')), std::move(data));
    }
}

// Sounds by name ("kit/click") from the open bundles, decoded once and kept with their bundle.
Core::Shared<Stage::AudioClip> FindSound(std::string_view name) {
    for (const auto& bundle : Stage::Assets::Bundles()) {
        if (!bundle->Contains(name, "sounds")) continue;
        std::string error;
        auto path = bundle->Resolve(name, "sounds", &error);
        if (!path) continue;
        return bundle->Cached<Stage::AudioClip>("sound:" + *path, [&]() -> Core::Shared<Stage::AudioClip> {
            auto bytes = bundle->ReadBytes(*path, error);
            if (!bytes) {
                Core::Log::Error("{}", error);
                return {};
            }
            auto clip = Stage::AudioClip::Decode(*bytes, *path, error);
            if (!clip) Core::Log::Error("{}: {}", *path, error);
            return clip;
        });
    }
    return {};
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
    // Bundles stay open across restarts of the game in one process (the driver's scenarios):
    // a file already open under its name is not opened again.
    static std::map<std::string, std::string> openFiles;  // bundle name -> file
    std::set<std::string> opened;
    for (const auto& record : index.bundles)
        for (const auto* needed : index.LoadOrder(record.name)) {
            if (!opened.insert(needed->name).second) continue;
            auto path = (fs::path(folder) / needed->file).string();
            if (openFiles[needed->name] == path && Stage::Assets::Find(needed->name)) continue;
            auto bundle = Stage::Assets::Load(path, needed->name, error);
            if (!bundle) throw std::runtime_error(error);
            LoadAtlases(bundle);
            LoadFonts(bundle);
            openFiles[needed->name] = path;
        }
    Stage::Audio::SetClipFinder(&FindSound);
}

}  // namespace Quorlin::Game
