/*
 * Runs whole bakes over small source trees and checks what then lies in the output folder. A test
 * writes drawings and a manifest, bakes, changes or deletes something and bakes again, comparing
 * file contents, the count of files written and the fault text. One test drives the outputs and
 * the oven directly, to show what the cache folder alone carries over. The order of bakes matters,
 * since a later check rests on what the earlier run left behind.
 */
#include "BakeFixture.h"

namespace bake {
namespace {

using testing::ContainsRegex;
using Baking = BakeFixture;

TEST_F(Baking, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    const auto writeParts = [&](const std::string& colour) {
        writeSvg("parts.svg",
                 "<defs><rect id='a' width='10' height='10' fill='" + colour + "'/><g id='b'/></defs>");
    };
    writeParts("red");
    writeSvg("a.svg", "<use href='parts.svg#a'/>");
    writeSvg("b.svg", "<?include parts.svg?><use href='#b'/>");
    write("art/m.art", "files\nb.png 4x4 b.svg\nsheet S files\na.png 4x4 a.svg");
    write("maps/floor.tmx", "<map/>");
    ASSERT_EQ(bakeFaults(), "");
    EXPECT_EQ(readFile(output("floor.tmx")), "<map/>");
    EXPECT_THAT(readFile(output("IMPACT.TTF")), testing::StartsWith(std::string("\0\1\0\0", 4)));

    ASSERT_EQ(bakeFaults(), "");
    EXPECT_EQ(summary_.written, 0);

    // b.svg includes parts.svg too, but it draws only the empty group, so the new colour leaves
    // its picture as it was and b.png is not counted.
    writeParts("blue");
    ASSERT_EQ(bakeFaults(), "");
    EXPECT_EQ(summary_.written, 3) << "a.png and the two files of its sheet";
    EXPECT_EQ(picture("S.png").at(0, 0), kBlue);

    // The three files part ways here: b.png still has a recipe and comes back, floor.tmx has lost
    // its source and goes, and notes.txt was never baked and stays.
    fs::remove(output("b.png"));
    fs::remove(folders_.sources / "maps/floor.tmx");
    writeFile(output("notes.txt"), "not the baker's");
    ASSERT_EQ(bakeFaults(), "");
    EXPECT_TRUE(fs::exists(output("b.png")));
    EXPECT_FALSE(fs::exists(output("floor.tmx")));
    EXPECT_TRUE(fs::exists(output("notes.txt")));
}

TEST_F(Baking, AnotherOutputFolderIsFilledFromTheCache) {
    int made = 0;
    // The recipe writes how often it has run. Each folder gets a new oven, so only the cache on
    // disk can hand the second one "1"; a second run would write "2".
    const auto recipe = Recipe::of("test", "same", [&](const Words&) { return std::to_string(++made); });
    for (const char* folder : {"first", "second"}) {
        Problems problems;
        Outputs outputs(problems);
        Oven oven(folders_.cache, problems);
        outputs.add("file", recipe);
        outputs.update(output(folder), oven);
        EXPECT_EQ(readFile(output(folder) / "file"), "1");
    }
}

TEST_F(Baking, NamesTheFileAndReasonOfEveryFaultUntilItIsMended) {
    writeSvg("a.svg", "<rect width='10' height='10'/>");
    writeSvg("torn.svg", "\n<g>");
    writeSvg("loose.svg", "<rect fill='url(#nowhere)'/>");
    writeSvg("unset.svg", "<rect fill='var(--fur)'/>");
    const std::pair<std::string, const char*> cases[]{
        {"x.png 8x8 gone.svg", "m.art:3: cannot read .*gone.svg"},
        {"x.png 8x8 torn.svg", "torn.svg:2: "},
        {"x.png 8x8 loose.svg", "loose.svg: #nowhere is used but not defined"},
        {"x.png 8x8 unset.svg", "unset.svg: --fur has no value"},
        {"x.png 8x8 a.svg#hat", "a.svg: there is no element #hat"},
        {"x.png 8x8 a.svg show=hat", "m.art:3: .*'hat'"},
        {"x.png 8x8 a.svg flop", "m.art:3: unknown option 'flop'"},
        {"x.png 8x0 a.svg", "m.art:3: '8x0' is not a size"},
        {"x.png = y.png\ny.png = x.png", "circle"},
        {"for n 1..2: x", "m.art:3: expected 'for"},
        {"../x.png 8x8 a.svg", "not a plain file name"},
        {"good.png 9x9 a.svg", "m.art:3.*good.png is made already, by .*m.art:2"},
        {"sheet S\nfor n in 1 2: x.png 8x8 a.svg", "x.png is in sheet S already"},
        {"sheet S\nx.png 2047x8 a.svg", "sheet S: the frames do not fit"},
    };
    for (const auto& [line, fault] : cases) {
        write("art/m.art", "files\ngood.png 8x8 a.svg\n" + line);
        fs::remove(output("good.png"));
        EXPECT_THAT(bakeFaults(), ContainsRegex(fault));
        EXPECT_TRUE(fs::exists(output("good.png"))) << line;
        EXPECT_THAT(bakeFaults(), ContainsRegex(fault)) << "on the second run";
    }
}

TEST_F(Baking, WarnsOfOneFrameNameForTwoLooks) {
    writeSvg("a.svg", "<rect width='10' height='10'/>");
    // Sheet B repeats x.png with the same look, which is fine, and y.png at 9x9 instead of 8x8, so
    // exactly one warning is due.
    write("art/m.art", "sheet A\nfor n in x y: {n}.png 8x8 a.svg\nsheet B\nx.png 8x8 a.svg\ny.png 9x9 a.svg");
    ASSERT_EQ(bakeFaults(), "");
    EXPECT_THAT(summary_.warnings, testing::ElementsAre(ContainsRegex("m.art:5: .*y.png.*m.art:2")));
}

}  // namespace
}  // namespace bake
