#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Ref.h"

namespace Quorlin::Game {

class BundleLibItem;
class LibrariesData;
struct LibraryPlayerProgress;

/// The bundle selection over one data set (current or not yet): which bundles a start needs, which
/// the next chapters need, which a build ships, and which differ between two data sets. Marks and
/// caches live in the data set.
class LibrariesDataUtil {
public:
    using BundleList = std::vector<Core::Shared<BundleLibItem>>;

    /// Shipped bundles and those of the player's progress as saved now, in the data set's order.
    static BundleList GetBundlesForStart(LibrariesData& data);
    static BundleList GetBundlesForStartPlusNextChapters(LibrariesData& data, std::int32_t chapterCount);
    static BundleList GetBundlesForEmbedding(LibrariesData& data, std::int32_t chapterCount);
    /// Bundles of `from` that `related` lacks or whose checksum text differs.
    static BundleList GetDifferentBundles(LibrariesData& from, LibrariesData& related);
    static Core::Shared<BundleLibItem> GetBundleById(LibrariesData& data, std::int32_t bundleId);
    static void TryMarkBundle(LibrariesData& data, std::int32_t bundleId);
    static void ClearBundleMarks(LibrariesData& data);
    static void MarkBundles(LibrariesData& data, bool embedding, std::int32_t firstChapterOrder,
                            std::int32_t chapterCount);
    static void MarkIncludedBundles(LibrariesData& data);

    /// Puts the data set's chapter list into the player's order, once per data set.
    static void SortQuestChaptersByPriority(LibrariesData& data, const LibraryPlayerProgress* progress);
    static void MarkChaptersBundles(LibrariesData& data, std::int32_t firstOrder, std::int32_t count, bool embedding);
    /// One chapter of the sorted list, its quests, their default decor variants and make-up skins;
    /// nothing for an order outside the list.
    static void MarkChapterBundles(LibrariesData& data, std::int32_t chapterIndex);
    /// The bundles of the player's progress as saved now, in four steps: the current chapter (with
    /// its character and location past the first one), the current quests, the chosen decor
    /// variants and the character skins.
    static void MarkBundlesForPlayerCurrentProgress(LibrariesData& data);
    static void MarkChapterBundlesForPlayerCurrentProgress(LibrariesData& data, const LibraryPlayerProgress& progress);
    static void MarkQuestBundlesForPlayerCurrentProgress(LibrariesData& data, const LibraryPlayerProgress& progress);
    static void MarkDecorsVarBundlesForPlayerCurrentProgress(LibrariesData& data,
                                                             const LibraryPlayerProgress& progress);
    static void MarkNpcSkinsBundlesForPlayerCurrentProgress(LibrariesData& data, const LibraryPlayerProgress& progress);

private:
    static BundleList MarkedBundles(const LibrariesData& data);
    static std::optional<LibraryPlayerProgress> Progress();
};

}  // namespace Quorlin::Game
