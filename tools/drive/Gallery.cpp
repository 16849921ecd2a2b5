#include "drive/Gallery.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <vector>

#include "app/App.h"
#include "app/Ports.h"
#include "base/Log.h"
#include "drive/ContactSheet.h"
#include "library/LibraryPorts.h"
#include "stage/assets/Assets.h"
#include "stage/assets/Bundle.h"
#include "stage/host/Host.h"
#include "stage/input/Input.h"
#include "stage/render/Display.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"
#include "ui/overlays/Overlay.h"
#include "ui/panels/BasePanel.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game::Drive {
namespace {

struct Orientation {
    const char* name;
    glm::ivec2 size;
};
constexpr Orientation kOrientations[] = {{"portrait", {1080, 1920}}, {"landscape", {1920, 1080}}};
constexpr int kGallerySettleFrames = 60;  // windows and panels spring in, labels fit
constexpr int kSheetColumns = 6;
constexpr int kSheetShrink = 4;

// "templates/kit/Button.green.xml" -> "kit/Button.green"
std::vector<std::string> TemplateNames() {
    std::vector<std::string> names;
    constexpr std::string_view folder = "templates/", extension = ".xml";
    for (const auto& bundle : Stage::Assets::Bundles())
        for (const auto& entry : bundle->Entries())
            if (entry.starts_with(folder) && entry.ends_with(extension))
                names.push_back(entry.substr(folder.size(), entry.size() - folder.size() - extension.size()));
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string FileName(std::string name) {
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// What a template needs of the running game before it is made: the shipped library's files,
// which the developer widgets read (wired again for each, since the boot scene's template lets go
// of the game's ports). The remote log closes the first of its widgets in a run unless it starts
// by itself (the overlay opens it at its start): the gallery draws the next one, after that first
// opening has come and gone, as a developer sees it.
void PrepareFor(const std::string& name, const std::string& content) {
    WireLibraryPorts(content);
    if (name != "devtools/RemoteDebugWidget") return;
    if (auto first = Stage::Templates::Instantiate(name, CreateCanvas())) {
        Stage::World::Instance().Step(0);
        if (first) first->Destroy();
    }
}

// One template on a fresh canvas, windows opened, after the motion settles. False when it
// does not load or logs an error.
bool Draw(Stage::Host& host, const std::string& name, const std::string& content, Stage::Bitmap& picture,
          std::string& fault) {
    std::string firstError;
    auto previous = Core::Log::SetListener([&](std::string_view message, std::string_view, Core::LogType type) {
        if (firstError.empty() && (type == Core::LogType::Error || type == Core::LogType::Exception))
            firstError = message;
    });
    Stage::World::Instance().Reset();
    Stage::Input::Reset();
    PrepareFor(name, content);
    auto node = Stage::Templates::Instantiate(name, CreateCanvas());
    // Windows are shown on their own: the gallery draws each template without a window manager.
    std::vector<Core::Ref<BaseWindow>> windows;
    if (node) windows = node->GetComponentsInChildren<BaseWindow>(true);
    for (auto& window : windows) {
        window->HideUntilStartsShowing();
        window->GetNode().SetActive(true);
        window->Prepare();
        window->Show();
    }
    // HUD panels hide themselves when made: show them, and dispose them afterwards as their owner would.
    std::vector<Core::Ref<BasePanel>> panels;
    if (node) panels = node->GetComponentsInChildren<BasePanel>(true);
    for (auto& panel : panels)
        if (panel->IsInitialized()) panel->Show();
    for (int i = 0; i < kGallerySettleFrames && host.Frame(); ++i) {
    }
    picture = host.TakePicture();
    for (auto& window : windows)
        if (window) window->Dispose(true);
    for (auto& panel : panels)
        if (panel) panel->Dispose();
    // Overlays too must be disposed by their owner before they go.
    std::vector<Core::Ref<Overlay>> overlays;
    if (node) overlays = node->GetComponentsInChildren<Overlay>(true);
    for (auto& overlay : overlays)
        if (overlay) overlay->Dispose();
    Core::Log::SetListener(previous);
    fault = !node ? "did not load" : firstError;
    return fault.empty();
}

}  // namespace

bool DrawGallery(const AppOptions& options, const std::string& folder, std::ostream& out) {
    Stage::HostSettings settings;
    settings.title = "Lumora (gallery)";
    settings.size = kOrientations[0].size;
    settings.offscreen = true;
    settings.stepped = true;
    Stage::Host host(settings);
    // A data folder of the gallery's own (the widgets keep settings), unless one is given.
    AppOptions galleryOptions = options;
    std::filesystem::path ownData;
    if (galleryOptions.data.empty()) {
        ownData = std::filesystem::temp_directory_path() /
                  ("lumora-gallery-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(ownData);
        galleryOptions.data = ownData.string();
    }
    OpenContent(galleryOptions);
    std::filesystem::create_directories(folder);
    bool allDrawn = true;
    auto names = TemplateNames();
    for (const auto& orientation : kOrientations) {
        host.Resize(orientation.size);
        host.Frame();
        std::vector<Stage::Bitmap> pictures;
        for (const auto& name : names) {
            Stage::Bitmap picture;
            std::string fault;
            if (!Draw(host, name, galleryOptions.content, picture, fault)) {
                allDrawn = false;
                out << "FAIL " << name << " (" << orientation.name << "): " << fault << "\n";
            }
            auto path = folder + "/" + FileName(name) + "_" + orientation.name + ".png";
            Stage::Display::SavePng(picture, path);
            pictures.push_back(std::move(picture));
        }
        auto sheet = folder + "/contact_" + std::string(orientation.name) + ".png";
        Stage::Display::SavePng(ContactSheet(pictures, kSheetColumns, kSheetShrink), sheet);
        out << names.size() << " templates drawn " << orientation.name << "; contact sheet " << sheet << "\n";
    }
    Stage::World::Instance().Reset();
    LibraryPorts::Reset();
    if (!ownData.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(ownData, ignored);
    }
    return allDrawn;
}

}  // namespace Quorlin::Game::Drive
