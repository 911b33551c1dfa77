/*
 * Checks the engine's handling of pictures, frame sheets, animations, maps, particles and text
 * with small assets that each test writes itself. Results are read back as pixel colours, cache
 * contents and reported problems. The sheet and map builders below vary one part of a document and
 * keep the rest fixed, so each case differs in just the rectangle or the tile data.
 */
#include <set>

#include "EngineTest.h"
#include "engine/graphics/Caches.h"
#include "engine/map/TileMap.h"
#include "engine/scene/Particles.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

using engine::frameCache;
using engine::textureCache;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using AssetTest = EngineTest;

// Builds a sheet with the single frame "f.png", cut from "s.png" by the rectangle given as
// "{{x,y},{width,height}}".
std::string sheet(const std::string& rect) {
    return "<plist><dict><key>frames</key><dict><key>f.png</key><dict><key>frame</key><string>" + rect +
           "</string></dict></dict><key>metadata</key><dict><key>textureFileName</key>"
           "<string>s.png</string></dict></dict></plist>";
}

std::string map(const std::string& data) {
    return R"(<map width="2" height="2" tilewidth="80" tileheight="80"><layer name="logic">)" + data +
           R"(</layer><objectgroup name="hero"><object x="80" y="10" width="60" height="60"><properties>
           <property name="FL001" value="a"/></properties></object></objectgroup></map>)";
}

TEST_F(AssetTest, FramesOutliveTheirSheetAndAPurgeDropsOnlyUnusedTextures) {
    writePicture("s.png", {40, 20});
    writePicture("idle.png", {4, 4});
    assets.write("s.plist", sheet("{{20,0},{20,20}}"));
    frameCache().addSheet("s.plist");
    textureCache().add("idle.png");
    auto& sprite = scene().addChild(Sprite::fromFrame("f.png"));
    frameCache().addSheet("s.plist");
    // Adding a sheet that is already loaded keeps its frames: the cache still returns the very
    // object the sprite uses.
    EXPECT_EQ(frameCache().frame("f.png"), sprite.frame());

    frameCache().removeSheet("s.plist");
    // s.png survives the purge because the sprite's frame still holds it; idle.png has no user and
    // goes.
    textureCache().removeUnused();
    EXPECT_FALSE(frameCache().contains("f.png"));
    EXPECT_FALSE(textureCache().contains("idle.png"));
    EXPECT_TRUE(textureCache().contains("s.png"));
    // Drops the cache's entry although the texture is in use. The sprite goes on drawing with its
    // own hold on it.
    textureCache().remove("s.png");
    EXPECT_EQ(colorAt(5, 5), 0x0000FF);

    frameCache().addSheet("s.plist");
    // The reloaded sheet has to find the texture that is still alive instead of loading a second
    // copy.
    EXPECT_EQ(frameCache().frame("f.png")->texture, sprite.frame()->texture);
    EXPECT_THAT(engine::problems::all(), testing::IsEmpty());
}

TEST_F(AssetTest, AnAnimationPlaysOnWhenEveryCacheHasDroppedIt) {
    writePicture("s.png", {40, 20});
    assets.write("s.plist", sheet("{{0,0},{20,20}}"));
    frameCache().addSheet("s.plist");
    const auto red = frameCache().frame("f.png");
    // The same frame name now stands for the other half of the picture. The sheet is removed
    // before it is added again, since adding a loaded one changes nothing, and `red` keeps the
    // first frame alive.
    assets.write("s.plist", sheet("{{20,0},{20,20}}"));
    frameCache().removeSheet("s.plist");
    frameCache().addSheet("s.plist");
    engine::animationCache().add("blink", {{red, frameCache().frame("f.png")}, 0.1F});

    auto& sprite = scene().addChild(Sprite::fromFrame("f.png"));
    sprite.setPosition({10, 10});
    sprite.runAction(act::forever(act::animate(engine::animationCache().animation("blink"))));
    engine::animationCache().clear();
    frameCache().removeSheet("s.plist");
    textureCache().removeUnused();
    textureCache().remove("s.png");
    std::set<unsigned> shown;
    // Six steps make a tenth of a second, the time of one frame, so four rounds show both
    // pictures. The set sorts by value, so the expected order says nothing about which came first.
    for (int tenth = 0; tenth < 4; ++tenth) run(6), shown.insert(colorAt(5, 5));
    EXPECT_THAT(shown, ElementsAre(0x0000FF, 0xFF0000));
    EXPECT_THAT(engine::problems::all(), testing::IsEmpty());
}

