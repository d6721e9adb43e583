// "--screenshots=FOLDER", which scripts/screenshots.sh uses for the README's pictures: the real
// program walks its sheets and pages, saves one picture of each and quits by itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scratchdirtest.h"
#include "support/childprocess.h"

namespace gaugix::testing {
namespace {

using ScreenshotsTest = ScratchDirTest;

TEST_F(ScreenshotsTest, EverySheetAndPageIsSavedAndTheProgramQuits) {
    const std::string project = Write("two.gaux",
                                      "GXSHEET\r\nname \"Eins\"\r\n"
                                      "GXNUMERICDISP\r\ndenom \"Druck\"\r\nsource \"#5\"\r\n"
                                      "GXSHEET\r\nname \"Zwei\"\r\n");
    const std::filesystem::path pictures = dir / "pictures";
    ChildProcess program(GAUGIX_PATH, {project, "-runmode", "--screenshots=" + pictures.string()},
                         {{"QT_QPA_PLATFORM", "offscreen"}}, dir.string());
    EXPECT_EQ(program.Wait(60000), 0) << program.ErrorText();
    for (const char* name :
         {"run-1.png", "run-2.png", "edit.png", "console.png", "terminal.png", "interface.png"}) {
        EXPECT_GT(std::filesystem::exists(pictures / name)
                      ? std::filesystem::file_size(pictures / name)
                      : 0u,
                  1000u)
            << name;
    }
    EXPECT_FALSE(std::filesystem::exists(pictures / "run-3.png"));
}

}  // namespace
}  // namespace gaugix::testing
