/*
 * Reads the content folder, checks it, builds images, sounds, videos, levels and library files
 * from it, and writes one folder for the app and, if asked, one for the static host. PackContent
 * settles the folders and hands over to Run, whose Go calls the steps in a fixed order: collectors
 * fill job lists, names and entries, then come the checks, the rendering and the zips. The steps
 * share Run's members, chiefly _names, _entries, _levelFiles and _hostFiles. Costly results are
 * cached under keys made from their inputs. The output folders are replaced after all building is
 * done.
 */
#include "pack/Packer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "base/crypto/Base64.h"
#include "base/crypto/Crypto.h"
#include "base/fields/Json.h"
#include "pack/AtlasBuilder.h"
#include "pack/BundleWriter.h"
#include "pack/Cache.h"
#include "pack/ContentError.h"
#include "pack/ContentNames.h"
#include "pack/DirectorCheck.h"
#include "pack/IconSet.h"
#include "pack/LevelDrawing.h"
#include "pack/LibraryBundles.h"
#include "pack/SvgRender.h"
#include "pack/Synth.h"
#include "pack/ThreadPool.h"
#include "pack/VideoRecipe.h"
#include "stage/animation/Clips.h"
#include "stage/assets/BundleIndex.h"
#include "stage/canvas/RectTransform.h"
#include "stage/templates/Templates.h"
#include "stage/timeline/Timelines.h"
#include "stage/video/VideoEncoder.h"

namespace Quorlin::Game::Pack {

namespace fs = std::filesystem;
using Core::Crypto::Crc32;
using Core::Crypto::Sha256Hex;

namespace {

// Bump when a step's output changes for the same input, so old cache entries are not reused.
constexpr const char* RenderVersion = "render-2";
constexpr const char* SoundVersion = "sound-1";
constexpr const char* AtlasVersion = "atlas-4";
constexpr const char* BundleVersion = "bundle-1";
constexpr const char* VideoVersion = "video-1";
constexpr const char* VideoFolder = "video";
constexpr const char* VideoArtFolder = "art";
// Part of each video's cache key, so a new value makes the videos be encoded again.
constexpr int VideoQuality = 3;
// Used for an SVG whose .slice sets no scale and for an icon line without a fourth word.
constexpr double DefaultScale = 2;
constexpr int DefaultSupersample = 2;
constexpr const char* IconSetPath = "@iconify-json/fluent-emoji/icons.json";
constexpr const char* IconSetPackage = "@iconify-json/fluent-emoji/package.json";
// A font marked "system" in fonts.txt must have a path that starts with this text.
constexpr const char* SystemFontFolder = "/usr/share/fonts/";
constexpr const char* LevelsFolder = "levels";
constexpr const char* LevelsIndex = "LevelsCacheInfo.txt";
constexpr const char* ConfigFolder = "config";
constexpr const char* StoreFolder = "store";
constexpr const char* UnitsFile = "units.txt";
constexpr double MaxUnits = 1000;

// The shipped level index as the game reads it.
struct ShippedLevelIndex {
    // One page of a shipped level. The order is the level's id, pages count from 1, and the file
    // name is given without the "levels/" folder.
    struct Entry {
        int order = 0;
        int page = 0;
        std::string fileName;
        void Bind(Core::Fields& fields) { FIELDS(fields, order, page, fileName); }
    };
    std::vector<Entry> levels;
    void Bind(Core::Fields& fields) { FIELDS(fields, levels); }
};

// A failure here is a plain runtime_error with no line, unlike the ContentError used for faults in
// the content itself.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // Makes the parent folders first, so that names with folders such as "levels/level_7_1.json"
    // can be written into an empty folder.
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings late write errors, such as a full disk, to light; the stream's
    // destructor would drop them silently.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative char values, which
    // bytes of UTF-8 text may be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// RecipeLineWords split at blanks; a word in double quotes may hold blanks ("Font Name.ttf"). An unclosed
// quote stays part of its word, so that the name checks refuse it.
std::vector<std::string> RecipeLineWords(const std::string& line) {
    // The comment is cut off before quotes are looked at, so a "#" inside a quoted word starts a
    // comment too. Without a "#", find gives npos and substr takes the whole line.
    const std::string text = line.substr(0, line.find('#'));
    std::vector<std::string> words;
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t\r", at);
        if (at == std::string::npos) break;
        if (text[at] == '"') {
            // For the line "Font Name.ttf" npm x.ttf, with its first word quoted as shown, this
            // gives three words, the first without its quotes. If no closing quote follows, the
            // code falls through and splits at the blank, and the quote mark stays in the word.
            const auto close = text.find('"', at + 1);
            if (close != std::string::npos) {
                words.push_back(text.substr(at + 1, close - at - 1));
                // Goes on right behind the closing quote, so a word may follow it without a blank
                // between them.
                at = close + 1;
                continue;
            }
        }
        const auto end = text.find_first_of(" \t\r", at);
        words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end;
    }
    return words;
}

// Lines of a small text file with comments removed, numbered from 1.
std::vector<std::pair<int, std::vector<std::string>>> Lines(const std::string& text) {
    std::vector<std::pair<int, std::vector<std::string>>> lines;
    std::istringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counted for blank and comment lines as well, so the numbers match what an editor shows.
        ++number;
        auto words = RecipeLineWords(line);
        // A returned line has at least one word, which is why callers may read words[0] without a
        // check.
        if (!words.empty()) lines.emplace_back(number, std::move(words));
    }
    return lines;
}

// Slashes are refused, so a name that passes is a single path component. With blanksInside a blank
// may stand between other characters, but not at either end.
bool PlainName(const std::string& name, bool blanksInside = false) {
    if (name.empty() || name == "." || name == ".." || name.front() == ' ' || name.back() == ' ') return false;
    return std::all_of(name.begin(), name.end(), [blanksInside](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.' || (blanksInside && c == ' ');
    });
}

// "templates/kit/Window.xml" → "kit/Window": the name content uses for a file of a kind.
std::string NameOf(const std::string& path, const char* kind) {
    // Takes a path relative to the content folder. Only the last extension is removed, and the
    // case is kept, so callers that compare names put both sides in lower case.
    return fs::path(path).lexically_relative(kind).replace_extension("").generic_string();
}

// One line of bundles.txt. Other steps go through the listings in file order, which puts a bundle
// after those it depends on.
struct BundleListing {
    std::string name;
    bool host = false;
    int version = 1;
    // Kept so that WriteBundles can point at this line when the bundle turns out to have no
    // content.
    int line = 0;
    std::vector<std::string> deps;
    std::vector<std::string> visible;  // itself and every bundle it depends on, directly or not
};

// One SVG (own art or an icon) to render into a bundle's atlas.
struct SpriteJob {
    std::string bundle;
    std::string name;
    std::string file;
    int line = 0;  // the line of an icon list; 0 for an SVG file
    // Set together with borderLine when a .slice gives a border, so that a border too wide for the
    // image can be reported at its own line.
    std::string sliceFile;
    std::string icon;  // the icon's name in the icon set; its SVG is read only when it must be drawn
    std::string svg;
    SvgRenderOptions render;
    // In canvas units here; AtlasSpritesOf multiplies by the render scale to get pixels. Numbers 0
    // and 2 count against the width, 1 and 3 against the height.
    std::array<double, 4> border{0, 0, 0, 0};
    std::array<double, 2> pivot{0.5, 0.5};
    double units = 1;  // canvas units to one unit of the sprite's size in the game
    int borderLine = 0;
    // The cache key of the rendered image. It also goes into the atlas key, so a changed drawing
    // leads to a new atlas.
    std::string key;
    // Empty until RenderSprites has run.
    Image image;
};

