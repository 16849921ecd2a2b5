// The lazy views of QZExtension. This file is left out of clang-tidy (tools/check/tidy-check says
// why): clang 14 cannot instantiate the standard library's view adaptors, which is all it tests.
#include <gtest/gtest.h>

#include <ranges>
#include <vector>

#include "framework/util/QZExtension.h"

using Quorlin::Core::QZExtensions::QZExtension;

TEST(QZExtensionRanges, SpliceIsTheWindowAfterTheOffsetClampedToTheList) {
    struct Case {
        int offset, count;
        std::vector<int> expected;
    };
    const std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    for (const auto& c : {Case{2, 3, {3, 4, 5}}, Case{0, 6, {1, 2, 3, 4, 5, 6}}, Case{4, 10, {5, 6}}, Case{9, 3, {}},
                          Case{6, 1, {}}, Case{-2, 2, {1, 2}}, Case{1, -1, {}}, Case{1, 0, {}}}) {
        auto window = QZExtension::Splice(numbers, c.offset, c.count);
        EXPECT_EQ(std::vector<int>(window.begin(), window.end()), c.expected) << c.offset << ", " << c.count;
        EXPECT_EQ(std::ranges::empty(window), c.expected.empty()) << c.offset << ", " << c.count;
    }
}

TEST(QZExtensionRanges, SpliceOfAListSeesItsLaterChanges) {
    std::vector<int> numbers{1, 2, 3, 4};
    auto window = QZExtension::Splice(numbers, 1, 2);
    numbers[1] = 20;
    numbers[2] = 30;
    EXPECT_EQ(std::vector<int>(window.begin(), window.end()), (std::vector<int>{20, 30}));
}
