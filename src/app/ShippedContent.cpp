#include "app/ShippedContent.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "base/HeapPolicy.h"
#include "stage/assets/Assets.h"
#include "stage/assets/BundleAssets.h"
#include "stage/assets/BundleIndex.h"

namespace Quorlin::Game {
namespace {

// What the first screens draw (the title screen, the home screen's HUD and flights, the cutscene
// props): decoded all together at boot. The loading screen's own pages are decoded when it first
// draws, and freed with the other pages that only a screen gone drew (BaseScreenManager); so are
// these, once a screen switch finds that nothing drew them (the flights and the cutscene props
// under a level), and decoded again when next drawn.
const std::set<std::string> kDecodedAtStart = {"kit", "audio",   "materials", "standin",  "flights",
                                               "hud", "screens", "app",       "cutscenes"};
// The level's own art and windows: drawn only once a level starts, which draws its first frame
// behind the closed curtain. Their pages are decoded then, all together, and not at boot.
const std::set<std::string> kDecodedWithTheLevel = {"level", "levelwindows"};
// Every other shipped bundle (the level's backdrops, one page for each shape of screen; the rooms
// of the wardrobe and make-up scenes, which the level's scene does not draw; the characters and
// each of their skins; the quest window's art and the chapters' pictures) has each page decoded
// when it is first drawn: most are never drawn in a session, and decoded pages are the bulk of
// memory. Were the scenes' rooms decoded with the level, a visit to the wardrobe would decode the
// level's pages and a level the wardrobe's rooms, tens of megabytes that neither screen shows.

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Bundles stay open across restarts of the game in one process (the driver's scenarios): a file
// already open under its name is not opened again.
std::map<std::string, std::string>& OpenFiles() {  // bundle name -> file
    static std::map<std::string, std::string> files;
    return files;
}

// The bundles opened by BeginShippedContent, with the first screens' pages decoding, for the
// OpenShippedContent of the same folder.
struct BegunContent {
    std::string folder;
    std::vector<Core::Shared<Stage::Bundle>> fresh;  // opened now, dependencies first
    std::vector<Stage::Bundle*> withLevel, whenDrawn;
    std::shared_ptr<Stage::BundleAssets::PagesDecoding> decoding;
};
std::optional<BegunContent>& Begun() {
    static std::optional<BegunContent> begun;
    return begun;
}

void ForgetFresh(const BegunContent& content) {
    for (const auto& bundle : content.fresh) OpenFiles().erase(bundle->Name());
}

}  // namespace

void BeginShippedContent(const std::string& folder) {
    namespace fs = std::filesystem;
    if (auto& begun = Begun()) {
        ForgetFresh(*begun);
        begun.reset();
    }
    Core::KeepFreedMemoryLow();
    auto indexPath = fs::path(folder) / "bundles.json";
    if (!fs::exists(indexPath))
        throw std::runtime_error("no packed content in " + folder + " (bundles.json is missing; ./play packs it)");
    Stage::BundleIndex index;
    std::string error;
    if (!Stage::BundleIndex::Parse(ReadFile(indexPath), index, error))
        throw std::runtime_error(indexPath.string() + ": " + error);
    BegunContent content{folder, {}, {}, {}, nullptr};
    std::set<std::string> opened;
    for (const auto& record : index.bundles)
        for (const auto* needed : index.LoadOrder(record.name)) {
            if (!opened.insert(needed->name).second) continue;
            auto path = (fs::path(folder) / needed->file).string();
            if (OpenFiles()[needed->name] == path && Stage::Assets::Find(needed->name)) continue;
            auto bundle = Stage::Assets::Load(path, needed->name, error);
            if (!bundle) {
                ForgetFresh(content);
                throw std::runtime_error(error);
            }
            content.fresh.push_back(bundle.Lock());
            OpenFiles()[needed->name] = path;
        }
    // The atlases of the first screens are decoded all together (opening them one by one leaves
    // the threads idle), from now on; the others wait until they are drawn.
    std::vector<Stage::Bundle*> now;
    for (const auto& bundle : content.fresh) {
        auto& list = kDecodedAtStart.contains(bundle->Name())        ? now
                     : kDecodedWithTheLevel.contains(bundle->Name()) ? content.withLevel
                                                                     : content.whenDrawn;
        list.push_back(bundle.Get());
    }
    content.decoding = Stage::BundleAssets::StartDecoding(now);
    Begun() = std::move(content);
}

void OpenShippedContent(const std::string& folder) {
    if (!Begun() || Begun()->folder != folder) BeginShippedContent(folder);
    auto content = std::move(*Begun());
    Begun().reset();
    std::string error;
    using Decode = Stage::BundleAssets::Decode;
    if (!Stage::BundleAssets::LoadAll(*content.decoding, error, Stage::BundleAssets::Kept::WhileDrawn) ||
        !Stage::BundleAssets::LoadAllWhenDrawn(content.withLevel, error) ||
        !Stage::BundleAssets::LoadAllWhenDrawn(content.whenDrawn, error, Decode::EachAlone)) {
        ForgetFresh(content);
        throw std::runtime_error(error);
    }
}

}  // namespace Quorlin::Game