// A video recipe with everything it reads, made into an MP4 file shipped beside the bundles.
struct VideoJob {
    std::string file;
    std::string shippedName;  // "StartVideo.mp4"
    VideoRecipe recipe;
    std::map<std::string, std::string> svgs;  // art name → SVG text
    std::string soundFile;
    // Read when the job is collected; an empty text means that the video is encoded without sound.
    std::string soundText;
    std::string key;
};

// One sound recipe and the WAV made of it. CollectSounds leaves wav empty, a worker of
// SynthesiseSounds fills it, and it is then moved into the bundle's entries.
struct SoundJob {
    std::string bundle;
    std::string entry;
    std::string file;
    std::string text;
    std::string wav;
};

/// The whole run: content read, checked, built and written.
class Run {
public:
    // Keeps a reference, not a copy, so the options must outlive the run.
    explicit Run(const PackOptions& options) : _options(options) {}

    PackStats Go();

private:
    // The full path of a file given relative to the content folder, used both to read it and to
    // name it in faults.
    std::string ContentFile(const fs::path& relative) const {
        return (fs::path(_options.content) / relative).generic_string();
    }
    void ReadBundles();
    std::vector<fs::path> FilesOf(const std::string& kind, const std::string& bundle,
                                  const std::string& extension) const;
    void CheckFolders() const;
    void CollectArt();
    void ReadSlice(SpriteJob& job, const fs::path& slice);
    void ReadIcons(const std::string& bundle, const fs::path& list);
    void ApplyUnits();
    void RenderSprites();
    std::vector<AtlasSprite> AtlasSpritesOf(const std::string& bundle, std::string& key) const;
    std::map<std::string, std::string> AtlasFiles(const std::string& bundle, const std::vector<AtlasSprite>& sprites,
                                                  const std::string& key);
    void BuildAtlases();
    void CollectSounds();
    void SynthesiseSounds();
    void CollectTemplatesAndClips();
    void CollectVideos();
    void MakeVideos();
    std::string EncodeVideo(const VideoJob& job) const;
    const BundleListing& Listing(const std::string& name) const;
    Stage::CheckContext ContextFor(const BundleListing& bundle) const;
    std::function<std::optional<std::string>(std::string_view)> TimelineTextFor(const BundleListing& bundle) const;
    void CheckTemplates();
    void CollectFonts();
    void CollectLevels();
    void ShipJsonFolder(const char* folder, const char* onlyJson,
                        const std::function<std::string(const Core::FieldTree&)>& fault);
    void CollectConfig();
    void CollectStore();
    void CollectLibrary();
    void WriteBundles();
    void WriteFolders();

    const PackOptions& _options;
    // Made at the start of Go, before any step that asks for it.
    std::unique_ptr<Cache> _cache;
    int _jobs = 1;
    std::vector<BundleListing> _bundles;
    std::vector<SpriteJob> _sprites;
    std::vector<SoundJob> _sounds;
    std::vector<VideoJob> _videos;
    std::vector<std::pair<std::string, std::string>> _templates;      // bundle, file
    std::vector<std::pair<std::string, std::string>> _clipFiles;      // bundle, file
    std::vector<std::pair<std::string, std::string>> _timelineFiles;  // bundle, file
    std::shared_ptr<const IconSet> _icons;
    // The render workers run in parallel and several may need an icon at once; the flag lets one
    // of them load the large set while the others wait.
    std::once_flag _iconsLoaded;
    // Written before the render workers start and only read by them, so it needs no lock.
    std::string _iconSetVersion;
    // Names of sprites, clips, sounds, templates and fonts by bundle. The collectors fill it, and
    // the checks look references up in it before anything is rendered.
    ContentNames _names;
    // What goes into each bundle's zip. It gathers files as they are read, then atlases and sounds
    // as they are made, so it is complete only when WriteBundles starts.
    std::map<std::string, std::map<std::string, std::string>> _entries;  // bundle → path → bytes
    std::map<std::string, std::string> _bundleFiles;                     // bundle → file name
    std::map<std::string, std::string> _bundleBytes;
    std::map<std::string, std::string> _levelFiles;  // path in the shipped folder → bytes
    std::map<std::string, std::string> _hostFiles;   // path in the static host folder → bytes
    // Counted by parallel workers, hence atomic; Go copies both into the statistics at the end.
    std::atomic<int> _rendered{0}, _synthesised{0};
    PackStats _stats;
};

void Run::ReadBundles() {
    const std::string file = ContentFile("bundles.txt");
    if (!fs::exists(file)) throw ContentError(file, 0, "missing: it lists the bundles and where they go");
    for (const auto& [line, words] : Lines(ReadFile(file))) {
        if (words.size() < 2 || (words[1] != "shipped" && words[1] != "host"))
            throw ContentError(file, line, "expected: NAME shipped|host [version=N] [DEPENDENCY...]");
        BundleListing listing;
        listing.name = words[0];
        listing.host = words[1] == "host";
        listing.line = line;
        // Comparing the name with its lower-case form refuses capitals, and dots are refused
        // separately because PlainName allows them.
        if (!PlainName(listing.name) || listing.name != Lower(listing.name) ||
            listing.name.find('.') != std::string::npos)
            throw ContentError(file, line, "bundle names are lower-case letters, digits, '-' and '_'");
        for (const auto& b : _bundles) {
            if (b.name == listing.name)
                throw ContentError(file, line, "bundle \"" + listing.name + "\" is listed twice");
        }
        // A bundle sees its own content, so it heads the list of what it may refer to.
        listing.visible.push_back(listing.name);
        for (std::size_t i = 2; i < words.size(); ++i) {
            if (words[i].rfind("version=", 0) == 0) {
                // The eight characters of "version=" are dropped, so "version=3" gives 3; 0 and
                // 1.5 are refused below.
                const double v = Number(words[i].substr(8), file, line);
                if (v < 1 || v != std::floor(v)) throw ContentError(file, line, "version is a whole number from 1");
                listing.version = static_cast<int>(v);
                continue;
            }
            // Only bundles already read are searched. This rules out cycles and means that the
            // dependency's own visible list is complete.
            const auto dep = std::find_if(_bundles.begin(), _bundles.end(),
                                          [&name = words[i]](const BundleListing& b) { return b.name == name; });
            if (dep == _bundles.end())
                throw ContentError(file, line,
                                   "dependency \"" + words[i] + "\" must be listed above the bundle that needs it");
            listing.deps.push_back(words[i]);
            // Indirect dependencies come along: if b needs a and c needs b, c sees c, b and a,
            // while its deps hold just b. The search keeps a bundle reached by two ways from
            // appearing twice.
            for (const auto& v : dep->visible) {
                if (std::find(listing.visible.begin(), listing.visible.end(), v) == listing.visible.end())
                    listing.visible.push_back(v);
            }
        }
        _bundles.push_back(listing);
    }
    if (_bundles.empty()) throw ContentError(file, 0, "lists no bundle");
}

