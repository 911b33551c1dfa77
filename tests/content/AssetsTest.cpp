// Every picture, animation and sound that the game can ask for.
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>

#include "World.h"
#include "combat/CGameBagLayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/graphics/Renderer.h"
#include "playfield/CGamePlayLayer.h"
#include "playfield/CellRules.h"
#include "playfield/ObjectSprites.h"
#include "state/ContentTables.h"
#include "widgets/CGameAudio.h"
#include "widgets/ZoneSheets.h"

namespace {

namespace fs = std::filesystem;
using engine::frameCache;

class Assets : public ContentTest {
protected:
    // Extensions are given with their dot and compared exactly. Only the top level of the assets
    // directory is listed.
    static std::vector<std::string> filesEndingIn(std::initializer_list<std::string_view> extensions) {
        std::vector<std::string> names;
        for (const fs::path& file : fs::directory_iterator(engine::files::assetsBesideProgram())) {
            if (std::ranges::count(extensions, file.extension().string()) > 0)
                names.push_back(file.filename());
        }
        return names;
    }

    static void loadEverySheet() {
        for (const std::string& sheet : filesEndingIn({".plist"})) {
            // Other property lists may share the extension, so only those with a frames key go
            // into the cache.
            if (engine::files::read(sheet)->find("<key>frames</key>") != std::string::npos) {
                frameCache().addSheet(sheet);
            }
        }
    }

