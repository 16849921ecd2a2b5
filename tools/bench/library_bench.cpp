// Speed of loading the content library at start: the saved copy read, parsed and loaded into
// every library (the target is at most 30 ms), and the first start that restores it from the
// shipped gzip file first.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "base/Log.h"
#include "base/files/Files.h"
#include "device/KeyValueStore.h"
#include "device/desktop/DesktopDevice.h"
#include "library/core/DefaultLibraryPorts.h"
#include "library/core/loading/GameLibraryController.h"
#include "pack/LibraryPacker.h"

using namespace Quorlin;

namespace {

/// A device with the sample library shipped, in a temporary folder.
class BenchPorts : public Game::DefaultLibraryPorts {
public:
    explicit BenchPorts(std::string root) : _root(std::move(root)), _store(_root + "/settings.json") {}
    std::string PersistentDataFolder() const override { return _root + "/data"; }
    Device::KeyValueStore& Store() const override { return _store; }
    std::string ShippedFolder() const override { return _root + "/shipped"; }

private:
    std::string _root;
    mutable Device::KeyValueStore _store;
};

struct Phone {
    std::string root;
    Core::Shared<BenchPorts> ports;
    Core::Shared<Game::GameLibraryController> controller;

    Phone() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumora-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data()) ? pattern : std::string();
        const auto packed = Game::Pack::PackLibrary(LUMORA_SOURCE_DIR "/content", {});
        std::filesystem::create_directories(root + "/shipped");
        for (const auto& [name, bytes] : packed.shipped) Core::Files::Write(root + "/shipped/" + name, bytes);
        ports = Core::MakeShared<BenchPorts>(root);
        Game::LibraryPorts::Set(ports);
        controller = Core::MakeShared<Game::GameLibraryController>();
    }
    ~Phone() {
        controller.Reset();
        Game::LibraryPorts::Reset();
        std::filesystem::remove_all(root);
    }
    void Load() {
        controller->LoadDataFromLocal(Core::Callback<void()>::Unowned([] {}));
    }
};

void LoadSavedCopy(benchmark::State& state) {
    Core::Log::SetEcho(false);
    Phone device;
    device.Load();  // restores the shipped copy once; every later start reads the saved one
    for (auto _ : state) device.Load();
    state.counters["kb"] =
        static_cast<double>(std::filesystem::file_size(device.root + "/data/Library/Library.txt")) / 1024;
}
BENCHMARK(LoadSavedCopy)->Unit(benchmark::kMillisecond);

void LoadAfterUpdate(benchmark::State& state) {
    Core::Log::SetEcho(false);
    Phone device;
    int versionCode = 1;
    for (auto _ : state) {
        ::Quorlin::Device::DesktopDevice::Get().versionCode = ++versionCode;  // an app update each time
        device.Load();
    }
    ::Quorlin::Device::DesktopDevice::Reset();
}
BENCHMARK(LoadAfterUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