std::vector<fs::path> Run::FilesOf(const std::string& kind, const std::string& bundle,
                                   const std::string& extension) const {
    std::vector<fs::path> files;
    const fs::path root = fs::path(_options.content) / kind / bundle;
    // A bundle need not have content of each kind, so a missing folder simply gives no files.
    if (!fs::is_directory(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Returned paths are relative to the content folder and begin with the kind. An empty
        // extension takes each regular file, which lets callers refuse those that do not belong.
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(fs::relative(entry.path(), fs::path(_options.content)));
    }
    // Folder listings have no fixed order; sorting keeps the collected jobs, and the fault found
    // first, the same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

// FilesOf looks only into folders of listed bundles, so without this check a misspelt folder would
// be left out without a word.
void Run::CheckFolders() const {
    for (const char* kind : {"art", "templates", "clips", "timelines", "sounds", "fonts"}) {
        const fs::path root = fs::path(_options.content) / kind;
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::directory_iterator(root)) {
            const auto name = entry.path().filename().string();
            const bool listed =
                std::any_of(_bundles.begin(), _bundles.end(), [&](const BundleListing& b) { return b.name == name; });
            if (!entry.is_directory() || !listed)
                throw ContentError(
                    ContentFile(fs::path(kind) / name), 0,
                    "every folder under content/" + std::string(kind) + " is a bundle listed in bundles.txt");
        }
    }
}

// Settings are applied line by line over the job's defaults, so a setting given twice ends with
// the later value.
void Run::ReadSlice(SpriteJob& job, const fs::path& slice) {
    const auto file = ContentFile(slice);
    for (const auto& [line, words] : Lines(ReadFile(file))) {
        const auto& key = words[0];
        // Reads the numbers behind the setting's name and insists on the exact count: "border"
        // with three numbers is a fault.
        auto numbers = [&, line = line, &words = words](std::size_t count) {
            if (words.size() != count + 1)
                throw ContentError(file, line, key + " takes " + std::to_string(count) + " numbers");
            std::vector<double> values;
            for (std::size_t i = 1; i <= count; ++i) values.push_back(Number(words[i], file, line));
            return values;
        };
        if (key == "border") {
            const auto v = numbers(4);
            if (std::any_of(v.begin(), v.end(), [](double x) { return x < 0; }))
                throw ContentError(file, line, "border is never negative");
            job.border = {v[0], v[1], v[2], v[3]};
            // Whether the border fits can be judged only against the rendered image, so its place
            // is remembered for a fault in AtlasSpritesOf.
            job.borderLine = line;
            job.sliceFile = file;
        } else if (key == "pivot") {
            const auto v = numbers(2);
            job.pivot = {v[0], v[1]};
        } else if (key == "scale") {
            const auto v = numbers(1);
            if (v[0] < 1 || v[0] > 4) throw ContentError(file, line, "scale lies between 1 and 4");
            job.render.scale = v[0];
        } else if (key == "supersample") {
            const auto v = numbers(1);
            if (v[0] < 1 || v[0] > 4 || v[0] != std::floor(v[0]))
                throw ContentError(file, line, "supersample is 1, 2, 3 or 4");
            job.render.supersample = static_cast<int>(v[0]);
        } else {
            throw ContentError(file, line, "unknown setting \"" + key + "\" (border, pivot, scale, supersample)");
        }
    }
}

// Makes one sprite job per line of an icon list. The icon's drawing is not read here: when the
// cache holds the image, the icon set need not be opened at all.
void Run::ReadIcons(const std::string& bundle, const fs::path& list) {
    const auto file = ContentFile(list);
    for (const auto& [line, words] : Lines(ReadFile(file))) {
        if (words.size() < 3 || words.size() > 4) throw ContentError(file, line, "expected: ASSET ICON SIZE [SCALE]");
        if (!PlainName(words[0]) || words[0].find('.') != std::string::npos)
            throw ContentError(file, line, "asset names are letters, digits, '-' and '_'");
        SpriteJob job;
        job.bundle = bundle;
        job.file = file;
        job.line = line;
        // The name starts with the folder of the list, not the list itself: asset "Star" in
        // "art/kit/icons.txt" becomes "kit/star".
        job.name = Lower((list.parent_path().lexically_relative("art") / words[0]).generic_string());
        job.icon = words[1];
        const double size = Number(words[2], file, line);
        if (size < 8 || size > 1024) throw ContentError(file, line, "size lies between 8 and 1024 canvas units");
        // Icons are square, so one size serves as both width and height.
        job.render.width = job.render.height = size;
        job.render.scale = words.size() == 4 ? Number(words[3], file, line) : DefaultScale;
        if (job.render.scale < 1 || job.render.scale > 4) throw ContentError(file, line, "scale lies between 1 and 4");
        job.render.supersample = DefaultSupersample;
        _sprites.push_back(std::move(job));
    }
}

// Gathers the sprites of all bundles and records their names. Nothing is drawn yet, so bad names
// and settings come to light before the slow work starts.
void Run::CollectArt() {
    for (const auto& bundle : _bundles) {
        for (const auto& path : FilesOf("art", bundle.name, "")) {
            const auto extension = path.extension().string();
            if (extension == ".svg") {
                SpriteJob job;
                job.bundle = bundle.name;
                job.file = ContentFile(path);
                job.name = Lower((path.lexically_relative("art").replace_extension("")).generic_string());
                job.svg = ReadFile(job.file);
                job.render.scale = DefaultScale;
                job.render.supersample = DefaultSupersample;
                // The path is copied because replace_extension changes it in place. Without a
                // .slice file beside the SVG the defaults set above remain.
                auto slice = path;
                slice.replace_extension(".slice");
                if (fs::exists(fs::path(_options.content) / slice)) ReadSlice(job, slice);
                _sprites.push_back(std::move(job));
            } else if (extension == ".slice") {
                auto svg = path;
                // A .slice without its SVG would have no effect, so it is refused. When the SVG
                // exists the file needs nothing more here, since the SVG's own turn reads it.
                if (!fs::exists(fs::path(_options.content) / svg.replace_extension(".svg")))
                    throw ContentError(ContentFile(path), 0, "no SVG of the same name beside it");
            } else if (path.filename() == "icons.txt") {
                ReadIcons(bundle.name, path);
            } else if (path.filename() != UnitsFile) {
                throw ContentError(ContentFile(path), 0, "art holds .svg, .slice, icons.txt and units.txt files only");
            }
        }
    }
    // Runs after all jobs are gathered, so icons get their folder's units just as drawn SVGs do.
    ApplyUnits();
    std::set<std::string> seen;
    for (const auto& job : _sprites) {
        // Names were put in lower case, so "Star.svg" and "star.svg" clash on a disk that keeps
        // them apart, and so do an SVG and an icon line of the same name.
        if (!seen.insert(job.name).second)
            throw ContentError(job.file, job.line, "sprite \"" + job.name + "\" is defined twice");
        _names.sprites[job.bundle].insert(job.name);
    }
}

// A folder's "units.txt" holds the canvas units that make one unit of the game's world for every
// sprite of that folder (the level's art, drawn in canvas units, lies in world units of 100).
void Run::ApplyUnits() {
    // Looks only into the folder that holds the sprite's file: a units.txt does not reach into
    // subfolders, whose sprites keep 1 unless they have a file of their own.
    for (auto& job : _sprites) {
        const fs::path folder = fs::path(job.file).parent_path();
        const fs::path units = folder / UnitsFile;
        if (!fs::exists(units)) continue;
        const auto lines = Lines(ReadFile(units));
        const std::string file = units.generic_string();
        if (lines.size() != 1 || lines[0].second.size() != 1)
            throw ContentError(file, 0, "units.txt holds one number: canvas units to one unit of the game");
        job.units = Number(lines[0].second[0], file, lines[0].first);
        if (job.units < 1 || job.units > MaxUnits)
            throw ContentError(file, lines[0].first, "units lie between 1 and " + std::to_string(MaxUnits));
    }
}

// The icon set is large, so cache keys name its package version instead of its bytes; npm
// packages never change under one version.
std::string IconSetVersion(const std::string& modules) {
    const auto path = fs::path(modules) / IconSetPackage;
    std::ifstream file(path);
    // An empty version tells RenderSprites that icons cannot be keyed; they are then drawn in each
    // run and not cached.
    if (!file) return {};
    struct PackageFile {
        std::string version;
        void Bind(Core::Fields& fields) { FIELDS(fields, version); }
    } package;
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Core::Json::FromJson(text, package) ? package.version : "";
}

// Fills the image of each sprite job, from the cache where possible. BuildAtlases reads these
// images, so it has to come later.
void Run::RenderSprites() {
    if (std::any_of(_sprites.begin(), _sprites.end(), [](const SpriteJob& job) { return !job.icon.empty(); }))
        _iconSetVersion = IconSetVersion(_options.modules);
    // Each worker changes only the job at its own index and the vector does not grow here, so the
    // jobs need no lock.
    ParallelFor(_sprites.size(), _jobs, [&](std::size_t i) {
        auto& job = _sprites[i];
        std::ostringstream settings;
        // What changes the pixels belongs in the key. Pivot, border and units do not, so editing
        // them leaves the cached image in use.
        settings << job.render.scale << ' ' << job.render.supersample << ' ' << job.render.width << ' '
                 << job.render.height;
        // An SVG is keyed by its full text, an icon by package version and name, since its drawing
        // has not been read yet.
        const auto source = job.icon.empty() ? job.svg : "icon " + _iconSetVersion + " " + job.icon;
        job.key = "r-" + KeyBuilder().Add(RenderVersion).Add(source).Add(settings.str()).Key();
        const bool keyed = job.icon.empty() || !_iconSetVersion.empty();  // no version: always draw the icon
        const auto cached = keyed ? _cache->Get(job.key) : std::nullopt;
        // An entry that cannot be turned back into an image is treated as missing, and the sprite
        // is drawn again.
        if (cached && DeserialiseImage(*cached, job.image)) return;
        if (!job.icon.empty()) {
            std::call_once(_iconsLoaded,
                           [&] { _icons = IconSet::Load((fs::path(_options.modules) / IconSetPath).string()); });
            // Each job gets its own copy of the drawing. An empty text means that the set does not
            // know the name.
            job.svg = _icons->Svg(job.icon);
            if (job.svg.empty())
                throw ContentError(job.file, job.line, "the icon set has no icon \"" + job.icon + "\"");
        }
        try {
            job.image = RenderSvg(job.svg, job.file, job.render);
        } catch (const ContentError& error) {
            // The renderer reports places within the SVG, which mean nothing for a list of icons,
            // so only its reason is kept and put at the icon's line.
            if (job.line > 0) throw ContentError(job.file, job.line, error.Reason());  // an icon: blame its list line
            throw;
        }
        // The padding counts on both sides, hence twice. The check stands before the image is
        // cached, so an image that fails it is not stored.
        if (std::max(job.image.width, job.image.height) + 2 * AtlasPadding > AtlasMaxSide)
            throw ContentError(job.file, job.line,
                               "too large for an atlas page at scale " + std::to_string(job.render.scale).substr(0, 4) +
                                   " (use a .slice with a smaller scale)");
        if (keyed) _cache->Put(job.key, SerialiseImage(job.image));
        ++_rendered;
    });
}

// The bundle's sprites in name order, with borders in atlas pixels, and the key of the whole atlas.
std::vector<AtlasSprite> Run::AtlasSpritesOf(const std::string& bundle, std::string& key) const {
    std::vector<const SpriteJob*> jobs;
    for (const auto& job : _sprites) {
        if (job.bundle == bundle) jobs.push_back(&job);
    }
    // With a fixed order the same sprites give the same key and layout, however they were
    // collected.
    std::sort(jobs.begin(), jobs.end(), [](const SpriteJob* a, const SpriteJob* b) { return a->name < b->name; });
    KeyBuilder builder;
    // The bundle's name is part of the key because the names of the atlas files contain it.
    builder.Add(AtlasVersion).Add(bundle);
    std::vector<AtlasSprite> sprites;
    for (const auto* job : jobs) {
        AtlasSprite sprite;
        sprite.name = job->name;
        sprite.image = job->image;
        sprite.pivot = job->pivot;
        // Pixels to one unit of the game: scale 2 and 100 canvas units to a unit give 200.
        sprite.scale = job->render.scale * job->units;
        // A border of 12 canvas units at scale 1.5 becomes 18 pixels; fractions are rounded, so
        // 12.3 at scale 2 becomes 25. The units factor plays no part, since borders are counted in
        // atlas pixels.
        for (int i = 0; i < 4; ++i)
            sprite.border[i] = static_cast<int>(std::lround(job->border[i] * job->render.scale));
        // At least one pixel must be left between opposite borders: 20 and 20 are refused in an
        // image 40 wide but fit one of 41.
        if (sprite.border[0] + sprite.border[2] >= sprite.image.width ||
            sprite.border[1] + sprite.border[3] >= sprite.image.height)
            throw ContentError(job->sliceFile, job->borderLine,
                               "border leaves no middle in a sprite of " + std::to_string(sprite.image.width) + "x" +
                                   std::to_string(sprite.image.height) + " pixels");
        // These values shape the atlas but not the rendered image, so they are missing from the
        // sprite's own key and must be added here.
        std::ostringstream extra;
        extra << job->pivot[0] << ' ' << job->pivot[1] << ' ' << sprite.scale;
        for (const int b : sprite.border) extra << ' ' << b;
        builder.Add(job->name).Add(job->key).Add(extra.str());
        sprites.push_back(std::move(sprite));
    }
    key = "a-" + builder.Key();
    return sprites;
}

// The atlas files of a bundle (JSON and pages), from the cache or packed afresh.
std::map<std::string, std::string> Run::AtlasFiles(const std::string& bundle, const std::vector<AtlasSprite>& sprites,
                                                   const std::string& key) {
    std::map<std::string, std::string> files;
    if (const auto cached = _cache->Get(key)) {
        // The cached entry is a JSON map of file names to Base64 bytes.
        std::map<std::string, std::string> blob;
        if (Core::Json::FromJson(*cached, blob)) {
            for (const auto& [path, text] : blob) {
                // The cache holds the files as JSON, which cannot carry raw PNG bytes, so they
                // were stored as Base64.
                const auto bytes = Core::Base64::Decode(text);
                if (!bytes) {
                    files.clear();  // a damaged entry is packed afresh
                    break;
                }
                files[path] = Core::AsText(*bytes);
            }
        }
        // An entry that was damaged or held no files leaves the map empty, and the atlas is then
        // built below.
        if (!files.empty()) return files;
    }
    const auto atlas = BuildAtlas(bundle, sprites);
    files["atlases/" + bundle + ".atlas.json"] = atlas.json;
    for (std::size_t p = 0; p < atlas.pages.size(); ++p)
        files["atlases/" + bundle + "_" + std::to_string(p) + ".png"] = EncodePng(atlas.pages[p]);
    // The same file map is stored that the function returns, so a later run gets the JSON and all
    // pages together or none.
    std::map<std::string, std::string> blob;
    for (const auto& [path, bytes] : files) blob[path] = Core::Base64::Encode(std::string_view(bytes));
    _cache->Put(key, Core::Json::ToJson(blob));
    ++_stats.atlasesBuilt;
    return files;
}

void Run::BuildAtlases() {
    for (const auto& bundle : _bundles) {
        std::string key;
        const auto sprites = AtlasSpritesOf(bundle.name, key);
        // A bundle without sprites gets no atlas files, not even an empty atlas JSON.
        if (sprites.empty()) continue;
        for (auto& [path, bytes] : AtlasFiles(bundle.name, sprites, key))
            _entries[bundle.name][path] = std::move(bytes);
    }
}

void Run::CollectSounds() {
    for (const auto& bundle : _bundles) {
        for (const auto& path : FilesOf("sounds", bundle.name, "")) {
            const auto file = ContentFile(path);
            if (path.extension() != ".recipe") throw ContentError(file, 0, "sounds holds .recipe files only");
            // The bundle holds the sound under the name of the file that will be made:
            // "sounds/kit/Tap.recipe" gives the entry "sounds/kit/Tap.wav" and the name "kit/tap".
            auto entry = path;
            entry.replace_extension(".wav");
            _sounds.push_back({bundle.name, entry.generic_string(), file, ReadFile(file), {}});
            _names.sounds[bundle.name].insert(
                Lower(path.lexically_relative("sounds").replace_extension("").generic_string()));
        }
    }
}

void Run::SynthesiseSounds() {
    ParallelFor(_sounds.size(), _jobs, [&](std::size_t i) {
        auto& job = _sounds[i];
        const auto recipe = ParseRecipe(job.text, job.file);  // always parsed, so faults show even when cached
        // Only the recipe's text and the step's version count, so two recipes with equal text
        // share one cached WAV.
        const auto key = "s-" + KeyBuilder().Add(SoundVersion).Add(job.text).Key();
        if (auto cached = _cache->Get(key)) {
            job.wav = std::move(*cached);
            return;
        }
        job.wav = EncodeWav(RenderRecipe(recipe, job.file), recipe.rate);
        _cache->Put(key, job.wav);
        ++_synthesised;
    });
    // Done after the parallel part, in one thread, because the workers may not insert into a
    // shared map at the same time.
    for (auto& job : _sounds) _entries[job.bundle][job.entry] = std::move(job.wav);
}

// content/video/NAME.video: a recipe of moving art (content/video/art/*.svg) and a synthesised
// sound, encoded at pack time and shipped as NAME.mp4 beside the bundles. Cached by everything it
// reads.
void Run::CollectVideos() {
    const fs::path root = fs::path(_options.content) / VideoFolder;
    if (!fs::is_directory(root)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(root)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const auto file = path.generic_string();
        if (path.extension() == ".recipe") continue;  // read by the video that names it
        if (path.filename() == VideoArtFolder && fs::is_directory(path)) continue;
        if (path.extension() != ".video" || !fs::is_regular_file(path))
            throw ContentError(file, 0, "video holds .video files, the .recipe sounds they name and art/");
        VideoJob job;
        job.file = file;
        job.shippedName = path.stem().string() + ".mp4";
        const auto text = ReadFile(path);
        job.recipe = ParseVideoRecipe(text, file);
        KeyBuilder key;
        key.Add(VideoVersion).Add(std::to_string(VideoQuality)).Add(text);
        for (const auto& layer : job.recipe.layers) {
            // A drawing used by several layers is read and keyed once. A layer without art has
            // nothing to read.
            if (layer.art.empty() || job.svgs.count(layer.art)) continue;
            // The video's own art first, then the bundles' art ("loading/room").
            auto svg = root / VideoArtFolder / (layer.art + ".svg");
            // Art in the video folder wins over bundle art of the same name, because the second
            // place is tried only when the first has no such file.
            if (!fs::is_regular_file(svg)) svg = fs::path(_options.content) / "art" / (layer.art + ".svg");
            if (!fs::is_regular_file(svg))
                throw ContentError(file, layer.line, "no art \"" + layer.art + "\" in video/art or art");
            job.svgs[layer.art] = ReadFile(svg);
            // The name goes in beside the text, so the key also changes when two drawings swap
            // their names.
            key.Add(layer.art).Add(job.svgs[layer.art]);
        }
        if (!job.recipe.sound.empty()) {
            job.soundFile = (root / job.recipe.sound).generic_string();
            if (!fs::is_regular_file(job.soundFile)) throw ContentError(file, 0, "no sound " + job.soundFile);
            job.soundText = ReadFile(job.soundFile);
            // The result is dropped: this only brings faults of the sound recipe to light now,
            // even when the finished video is cached. EncodeVideo parses the text again.
            ParseRecipe(job.soundText, job.soundFile);
            key.Add(job.soundText);
        }
        job.key = "v-" + key.Key();
        _videos.push_back(std::move(job));
    }
}

// Works through the videos one at a time and puts each MP4 among the shipped files under its plain
// name, so it lands at the top of the shipped folder.
void Run::MakeVideos() {
    for (const auto& job : _videos) {
        std::string bytes;
        if (auto cached = _cache->Get(job.key)) {
            bytes = std::move(*cached);
        } else {
            bytes = EncodeVideo(job);
            _cache->Put(job.key, bytes);
        }
        _levelFiles[job.shippedName] = std::move(bytes);
    }
}

std::string Run::EncodeVideo(const VideoJob& job) const {
    const auto& recipe = job.recipe;
    std::vector<float> sound;
    // Stays 0 for a silent video and is passed to the encoder in that form; with sound it becomes
    // the recipe's sample rate.
    int rate = 0;
    if (!job.soundText.empty()) {
        const auto parsed = ParseRecipe(job.soundText, job.soundFile);
        sound = RenderRecipe(parsed, job.soundFile);
        rate = parsed.rate;
        // Makes the sound as long as the picture: 2 seconds at a rate of 1000 keep 2000 samples,
        // with longer sound cut and shorter sound filled up with silence.
        sound.resize(static_cast<std::size_t>(recipe.length * rate), 0.0f);
    }
    fs::create_directories(_options.cache);
    // The encoder writes to a path, so the video goes through a temporary file. The job's key in
    // its name keeps different videos apart.
    const auto temporary = (fs::path(_options.cache) / (job.key + ".mp4")).string();
    try {
        Stage::VideoEncoder encoder(temporary, {recipe.width, recipe.height, recipe.rate, rate, VideoQuality});
        // CollectVideos has stored the drawing of each layer that names one, which is what at()
        // relies on here.
        RenderVideoFrames(
            recipe, job.file, [&job](const std::string& art) { return job.svgs.at(art); },
            [&encoder](const Image& frame) { encoder.AddFrame(frame.rgba); });
        // The sound goes in after all frames and before Finish closes the file.
        if (!sound.empty()) encoder.AddSound(sound);
        encoder.Finish();
    } catch (const std::runtime_error& e) {
        // The half-written file is removed before the error goes on. A ContentError already names
        // its place; any other error is reported against the video's recipe.
        fs::remove(temporary);
        if (dynamic_cast<const ContentError*>(&e)) throw;
        throw ContentError(job.file, 0, e.what());
    }
    auto bytes = ReadFile(temporary);
    fs::remove(temporary);
    return bytes;
}

// Reads the text files that are shipped unchanged. Their bytes go into the entries at once,
// because CheckTemplates takes the texts from there.
void Run::CollectTemplatesAndClips() {
    for (const auto& bundle : _bundles) {
        for (const auto& path : FilesOf("templates", bundle.name, "")) {
            if (path.extension() != ".xml") throw ContentError(ContentFile(path), 0, "templates holds .xml files only");
            _templates.emplace_back(bundle.name, path.generic_string());
            // Names are recorded in lower case while the entry keeps the path as written, so
            // references may differ from the file in case.
            _names.templates[bundle.name].insert(
                Lower(path.lexically_relative("templates").replace_extension("").generic_string()));
            _entries[bundle.name][path.generic_string()] = ReadFile(ContentFile(path));
        }
        for (const auto& path : FilesOf("clips", bundle.name, "")) {
            if (path.extension() != ".clip") throw ContentError(ContentFile(path), 0, "clips holds .clip files only");
            _names.clips[bundle.name].insert(
                Lower(path.lexically_relative("clips").replace_extension("").generic_string()));
            _clipFiles.emplace_back(bundle.name, path.generic_string());
            _entries[bundle.name][path.generic_string()] = ReadFile(ContentFile(path));
        }
        for (const auto& path : FilesOf("timelines", bundle.name, "")) {
            if (path.extension() != ".timeline")
                throw ContentError(ContentFile(path), 0, "timelines holds .timeline files only");
            // Timelines get no table of names; they are found by TimelineTextFor, which searches
            // this list.
            _timelineFiles.emplace_back(bundle.name, path.generic_string());
            _entries[bundle.name][path.generic_string()] = ReadFile(ContentFile(path));
        }
    }
}

// What the stage checkers may ask about names, as seen from one bundle.
Stage::CheckContext Run::ContextFor(const BundleListing& bundle) const {
    // The callbacks hold their own copy of the visible bundles but refer to the name tables of
    // this run, so the context must not outlive it.
    const auto visible = bundle.visible;
    auto exists = [visible](const std::map<std::string, std::set<std::string>>& table, const char* folder,
                            const char* extension) {
        // The folder and extension let NameVisible deal with the forms in which a name may be
        // written; each table below passes its own pair.
        return [&table, visible, folder, extension](std::string_view name) {
            return NameVisible(table, visible, std::string(name), folder, extension);
        };
    };
    Stage::CheckContext context;
    context.spriteExists = exists(_names.sprites, "", ".svg");
    context.clipExists = exists(_names.clips, "clips/", ".clip");
    context.soundExists = exists(_names.sounds, "sounds/", ".wav");
    context.templateExists = exists(_names.templates, "templates/", ".xml");
    context.fontExists = exists(_names.fonts, "", ".ttf");
    context.statesExists = [](std::string_view) { return false; };  // state lists are written inline for now
    // Gives the text of a template that another one names, but only from the bundle itself and
    // those it depends on. Names are compared in lower case, and nullopt means that no visible
    // bundle has it.
    context.templateText = [this, visible](std::string_view name) -> std::optional<std::string> {
        for (const auto& [bundle, path] : _templates) {
            if (std::find(visible.begin(), visible.end(), bundle) == visible.end()) continue;
            if (Lower(NameOf(path, "templates")) == Lower(std::string(name))) return _entries.at(bundle).at(path);
        }
        return std::nullopt;
    };
    return context;
}

std::function<std::optional<std::string>(std::string_view)> Run::TimelineTextFor(const BundleListing& bundle) const {
    // Works like templateText above: the same visible bundles and the same lower-case comparison,
    // over the timeline files.
    return [this, visible = bundle.visible](std::string_view name) -> std::optional<std::string> {
        for (const auto& [owner, path] : _timelineFiles) {
            if (std::find(visible.begin(), visible.end(), owner) == visible.end()) continue;
            if (Lower(NameOf(path, "timelines")) == Lower(std::string(name))) return _entries.at(owner).at(path);
        }
        return std::nullopt;
    };
}

// The name must be that of a listed bundle, as there is no answer for an unknown one. Callers pass
// names stored by the collectors, which took them from _bundles.
const BundleListing& Run::Listing(const std::string& name) const {
    return *std::find_if(_bundles.begin(), _bundles.end(), [&](const BundleListing& b) { return b.name == name; });
}

// Faults of the stage checkers, with each file named as it is in the content folder.
void AddFaults(std::vector<Stage::TemplateError>& all, const std::vector<Stage::TemplateError>& found,
               const std::string& name, const std::string& file) {
    for (auto fault : found) {
        // A checker knows a file by its short name, such as "kit/Window". A fault that names some
        // other file keeps that name.
        if (fault.file.empty() || fault.file == name) fault.file = file;
        all.push_back(std::move(fault));
    }
}

// Checks all templates, clips and timelines before reporting, so one run shows all their faults.
// It needs the names and texts of all collectors, fonts and sounds included, but no rendered
// image.
void Run::CheckTemplates() {
    Stage::RectTransform::InstallTemplateAttributes();  // the canvas's <Node> rectangle attributes
    Stage::Templates::ClearCache();  // parsed templates of an earlier run in this process may be stale
    Stage::Clips::ClearCache();
    std::vector<Stage::TemplateError> faults;
    for (const auto& [bundle, path] : _templates) {
        const auto& text = _entries.at(bundle).at(path);
        const auto name = NameOf(path, "templates");
        AddFaults(faults, Stage::Templates::Check(name, text, ContextFor(Listing(bundle))), name, ContentFile(path));
        // A second check of the same template, which may ask for the text of timelines that its
        // bundle can see.
        AddFaults(faults, CheckDirectors(name, text, TimelineTextFor(Listing(bundle))), name, ContentFile(path));
    }
    for (const auto& [bundle, path] : _clipFiles) {
        const auto name = NameOf(path, "clips");
        AddFaults(faults, Stage::Clips::Check(name, _entries.at(bundle).at(path), ContextFor(Listing(bundle))), name,
                  ContentFile(path));
    }
    Stage::Timelines::ClearCache();
    for (const auto& [bundle, path] : _timelineFiles) {
        const auto name = NameOf(path, "timelines");
        AddFaults(faults, Stage::Timelines::Check(name, _entries.at(bundle).at(path), ContextFor(Listing(bundle))),
                  name, ContentFile(path));
    }
    if (faults.empty()) return;
    std::string more;
    // The first fault becomes the error; the others follow as lines of the form file:line: reason.
    for (std::size_t i = 1; i < faults.size(); ++i)
        more += "\n" + faults[i].file + ":" + std::to_string(faults[i].line) + ": " + faults[i].reason;
    throw ContentError(faults.front().file, faults.front().line, faults.front().reason, more);
}

void Run::CollectFonts() {
    for (const auto& bundle : _bundles) {
        for (const auto& path : FilesOf("fonts", bundle.name, "")) {
            const auto file = ContentFile(path);
            if (path.filename() != "fonts.txt") throw ContentError(file, 0, "fonts holds a fonts.txt list only");
            for (const auto& [line, words] : Lines(ReadFile(file))) {
                if (words.size() != 3 || (words[1] != "npm" && words[1] != "system"))
                    throw ContentError(file, line, "expected: ASSET npm|system PATH");
                // Font assets are asked for by their display names, some of which hold a blank.
                if (!PlainName(words[0], true))
                    throw ContentError(file, line, "asset names are plain file names (quoted when they hold a blank)");
                const fs::path source(words[2]);
                // Compares whole path parts, so "a/../b" is refused, while a file name that merely
                // contains two dots is not.
                if (std::any_of(source.begin(), source.end(), [](const fs::path& part) { return part == ".."; }))
                    throw ContentError(file, line, "font paths may not contain ..");
                fs::path full;
                if (words[1] == "npm") {
                    if (source.is_absolute()) throw ContentError(file, line, "npm paths are relative to node_modules");
                    full = fs::path(_options.modules) / source;
                } else {
                    // A system path must start with the fixed font folder; together with the check
                    // for ".." above it stays below that folder as written.
                    if (words[2].rfind(SystemFontFolder, 0) != 0)
                        throw ContentError(file, line, std::string("system fonts come from ") + SystemFontFolder);
                    full = source;
                }
                if (!fs::is_regular_file(full)) throw ContentError(file, line, "font not found: " + full.string());
                // The entry takes the asset's name, not that of the source file, so a bundle can
                // offer a font under the name that content asks for.
                _entries[bundle.name]["fonts/" + words[0]] = ReadFile(full);
                // The asset "Font Name.ttf" is recorded as "fonts/font name", without extension
                // and in lower case.
                _names.fonts[bundle.name].insert(
                    Lower(fs::path("fonts/" + words[0]).replace_extension("").generic_string()));
            }
        }
    }
}

// Levels are kept as layer drawings ("levels/*.level", see LevelDrawing.h). Each page becomes
// the engine's level file "level_ID_PAGE.json": shipped levels in "levels/" beside the index that
// tells the game which file stands for which level order and page, host levels on the static host
// only. The library's level records must name exactly the pages drawn for them.
void Run::CollectLevels() {
    const fs::path root = fs::path(_options.content) / LevelsFolder;
    if (!fs::is_directory(root)) return;
    std::vector<fs::path> drawings;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        if (entry.path().extension() != ".level")
            throw ContentError(ContentFile(fs::path(LevelsFolder) / relative), 0, "levels holds .level drawings only");
        drawings.push_back(entry.path());
    }
    // Files may lie in subfolders and are listed in no fixed order; sorting decides which of two
    // drawings of one level is reported as the second.
    std::sort(drawings.begin(), drawings.end());
    ShippedLevelIndex index;
    std::map<int, std::string> drawnBy;
    std::map<int, std::vector<std::string>> pagesOf;
    for (const auto& path : drawings) {
        const std::string file = ContentFile(fs::relative(path, _options.content));
        const auto level = ReadLevelDrawing(ReadFile(path), file);
        // Ids are unique over shipped and host levels together, because both kinds take their file
        // names and records from the id.
        if (!drawnBy.emplace(level.id, file).second)
            throw ContentError(file, 0,
                               "level " + std::to_string(level.id) + " is drawn twice: also in " + drawnBy[level.id]);
        for (int page = 0; page < static_cast<int>(level.pages.size()); ++page) {
            const std::string name = level.PageFileName(page);
            // Host pages are noted here too, since the library's records are checked against all
            // drawn levels.
            pagesOf[level.id].push_back(name);
            const std::string json = LevelPageJson(level.pages[page]);
            if (level.host) {
                // Host files lie at the top of the host folder and have no entry in the index,
                // which lists shipped pages only.
                _hostFiles[name] = json;
            } else {
                _levelFiles[std::string(LevelsFolder) + "/" + name] = json;
                // The loop counts pages from 0 and the index from 1: the first page of level 7 is
                // stored as order 7, page 1, "level_7_1.json".
                index.levels.push_back({level.id, page + 1, name});
            }
        }
    }
    const std::string records = ContentFile("library/level.json");
    // Content without a level record file is accepted and its drawings are packed without this
    // check.
    if (fs::exists(records)) CheckLevelRecords(ReadFile(records), records, pagesOf, drawnBy);
    // Written even when all levels are host levels; the index is then an empty list.
    _levelFiles[std::string(LevelsFolder) + "/" + LevelsIndex] = Core::Json::ToJson(index, true) + "\n";
}

