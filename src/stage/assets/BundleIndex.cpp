/*
 * Turns the text of a bundle index into checked records and works out in which order bundles load.
 * Parse fills a temporary index, checks names and dependencies, and hands it over only when the
 * whole of it passes. Both Parse and LoadOrder rely on the same depth-first walk, Parse to detect
 * cycles and LoadOrder for the order itself.
 */
#include "stage/assets/BundleIndex.h"

#include <set>

#include <fmt/format.h>

#include "base/fields/Json.h"
#include "stage/assets/BundleCache.h"

namespace Quorlin::Stage {
namespace {

bool IsPlainFileName(std::string_view file) {
    return BundleCache::IsValidName(file) && file.find("..") == std::string_view::npos;
}

/// Depth-first walk; false on a cycle.
bool Visit(const BundleIndex& index, const BundleRecord& record, std::set<std::string>& done,
           std::set<std::string>& path, std::vector<const BundleRecord*>& order) {
    // `done` holds finished bundles, `path` those still being walked. If a needs b and c, and both
    // need d, the second visit to d ends here and the order is d, b, c, a. Meeting a name still in
    // `path` is a cycle.
    if (done.count(record.name)) return true;
    if (!path.insert(record.name).second) return false;
    for (const auto& dep : record.deps) {
        const auto* needed = index.Find(dep);
        // An unlisted dependency is skipped here; Parse rejects such an index beforehand.
        if (needed && !Visit(index, *needed, done, path, order)) return false;
    }
    path.erase(record.name);
    done.insert(record.name);
    order.push_back(&record);
    return true;
}

}  // namespace

bool BundleIndex::Parse(std::string_view text, BundleIndex& index, std::string& error) {
    BundleIndex read;
    std::string why;
    if (!Core::Json::FromJson(text, read, &why)) {
        error = "bundle index: " + why;
        return false;
    }
    std::set<std::string> names;
    for (const auto& record : read.bundles) {
        if (!BundleCache::IsValidName(record.name)) {
            error = fmt::format("bundle index: '{}' is not a valid bundle name", record.name);
            return false;
        }
        if (!IsPlainFileName(record.file)) {
            error = fmt::format("bundle index: bundle '{}' has an unsafe file name '{}'", record.name, record.file);
            return false;
        }
        if (!names.insert(record.name).second) {
            error = fmt::format("bundle index: bundle '{}' is listed twice", record.name);
            return false;
        }
    }
    // This needs a second pass because a bundle may depend on one listed after it, so `names` must
    // be complete first.
    for (const auto& record : read.bundles) {
        for (const auto& dep : record.deps) {
            if (!names.count(dep)) {
                error = fmt::format("bundle index: bundle '{}' needs '{}', which is not listed", record.name, dep);
                return false;
            }
        }
        std::set<std::string> done, path;
        std::vector<const BundleRecord*> order;
        if (!Visit(read, record, done, path, order)) {
            error = fmt::format("bundle index: bundle '{}' depends on itself", record.name);
            return false;
        }
    }
    // Reached only after every check, so a failed Parse leaves the caller's index as it was.
    index = std::move(read);
    return true;
}

const BundleRecord* BundleIndex::Find(std::string_view name) const {
    for (const auto& record : bundles) {
        if (record.name == name) return &record;
    }
    return nullptr;
}

// The pointers lead into `bundles` and hold only until that vector changes. An unknown name gives
// an empty list, and so does a cycle, rather than a partial order.
std::vector<const BundleRecord*> BundleIndex::LoadOrder(std::string_view name) const {
    std::vector<const BundleRecord*> order;
    const auto* record = Find(name);
    if (!record) return order;
    std::set<std::string> done, path;
    if (!Visit(*this, *record, done, path, order)) order.clear();
    return order;
}

}  // namespace Quorlin::Stage