TEST_F(AssetTest, MapsAreReadInEveryEncodingOfTheEditor) {
    for (
        const char* data : {
            R"(<data encoding="csv">1,0,
                2147483655,300</data>)",
            R"(<data><tile gid="1"/><tile/><tile gid="2147483655"/><tile gid="300"/></data>)",
            R"(<data encoding="base64">AQAAAAAAAAAHAACALAEAAA==</data>)",
            R"(<data encoding="base64" compression="zlib">eJxjZIAAdgaGBh1GBgYAA4sAtg==</data>)",
            R"(<data encoding="base64" compression="gzip">H4sIAAAAAAACA2NkgAB2BoYGHUYGBgD+GdYSEAAAAA==</data>)",
        }) {
        assets.write("m.tmx", map(data));
        engine::TileMap tiles("m.tmx");
        const auto& layer = tiles.layer("logic");
        // All five forms hold the same four cells. 2147483655 is 2147483648 + 7: the top bit is a
        // flip flag of the TMX format and is dropped, leaving 7. The last two positions lie
        // outside the layer and read as 0.
        EXPECT_THAT((std::array{layer.gidAt(0, 0), layer.gidAt(1, 0), layer.gidAt(0, 1), layer.gidAt(1, 1),
                                layer.gidAt(2, 0), layer.gidAt(0, -1)}),
                    ElementsAre(1, 0, 7, 300, 0, 0))
            << data;
        const auto& spawn = tiles.objectGroup("hero").at(0);
        // The file measures y from the top, the engine from the bottom. The map is 2 * 80 = 160
        // high, so the object's lower edge is at 160 - 10 - 60 = 90.
        EXPECT_EQ(spawn.position, Vec2(80, 90));
        EXPECT_EQ(spawn.property("FL001"), "a");
    }
}

TEST_F(AssetTest, BadAssetsAreReportedByNameAndDoNoHarm) {
    writePicture("s.png", {40, 20});
    writePicture("cut.png", {400, 200});
    // Begins as a real picture and breaks off after 60 bytes, unlike text.png, which is none from
    // the first byte.
    std::filesystem::resize_file(assets.path() / "cut.png", 60);
    assets.write("text.png", "not a picture");
    // The rectangle ends at 30 + 20 = 50, past the picture's width of 40.
    assets.write("outside.plist", sheet("{{30,0},{20,20}}"));
    assets.write("cut.plist", sheet("{{0,0},{1,1}}").substr(0, 70));
    // Three values for a layer of 2 * 2 cells.
    assets.write("short.tmx", map(R"(<data encoding="csv">1,2,3</data>)"));
    assets.write("garbled.tmx", map(R"(<data encoding="base64" compression="zlib">AAAA</data>)"));
    assets.write("cut.tmx", "<map>\xE6\x98");

    for (const std::string name : {"none.png", "text.png", "cut.png", "none.plist", "outside.plist",
                                   "cut.plist", "none.tmx", "short.tmx", "garbled.tmx", "cut.tmx"}) {
        // Emptied for each asset, so that the report found below comes from this one.
        engine::problems::clear();
        if (name.ends_with(".png")) scene().addChild(Sprite::fromFile(name));
        if (name.ends_with(".plist")) frameCache().addSheet(name);
        if (name.ends_with(".tmx")) {
            // Even a map that failed to load has to hand out a layer that can be written to.
            scene().addChild(make<engine::TileMap>(name)).layer("logic").setGid(0, 0, 1);
        }
        EXPECT_EQ(colorAt(0, 0), 0);
        EXPECT_THAT(engine::problems::all(), Contains(HasSubstr(name)));
    }
}