// Ships every file of a content folder as it is: each must be JSON, and `fault` tells what is wrong
// with its tree (empty when nothing is).
void Run::ShipJsonFolder(const char* folder, const char* onlyJson,
                         const std::function<std::string(const Core::FieldTree&)>& fault) {
    const fs::path root = fs::path(_options.content) / folder;
    if (!fs::is_directory(root)) return;
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        const std::string file = ContentFile(fs::path(folder) / name);
        // Subfolders are refused as well, since the folder is read at one level only. The caller
        // gives the message, which says what the folder may hold.
        if (!entry.is_regular_file() || entry.path().extension() != ".json") throw ContentError(file, 0, onlyJson);
        std::string text = ReadFile(entry.path());
        std::string error;
        const auto tree = Core::Json::ParseTree(text, &error);
        if (!tree) throw ContentError(file, 0, error);
        if (const auto wrong = fault(*tree); !wrong.empty()) throw ContentError(file, 0, wrong);
        // The text as it was read is shipped, not the parsed tree written out again, so layout and
        // number formats stay as the author wrote them.
        _levelFiles[std::string(folder) + "/" + name] = std::move(text);
    }
}

// The start settings (hosts, keys, passwords of the development deployment) ship as they are in
// "config/"; the game lays its --config file over them.
void Run::CollectConfig() {
    ShipJsonFolder(ConfigFolder, "config holds .json settings files only", [](const Core::FieldTree& tree) {
        return tree.GetKind() == Core::FieldTree::Kind::Map ? std::string() : "a settings file is one object";
    });
}

