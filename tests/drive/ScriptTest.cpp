/*
 * Feeds written commands to the script runner and checks what comes out: the printed tree and a
 * screenshot on a good run, and the error text on a bad one. A further test checks which window
 * sizes the command line accepts.
 */
#include "harness/Script.h"

#include <sstream>

#include "engine/app/CommandLine.h"
#include "support/ScreenTest.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class Script : public ScreenTest {
protected:
    std::string run(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream output;
        runScript(game(), script, output);
        return output.str();
    }
};

TEST_F(Script, PlaysFromTheSplashIntoTheHub) {
    const TemporaryFolder shots;
    const std::string shot = shots.path() / "hub.png";
    // Besides commands, the script holds a comment line, an empty line and a trailing comment,
    // which the runner has to pass over. The waits let one screen give way to the next before the
    // following input.
    const std::string tree =
        run("# to the title\n\n"
            "wait 6\n"
            "tap 320 344  # the start button\n"
            "wait 0.5\n"
            "press btn_confirm_s1.png\n"
            "wait 2.5\n"
            "cell 3 8\n"
            "key menu\n"
            "tree\n"
            "shot " +
            shot);
    EXPECT_THAT(tree, HasSubstr("CGameHomeLayer"));
    EXPECT_THAT(tree, HasSubstr("MenuItem \"btn_esc_home1.png\" ["));
    EXPECT_GT(std::filesystem::file_size(shot), 0U);
}

TEST_F(Script, NamesTheLineThatCannotBeCarriedOut) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"jump", "unknown command"},
        {"tap 10", "missing or malformed"},
        {"tap 1 2 3", "too many arguments"},
        {"wait 1e300", "from 0 seconds to a day"},
        {"key home", "back and menu"},
        {"press nothing.png", "no button shows nothing.png"},
        {"cell 1 1", "no map"},
        {"shot /nowhere/at/all.png", "cannot write"}};
    for (const auto& each : cases) {
        EXPECT_THAT([&] { run("wait 0\n" + each.first); },
                    ThrowsMessage<DriveError>(
                        testing::AllOf(HasSubstr("line 2 (" + each.first), HasSubstr(each.second))));
    }
}

TEST(CommandLine, TakesOnlyAUsableSize) {
    const auto sizeOf = [](const char* text) {
        const std::array words{"drive", text};
        return engine::CommandLine(2, words.data()).size();
    };
    EXPECT_EQ(sizeOf("640x1136"), kTallWindow);
    // Covers a missing height or width, a third part, a negative number, values just beyond the
    // limits such as 63 and 8193, and one too large for a 32-bit int.
    for (const char* bad :
         {"640", "x960", "640x960x1", "640x-960", "63x960", "640x8193", "99999999999x960"}) {
        EXPECT_THROW(sizeOf(bad), engine::UsageError) << bad;
    }
}

}  // namespace
