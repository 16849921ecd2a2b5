#include "drive/Gallery.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <vector>

#include "app/App.h"
#include "base/Log.h"
#include "drive/ContactSheet.h"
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

// One template on a fresh canvas, windows opened, after the motion settles. False when it
// does not load or logs an error.
bool Draw(Stage::Host& host, const std::string& name, Stage::Bitmap& picture, std::string& fault) {
    std::string firstError;
    auto previous = Core::Log::SetListener([&](std::string_view message, std::string_view, Core::LogType type) {
        if (firstError.empty() && (type == Core::LogType::Error || type == Core::LogType::Exception))
            firstError = message;
    });
    Stage::World::Instance().Reset();
    Stage::Input::Reset();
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
    OpenContent(options);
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
            if (!Draw(host, name, picture, fault)) {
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
    return allDrawn;
}

}  // namespace Quorlin::Game::Drive
