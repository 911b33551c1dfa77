/*
 * Feeds short manifests to the reader and compares the words of each resulting statement, after
 * loops are unrolled, sums worked out and quotes removed.
 */
#include "BakeFixture.h"
#include "baker/Manifest.h"

namespace bake {
namespace {

TEST(Manifest, UnrollsLoopsAndSplitsWords) {
    // For n = 9, {n*8-2:03} is 70 padded to "070". With two loop names the last takes the rest,
    // commas included, so "red,a,b" gives ids "a,b". An unquoted {o} splits into words, a quoted
    // one stays whole.
    const std::pair<const char*, std::vector<Words>> cases[]{
        {"# note\n\na #b \\\n  text=\"x  y\"", {{"a", "#b", "text=x  y"}}},
        {"for n in 9..10: {n:02} {n+426} {n*8-2:03}", {{"09", "435", "070"}, {"10", "436", "078"}}},
        {"for n in 2..1 7: {n}", {{"2"}, {"1"}, {"7"}}},
        {"for c,ids in red,a,b blue,: {c} show={ids}", {{"red", "show=a,b"}, {"blue", "show="}}},
        {"for a in 1 2: for b in {a}..2: {a}{b}", {{"11"}, {"12"}, {"22"}}},
        {"for o in \"flip t=1\": x {o} text:id=\"{o}\"", {{"x", "flip", "t=1", "text:id=flip t=1"}}},
    };
    const Workshop shop;
    for (const auto& [text, expected] : cases) {
        writeFile(shop.file("m.art"), text);
        Problems problems;
        std::vector<Words> lines;
        for (const auto& statement : readManifest(shop.file("m.art"), problems)) {
            lines.push_back(statement.words);
        }
        EXPECT_EQ(lines, expected) << text;
    }
}

}  // namespace
}  // namespace bake