// The desktop store's price list ships as it is in "store/"; the game reads it at start.
void Run::CollectStore() {
    ShipJsonFolder(StoreFolder, "store holds .json price lists only", [](const Core::FieldTree& tree) {
        // The kind is asked before Members is used, so a list or a plain value at the top ends in
        // the fault below.
        const auto* prices = tree.GetKind() == Core::FieldTree::Kind::Map ? tree.Members().Find("prices") : nullptr;
        return prices && prices->GetKind() == Core::FieldTree::Kind::Map
                   ? std::string()
                   : "a price list is one object with a \"prices\" object";
    });
}

// The content library: one data set per language, the list naming them and the build's configuration.
// Its bundle records get the files made for them (their path with the file's hash, checksum and
// size), shipped ones with the index the game reads; so the library comes after the bundles.
void Run::CollectLibrary() {
    // Takes the finished entries, atlases and sounds included, since the library's files are
    // zipped from the same content. The cache folder serves as the place to build them.
    auto bundles = BuildLibraryBundles(_options.content, _entries, _options.cache);
    for (auto& [path, bytes] : bundles.shipped) _levelFiles[path] = std::move(bytes);
    for (auto& [path, bytes] : bundles.host) _hostFiles[path] = std::move(bytes);
    auto library = PackLibrary(_options.content, _options.libraryCheck,
                               [&bundles](const std::string& kind, Core::FieldTree& tree) {
                                   // The callback runs once for each record file, and only those
                                   // of the kind "bundle" get the names, checksums and sizes of
                                   // the made files.
                                   if (kind == "bundle") PatchBundleRecords(tree, bundles);
                               });
    for (auto& [path, bytes] : library.shipped) _levelFiles[path] = std::move(bytes);
    for (auto& [path, bytes] : library.host) _hostFiles[path] = std::move(bytes);
}