    // A name may be a frame within a loaded sheet or a file of its own. Frames are found only
    // after their sheet was added, so tests that rely on this call loadEverySheet() first.
    static bool exists(const std::string& name) {
        return frameCache().contains(name) || engine::files::find(name).has_value();
    }
};

// The floor layer shows these, or nothing does.
bool hasNoSprite(Gid id) {
    return id == gid::None || id == gid::Wall || gid::isStairs(id) || gid::isPassage(id) || id == gid::Well;
}

TEST_F(Assets, EveryCellHasItsPicturesInTheSheetsOfItsFloor) {
    config().setGame90CengBoss(gid::NightQueen);
    for (int floor = 1; floor <= kTopFloor; ++floor) {
        const Zone& zone = zoneOfFloor(floor);
        // Sheets are dropped where a new zone begins, so that a picture left over from the zone
        // before cannot hide one that is lacking here.
        if (floor == zone.firstFloor) dropZoneSheets();
        config().setMapNumber(floor);
        game().show(CGamePlayLayer::scene);
        blame("floor " + std::to_string(floor));

        Node holder;
        for (const Spot spot : world.find(floor, anything)) {
            const engine::FramePtr ground = frameCache().frame(smallPicture(world.groundAt(spot)));
            // Finding a frame by name is not enough, as another sheet could hold the same name.
            // The texture has to be the zone's own tile picture.
            EXPECT_TRUE(ground && ground->texture == engine::textureCache().add(zone.tilePicture))
                << spot << ": tile " << world.groundAt(spot) << " is not in " << zone.tileSheet;
            // Along with all that it turns into.
            config().npc23Changed = config().npc24Changed = true;
            // Follows an object through the ids that it is replaced by, until one has no sprite. A
            // chain of replacements that led back to itself would never end.
            for (Gid id = world.at(spot); !hasNoSprite(id); id = replayedAs(id)) {
                EXPECT_NE(addObjectSprite(holder, world.map(floor), spot.cell(), id, 0, "").sprite, nullptr)
                    << spot << ": " << id << " is not drawn";
            }
            blame(testing::PrintToString(spot));
        }
    }
}

TEST_F(Assets, BothPictureTablesAndAllAnimationsResolve) {
    loadEverySheet();
    for (Gid id = 0; id < gid::Count; ++id) {
        // The last few ids are left for new tiles.
        const bool isSpare = id >= gid::LastTile;
        const std::string& small = smallPicture(id);
        EXPECT_TRUE(small == kNoPicture || isSpare || exists(small)) << id << " has no " << small;
        const std::string& large = largePicture(id);
        // Unlike the small ones, large pictures are looked for as files only; a frame in a sheet
        // does not satisfy this.
        EXPECT_TRUE(large.empty() || large == kNoPicture || engine::files::find(large))
            << id << " has no " << large;
    }
    for (const std::string& name : animationNames()) {
        if (name.empty()) continue;
        const engine::AnimationPtr animation = engine::animationCache().animation(name);
        ASSERT_TRUE(animation && !animation->frames.empty() && animation->delay > 0)
            << name << " in walk.xml";
        // A sheet keeps one copy of identical frames, so two poses that look alike share a place.
        std::set<std::pair<const engine::Texture*, std::pair<float, float>>> poses;
        for (const engine::FramePtr& frame : animation->frames) {
            // Blank frames are not poses: an animation that merely blinks between one picture and
            // nothing must fail below.
            if (frame->name == smallPicture(gid::EmptyIcon)) continue;
            // A pose is known by its texture and its place there, not by its name, so two names
            // for one image count once.
            poses.insert({frame->texture.get(), {frame->source.origin.x, frame->source.origin.y}});
        }
        EXPECT_GE(poses.size(), 2u) << name << " does not move";
    }
}

// Opened from any map, the bag has its own sheets, and the monster document of each round names its items.
TEST_F(Assets, EverythingThatTheBagCanHoldIsDrawnThereAndNamed) {
    std::vector<Gid> held;
    for (Gid id = 0; id < gid::Count; ++id) {
        if (gid::isBagItem(id)) held.push_back(id);
    }
    ASSERT_FALSE(held.empty());
    for (const Gid item : held) {
        heroRecord().items = {{item, 1}};
        // An empty scene is shown, and loadEverySheet() is not called, so the bag has to bring the
        // sheets that it needs.
        game().show([] { return std::make_unique<Scene>(); });
        game().open<CGameBagLayer>();
        EXPECT_TRUE(smallPicture(item) != kNoPicture && game().shows(smallPicture(item)))
            << item << " is not drawn in the bag: " << smallPicture(item);
        blame("the bag holding " + std::to_string(item));
    }
    for (const bool secondRound : {false, true}) {
        // There is no way back to the first round here, so the first round must be checked first.
        if (secondRound) config().startRound2();
        for (const Gid item : held) {
            EXPECT_FALSE(monsterRecord(item).textOr("NAME", "").empty())
                << item << " has no NAME in " << config().getGameMonsterXML()->file();
        }
    }
}

TEST_F(Assets, EveryFileThatTheScreensNameExists) {
    loadEverySheet();
    // The one name that may lack a file, since it is not expected to be loaded.
    constexpr std::string_view kOnlyEverUnloaded = "tongyongkuang_1.png";
    // Matches names that stand whole between quotes. One that is put together at run time, such as
    // from a format with a percent sign, is not matched and so not checked.
    const std::regex quotedName(R"re("([\w.]+\.(png|jpg|plist|tmx|xml|wav|mp3))")re");
    int names = 0;
    for (const fs::path& source : fs::recursive_directory_iterator(TEST_DIR "/../../Classes")) {
        // That list is mostly of names that are saved and never shown.
        if (!fs::is_regular_file(source) || source.filename() == "ResourceNames.h") continue;
        std::ifstream file(source);
        for (std::string line; std::getline(file, line);) {
            for (std::sregex_iterator name(line.begin(), line.end(), quotedName), end; name != end; ++name) {
                EXPECT_TRUE(exists(name->str(1)) || name->str(1) == kOnlyEverUnloaded)
                    << source.filename() << " names " << name->str();
                ++names;
            }
        }
    }
    // Without this, a pattern that matched nothing would let the test pass.
    EXPECT_GT(names, 0);
}

TEST_F(Assets, EveryPictureDecodes) {
    for (const std::string& name : filesEndingIn({".png", ".jpg"})) {
        // A picture is decoded when it is first drawn.
        if (const auto texture = engine::Texture::load(name)) {
            // A tiny target size is enough, because drawing at all forces the decoding.
            game().renderer().draw({{texture.get(), {{}, {1, 1}}}}, winSize());
        }
    }
}

TEST_F(Assets, EverySoundAndTuneDecodes) {
    // Has to be set before the device is opened. SDL's dummy driver lets the test run on a machine
    // without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(engine::audio().openDevice());
    // Relies on SoundBattleLoop being the last effect. One added after it would go unchecked until
    // this bound is moved, and the same holds for MusicGameEnd2 below.
    for (int effect = 0; effect <= SoundBattleLoop; ++effect) {
        // Clears the list, so that the one entry expected below can only come from this effect.
        engine::audio().forgetRecentEffects();
        playSound(static_cast<Sound>(effect));
        EXPECT_EQ(engine::audio().recentEffects().size(), 1) << "effect " << effect;
    }
    for (int track = 0; track <= MusicGameEnd2; ++track) {
        playMusic(static_cast<Music>(track), music_key::Title);
        EXPECT_TRUE(engine::audio().isMusicPlaying()) << "track " << track;
    }
}

}  // namespace
