/*
 * Checks baked pictures pixel by pixel, from drawing options and tints up to sheets, grids and
 * contact sheets. Most tests write a tiny drawing of flat colours and a manifest, bake, and read
 * the PNG back, so that a wrong offset or scale shows as a wrong letter or pixel. Animation and
 * packing are tested by calling their functions directly, with no bake.
 */
#include <regex>

#include "BakeFixture.h"
#include "baker/Packer.h"
#include "baker/SvgAnimation.h"

namespace bake {
namespace {

using Pictures = BakeFixture;

// The middle row, a letter a pixel: red, blue, green, clear, or something else.
std::string middleRow(const Image& image) {
    std::string row;
    for (int x = 0; x < image.size.width; ++x) {
        const Pixel pixel = image.at(x, image.size.height / 2);
        row += pixel.alpha == 0                 ? '.'
               : pixel == kRed                  ? 'R'
               : pixel == kBlue                 ? 'B'
               : pixel == Pixel{0, 255, 0, 255} ? 'G'
                                                : '?';
    }
    return row;
}

TEST_F(Pictures, OptionsPlaceAndVaryTheDrawing) {
    writeSvg(
        "shared/parts.svg",
        R"svg(<defs><style>.green{fill:#0f0}</style><clipPath id="all"><rect width="10" height="10"/></clipPath>
        <rect id="post" class="green" width="1" height="10"/></defs>)svg");
    // The left bar takes --left, then --both, then red. The gear is hidden until a show= names it,
    // and its x runs from 4 to 8 and back, so it stands at 4 at time 0 and at 6 at t=1/4.
    writeSvg("a.svg", R"svg(
        <g clip-path="url(#all)"><rect width="2" height="10" style="fill:var(--left, var(--both, #F00))"/></g>
        <g fill="#00f" transform="translate(2)"><rect id="rest" width="8" height="10"/></g>
        <use id="gear" display="none" href="shared/parts.svg#post">
            <animate attributeName="x" values="4;8;4"/></use>
        <symbol id="half" viewBox="0 0 2 2"><rect width="1" height="2" class="green"/></symbol>)svg");
    // In view=1,0,2,2 one unit of red and one of blue are seen; at height 4 each is two pixels
    // wide, centred between three clear ones. The recolor pairs swap red and blue, which works
    // only if the second pair does not act on the first one's result.
    const std::pair<std::string, std::string> cases[]{
        {"10x10 a.svg", "RRBBBBBBBB"},
        {"14x10 a.svg", "..RRBBBBBBBB.."},
        {"15x10 a.svg stretch", "RRRBBBBBBBBBBBB"},
        {"15x10 a.svg slice=2", "RRBBBBBBBBBBBBB"},
        {"10x10 a.svg flip", "BBBBBBBBRR"},
        {"10x10 a.svg rotate=180", "BBBBBBBBRR"},
        {"10x10 a.svg at=4,3,5,5", "....RBBBB."},
        {"10x4 a.svg view=1,0,2,2", "...RRBB..."},
        {"10x10 a.svg --both=lime", "GGBBBBBBBB"},
        {"10x10 a.svg recolor=#ff0000>#00f,#00F>#f00", "BBRRRRRRRR"},
        {"10x10 a.svg show=gear hide=rest", "RR..G....."},
        {"10x10 a.svg show=gear t=1/4", "RRBBBBGBBB"},
        {"10x10 a.svg#rest", "..BBBBBBBB"},
        {"10x10 a.svg + a.svg#half at=4,3,4,4", "RRBBGGBBBB"},
        {"= 0.png --left=lime", "GGBBBBBBBB"},
        {"= 6.png flip", ".BBBBR...."},
        {"20x20 = 6.png", "........RRBBBBBBBB.."},
    };
    std::string manifest = "files\n";
    // Each output is named by its index, and the last cases refer to 0.png and 6.png by that name.
    // A case put in before them shifts the numbers and must be matched there.
    for (size_t i = 0; i < std::size(cases); ++i) {
        manifest += std::to_string(i) + ".png " + cases[i].first + "\n";
    }
    write("art/m.art", manifest);
    ASSERT_EQ(bakeFaults(), "");
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(middleRow(picture(std::to_string(i) + ".png")), cases[i].second) << cases[i].first;
    }
}

TEST_F(Pictures, TintsKeepStraightAlphaAndClearPixelsBorrowAColour) {
    writeSvg("a.svg", "<rect width='5' height='10' fill='red'/>");
    write("art/m.art", "files\nfor o in opacity=0.5 pressed disabled hue=120: {o}.png 10x10 a.svg {o}");
    ASSERT_EQ(bakeFaults(), "");
    // Halving the opacity changes alpha to 128 and leaves red at 255, as colour is not multiplied
    // by alpha. The clear pixel next to the edge carries the same red, so smoothing across the
    // edge blends in no black.
    EXPECT_EQ(picture("opacity=0.5.png").at(4, 5), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(picture("opacity=0.5.png").at(5, 5), (Pixel{255, 0, 0, 0}));
    EXPECT_EQ(picture("pressed.png").at(0, 1).alpha, 0);
    // A pressed picture is darkened to 0.8, 255 to 204, and its first two rows are no longer both
    // filled: row 1 is clear and row 2 is the first one checked with colour.
    EXPECT_EQ(picture("pressed.png").at(0, 2), (Pixel{204, 0, 0, 255}));
    EXPECT_EQ(picture("disabled.png").at(0, 0), (Pixel{54, 54, 54, 255}));
    // This is SVG's hueRotate matrix, not a turn of the colour wheel: red at 120 degrees gives
    // 0.443 of 255 in green, and the negative red and blue are cut to 0.
    EXPECT_EQ(picture("hue=120.png").at(0, 0), (Pixel{0, 113, 0, 255}));
}

TEST_F(Pictures, CaptionsReplaceTextByIdOrClass) {
    const auto label = [](const std::string& text) {
        return "<text id='caption' y='4' font-size='4'>" + text +
               "</text><text class='a sign' y='9' font-size='4'>" + text + "</text>";
    };
    writeSvg("blank.svg", label("x"));
    writeSvg("lettered.svg", label("确 &lt;"));
    // The drawing needs &lt; in its XML while the manifest gives a bare <, so equal pixels also
    // show that a caption is escaped on its way in. The class holds two words, and text:sign
    // matches one of them.
    write("art/m.art",
          "files\nblank.png 40x40 blank.svg\nlettered.png 40x40 lettered.svg\n"
          "captioned.png = blank.png text=\"确 <\" text:sign=\"确 <\"");
    ASSERT_EQ(bakeFaults(), "");
    EXPECT_EQ(picture("captioned.png").pixels, picture("lettered.png").pixels);
    // Without this, the test would pass even if no text were drawn at all.
    EXPECT_NE(picture("captioned.png").pixels, picture("blank.png").pixels);
}

TEST(Animation, PosesAttributes) {
    struct Case {
        const char* tag;
        TextMap animation;
        const char* before;
        double time;
        const char* after;
    };
    // Time runs from 0 to 1. With keyTimes 0;0.2;1, time 0.6 is halfway through the second
    // stretch, so 10 to 0 gives 5. A lone scale number counts for both axes, so "1" to "2 3" gives
    // 1.5 2. An additive transform goes after the existing one; otherwise it replaces it.
    const Case cases[]{
        {"animate", {{"from", "2"}, {"to", "4"}}, "", 1, "4"},
        {"animate", {{"values", "0;10;0"}, {"keyTimes", "0;0.2;1"}}, "", 0.6, "5"},
        {"animate", {{"values", "1;2;3"}, {"calcMode", "discrete"}}, "", 0.4, "2"},
        {"animate", {{"values", "M0-2h.5;M4 6h1.5"}}, "", 0.5, "M2 2h1"},
        {"animate", {{"values", "#000;#c80000"}}, "", 0.5, "rgb(100,0,0)"},
        {"animate", {{"values", "0;4"}, {"additive", "sum"}}, "10", 0.5, "12"},
        {"animateTransform", {{"type", "scale"}, {"values", "1;2 3"}}, "rotate(9)", 0.5, "scale(1.5 2)"},
        {"animateTransform",
         {{"type", "rotate"}, {"to", "90"}, {"additive", "sum"}},
         "scale(2)",
         0.5,
         "scale(2) rotate(45 0 0)"},
    };
    // Taken by value because the cases are const and attributeName is added to each map.
    for (auto [tag, animation, before, time, after] : cases) {
        animation["attributeName"] = "a";
        TextMap attributes{{"a", before}};
        pose(attributes, {tag, {}, animation}, time);
        EXPECT_EQ(attributes["a"], after);
    }
}

TEST_F(Pictures, SheetListsEachFrameWhereItLiesWithItsEdgeRepeated) {
    writeSvg("a.svg", "<rect width='10' height='10' fill='var(--fill)'/>");
    // The fill #0{n}0000 gives frame n a red of exactly n, which holds only while n is one digit.
    // Every frame also has its own size, so a mixed-up box cannot pass.
    write("art/a.art", "sheet One Two\nfor n in 1..9: f{n}.png {n*7}x{n+20} a.svg stretch --fill=#0{n}0000");
    // A second manifest adds to sheet One, and its "files" makes twin.jpg a file of its own as
    // well. The frames of the first are in sheets only, hence no f1.png.
    write("art/b/b.art", "sheet One files\ntwin.jpg = f9.png");
    ASSERT_EQ(bakeFaults(), "");
    EXPECT_THAT(readFile(output("twin.jpg")), testing::StartsWith("\xff\xd8\xff"));
    EXPECT_THAT(readFile(output("Two.plist")), testing::Not(testing::HasSubstr("twin")));
    EXPECT_FALSE(fs::exists(output("f1.png")));

    const std::string plist = readFile(output("One.plist"));
    const Image sheet = picture("One.png");
    EXPECT_THAT(plist, testing::HasSubstr("<key>textureFileName</key><string>One.png</string>"));
    EXPECT_THAT(plist,
                testing::HasSubstr("{" + toText(sheet.size.width) + "," + toText(sheet.size.height) + "}<"));
    for (int n = 1; n <= 9; ++n) {
        std::smatch box;
        const std::regex frame(
            "f" + toText(n) +
            R"(\.png</key><dict><key>frame</key><string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\})");
        ASSERT_TRUE(std::regex_search(plist, box, frame)) << n;
        const int x = std::stoi(box[1]), y = std::stoi(box[2]);
        const Size size{std::stoi(box[3]), std::stoi(box[4])};
        EXPECT_EQ(size, (Size{n * 7, n + 20}));
        const Pixel fill{uint8_t(n), 0, 0, 255};
        // These are the outermost corners of the border, so the edge must be repeated diagonally
        // too, not just along the four sides.
        EXPECT_EQ(sheet.at(x - kFrameBorder, y - kFrameBorder), fill);
        EXPECT_EQ(sheet.at(x + size.width + kFrameBorder - 1, y + size.height + kFrameBorder - 1), fill);
    }
}

TEST(Packer, FillsTheLargestSheetAndNoMore) {
    const Size tile{80, 80};
    EXPECT_EQ(packFrames(std::vector(4, tile)).size, (Size{168, 168}));
    // A tile takes 84 pixels with 2 of border on each side, so 24 of them make 2016 and a 25th
    // column would need 2100. One tile more than 24 * 24 therefore has to throw.
    EXPECT_EQ(packFrames(std::vector(24 * 24, tile)).size, (Size{2016, 2016}));
    EXPECT_THROW(packFrames(std::vector(24 * 24 + 1, tile)), Error);
}

TEST_F(Pictures, GridCountsCellsFromOneAndShrinksButNeverEnlarges) {
    writeSvg("a.svg", "<rect width='10' height='10' fill='var(--fill, red)'/>");
    write("art/m.art",
          "grid set.png 3 4x4\ncell 1 = big.png\ncell 3 = small.png\n"
          "sheet S\nbig.png 40x40 a.svg\nsmall.png 2x2 a.svg --fill=blue");
    ASSERT_EQ(bakeFaults(), "");
    // The big picture shrinks to fill cell 1, cell 2 stays empty, and the 2x2 one keeps its size
    // in the middle of cell 3, at x 9 and 10.
    EXPECT_EQ(middleRow(picture("set.png")), "RRRR.....BB.");

    write("art/m.art", "grid set.png 3 4x4\ncell 4 = big.png\nsheet S\nbig.png 40x40 a.svg");
    ASSERT_EQ(bakeFaults(), "");
    // Three columns put cell 4 at the start of a second row, so the picture grows to 8 high though
    // cells 1 to 3 are empty.
    EXPECT_EQ(picture("set.png").size, (Size{12, 8}));
    EXPECT_EQ(picture("set.png").at(0, 4), kRed);
}

TEST_F(Pictures, ContactSheetShowsWhatTheGlobsMatch) {
    writeSvg("a.svg", "<rect width='10' height='10' fill='var(--fill, red)'/>");
    write("art/fire/flame.art", "sheet Hot\nred.png 10x10 ../a.svg");
    write("art/m.art", "files\nblue.png 10x10 a.svg --fill=blue");
    for (const char* glob : {"r*.png", "Hot", "fire", "flame.art", "*/fire/*"}) {
        Problems problems;
        bakeContactSheet(folders_, {output("contact.png"), 2, {glob}}, problems);
        ASSERT_THAT(problems.all(), testing::IsEmpty()) << glob;
        const auto pixels = picture("contact.png").pixels;
        // The globs reach red.png by its name, sheet, folder, manifest and path in turn. At twice
        // its size 10x10 becomes 20x20, and the exact count rules out a second copy.
        EXPECT_EQ(std::ranges::count(pixels, kRed), 20 * 20) << glob;
        EXPECT_EQ(std::ranges::count(pixels, kBlue), 0) << glob;
    }
}

}  // namespace
}  // namespace bake