TEST_F(AssetTest, NamesCannotLeaveTheAssetFolder) {
    assets.write("secret", "x");
    assets.write("inner/open", "x");
    engine::files::setAssetFolders({assets.path() / "inner"});
    // Going up is allowed as long as the name ends inside the asset folder.
    EXPECT_TRUE(engine::files::find("sub/../open"));
    // One step out, a detour that ends outside, an absolute path and an empty name.
    for (const std::string& name : {std::string("../secret"), std::string("a/../../secret"),
                                    (assets.path() / "secret").string(), std::string()}) {
        EXPECT_FALSE(engine::files::read(name)) << name;
    }
}

TEST_F(AssetTest, ParticlesAreBornUpToTheirLimitAndDieOut) {
    writePicture("p.png", {4, 4});
    assets.write("p.plist",
                 R"(<plist><dict><key>maxParticles</key><real>10</real><key>duration</key><real>2</real>
        <key>particleLifespan</key><real>1</real><key>angle</key><real>90</real><key>speed</key><real>200</real>
        <key>startParticleSize</key><real>40</real><key>finishParticleSize</key><real>40</real>
        <key>textureFileName</key><string>p.png</string></dict></plist>)");
    auto& fountain = scene().addChild(make<engine::Particles>("p.plist"));
    run(90);
    // Up to ten particles live one second each, and after 90 steps, or 1.5 seconds, births and
    // deaths balance near the limit.
    EXPECT_THAT(fountain.count(), testing::AnyOf(9, 10));
    // At speed 200 for one second the particles rise from 0 to 200, so a point halfway up, within
    // half their size of 40 from the middle, is covered.
    EXPECT_EQ(colorAt(12, 100), 0x0000FF);
    // Births end after 2 seconds and the last particle dies by 3; 190 steps are a little more than
    // that.
    run(100);
    EXPECT_EQ(fountain.count(), 0);
}

TEST_F(AssetTest, TextWrapsBetweenCharactersButNotBeforeClosingPunctuation) {
    // At size 20, four wide characters fill the width of 80. A comma may not start a line, so the
    // character before it moves down as well; an opening bracket moves down with what it encloses,
    // and a number is not split. A character that is cut short becomes one U+FFFD.
    const struct {
        const char* text;
        std::vector<std::u32string> lines;
    } cases[]{
        {"一二三四五六", {U"一二三四", U"五六"}}, {"一二三四，五", {U"一二三", U"四，五"}},
        {"一二三「四」", {U"一二三", U"「四」"}}, {"一二三1234", {U"一二三", U"1234"}},
        {"一\n\n二", {U"一", U"", U"二"}},        {"一\xE4\xBA", {U"一\uFFFD"}},
    };
    for (const auto& [text, lines] : cases) {
        const auto layout = engine::layOutText(text, engine::Font::named("Helvetica"), 20, 80);
        std::vector<std::u32string> found;
        for (const auto& line : layout.lines) found.push_back(line.characters);
        EXPECT_EQ(found, lines) << text;
        // Each line is 24 high, empty ones included: the text with two line breaks makes three
        // lines and 72.
        EXPECT_FLOAT_EQ(layout.size.height, 24.0F * float(lines.size()));
    }
}

TEST_F(AssetTest, ALabelIsAlignedInItsBox) {
    auto& label = scene().addChild(
        make<Label>("■", engine::TextStyle{"Helvetica-Bold", 40, {200, 100}, Align::Right, VAlign::Bottom}));
    label.setAnchor(kCornerAnchor);
    label.setColor({0, 255, 0});
    // The box covers 0 to 200 by 0 to 100, and the square sits in its lower right corner. The
    // first point hits it; the others lie to its left, above it and in the gap below it.
    EXPECT_THAT((std::array{colorAt(180, 24), colorAt(150, 24), colorAt(180, 50), colorAt(180, 2)}),
                ElementsAre(0x00FF00, 0, 0, 0));
    EXPECT_TRUE(label.fits());
    // Eleven characters of size 40 go five to a line in a width of 200. That makes three lines, at
    // least 120 high in a box of 100.
    label.setText("一二三四五六七八九十百");
    EXPECT_FALSE(label.fits());
}

}  // namespace