// Zips each bundle's entries and names the file by its content. Atlases and sounds must be in the
// entries by now, or they would be missing from the zip.
void Run::WriteBundles() {
    for (const auto& bundle : _bundles) {
        const auto& entries = _entries[bundle.name];
        if (entries.empty())
            throw ContentError(ContentFile("bundles.txt"), bundle.line,
                               "bundle \"" + bundle.name + "\" has no content");
        KeyBuilder key;
        key.Add(BundleVersion);
        // The entries are sorted by path, so equal content gives an equal key. Paths count too: a
        // renamed file makes a new zip.
        for (const auto& [path, bytes] : entries) key.Add(path).Add(Sha256Hex(bytes));
        const auto bundleKey = "b-" + key.Key();
        std::string zip;
        if (auto cached = _cache->Get(bundleKey)) {
            zip = std::move(*cached);
        } else {
            zip = WriteBundle(entries, (fs::path(_options.cache) / (bundleKey + ".zip")).string());
            _cache->Put(bundleKey, zip);
            ++_stats.bundlesWritten;
        }
        // Eight digits of the zip's hash go into the name, as in "main_1c3e5a7b.bundle", so
        // changed content comes under a new file name.
        _bundleFiles[bundle.name] = bundle.name + "_" + Sha256Hex(zip).substr(0, 8) + ".bundle";
        _bundleBytes[bundle.name] = std::move(zip);
    }
}

// Fills a fresh folder beside the target, then swaps it in, so a failed run leaves the old one.
void ReplaceFolder(const fs::path& target, const std::map<std::string, std::string>& files) {
    // Lies beside the target, hence normally on the same file system, where a folder can be
    // renamed without copying its files.
    const fs::path temporary = target.string() + ".tmp";
    const fs::path old = target.string() + ".old";
    // The target is about to be removed, so a folder that has files but no bundles.json is taken
    // for something else and left alone. A missing or empty folder is accepted.
    if (fs::exists(target) && !fs::is_empty(target) && !fs::exists(target / "bundles.json"))
        throw std::runtime_error("refusing to replace " + target.string() + ": it is not a folder of bundles");
    // Clears what an interrupted run may have left; stale files in the temporary folder would
    // otherwise end up in the new output.
    fs::remove_all(temporary);
    fs::remove_all(old);
    fs::create_directories(temporary);
    for (const auto& [name, bytes] : files) WriteFile(temporary / name, bytes);
    // A folder cannot be renamed onto one that holds files, so the old one is moved aside first
    // and deleted only after the new one is in place.
    if (fs::exists(target)) fs::rename(target, old);
    fs::rename(temporary, target);
    fs::remove_all(old);
}

// Sorts the finished files into the two outputs and writes an index for each. Both indexes are
// made even when no bundle goes to that side.
void Run::WriteFolders() {
    std::map<std::string, std::string> shipped, host;
    Stage::BundleIndex shippedIndex, hostIndex;
    for (const auto& bundle : _bundles) {
        const auto& bytes = _bundleBytes[bundle.name];
        const auto& file = _bundleFiles[bundle.name];
        (bundle.host ? hostIndex : shippedIndex)
            .bundles.push_back({bundle.name, file, static_cast<std::uint32_t>(bundle.version), Crc32(bytes),
                                bytes.size(), bundle.deps});
        (bundle.host ? host : shipped)[file] = bytes;
    }
    shipped["bundles.json"] = Core::Json::ToJson(shippedIndex, true) + "\n";
    // Levels, videos, settings and library files lie beside the bundles and are not listed in
    // bundles.json.
    for (const auto& [path, bytes] : _levelFiles) shipped[path] = bytes;
    host["bundles.json"] = Core::Json::ToJson(hostIndex, true) + "\n";
    for (const auto& [path, bytes] : _hostFiles) host[path] = bytes;
    ReplaceFolder(_options.out, shipped);
    // The host files are built and checked in any case; without a host folder they are just not
    // written.
    if (!_options.hostOut.empty()) ReplaceFolder(_options.hostOut, host);
}

// The order of the calls is the order of the data: the bundle list comes first, names and texts
// before the checks, images before atlases, and atlases and sounds before the zips. A step moved
// above its source would work on empty members.
PackStats Run::Go() {
    // hardware_concurrency may return 0 when the number is unknown, so at least one worker is
    // used.
    _jobs = _options.jobs > 0 ? _options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    _cache = std::make_unique<Cache>(_options.cache);
    ReadBundles();
    CheckFolders();
    CollectArt();
    CollectSounds();
    CollectTemplatesAndClips();
    CollectFonts();
    CollectLevels();
    CollectConfig();
    CollectStore();
    CollectVideos();
    // Placed before the slow steps, so a wrong reference in a template is reported without waiting
    // for images, sounds and videos.
    CheckTemplates();
    RenderSprites();
    BuildAtlases();
    SynthesiseSounds();
    MakeVideos();
    WriteBundles();
    CollectLibrary();
    // With checkOnly all the building still happens, and the cache is filled, but both output
    // folders are left untouched.
    if (!_options.checkOnly) WriteFolders();
    _cache->Prune();
    _stats.svgsRendered = _rendered;
    _stats.soundsSynthesised = _synthesised;
    _stats.bundles = static_cast<int>(_bundles.size());
    return _stats;
}

}  // namespace

namespace {

// True when one path is the other or lies inside it.
bool Overlaps(const fs::path& a, const fs::path& b) {
    // weakly_canonical also takes paths that do not exist yet, as a new output folder may not, and
    // resolves links in the part that does exist.
    const auto x = fs::weakly_canonical(a), y = fs::weakly_canonical(b);
    auto within = [](const fs::path& inner, const fs::path& outer) {
        auto i = inner.begin();
        // Compares whole path parts, so "/a/bc" does not lie within "/a/b". Reaching the end of
        // the outer path means that the inner one is equal to it or below it.
        for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
            if (i == inner.end() || *i != *o) return false;
        }
        return true;
    };
    return within(x, y) || within(y, x);
}

}  // namespace

// Fills in default folders, refuses folders that lie within each other, and only then starts the
// run. No file is touched before these checks pass.
PackStats PackContent(const PackOptions& given) {
    PackOptions options = given;
    // The default lies beside the content folder: "game/content" gives "game/node_modules", as
    // lexically_normal removes the "..".
    if (options.modules.empty())
        options.modules = (fs::path(options.content) / ".." / "node_modules").lexically_normal().string();
    // The default cache lies beside the output folder and not in it, since that folder is replaced
    // as a whole: "build/assets" gives "build/pack-cache".
    if (options.cache.empty()) options.cache = (fs::path(options.out).parent_path() / "pack-cache").string();
    if (options.out.empty()) throw std::runtime_error("no output folder given");
    std::vector<std::string> outputs{options.out, options.cache};
    if (!options.hostOut.empty()) outputs.push_back(options.hostOut);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // An output folder is deleted and replaced as a whole, so one that held the content, or
        // lay inside it, would put the sources at risk.
        if (Overlaps(outputs[i], options.content))
            throw std::runtime_error(outputs[i] + " overlaps the content folder");
        // Comparing each folder with the earlier ones covers each pair once. Shared folders would
        // let one output remove the other or the cache.
        for (std::size_t j = 0; j < i; ++j) {
            if (Overlaps(outputs[i], outputs[j])) throw std::runtime_error(outputs[i] + " overlaps " + outputs[j]);
        }
    }
    // The run refers to the local options, which live until Go has returned.
    return Run(options).Go();
}

}  // namespace Quorlin::Game::Pack
