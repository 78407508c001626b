// The TV settings page and the Fully Scan page on a real property sheet
// under Wine (pagesheet.exe): their templates with their logic, a cable
// band of 125 channels and a fully scan list of 3,000 entries, worked by
// the program's own script (see tools/pagesheet).  Every check it prints
// must pass, and it leaves a picture of each page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/wine/DesktopTest.h"
#include "tests/wine/WineRun.h"

using namespace winetest;

namespace {

class ChannelPages : public DesktopTest {};

TEST_F(ChannelPages, BothPagesWorkOnARealSheet) {
    if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (DISPLAY unset)";
    const std::string program = Win64BinDir() + "/pagesheet.exe";
    ASSERT_TRUE(std::filesystem::exists(program)) << program << " missing: build the win64 preset first";
    const RunResult r = RunWine(program, {WinePath(dir_.string())}, 90);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    int checks = 0;
    for (const std::string& line : Lines(r.output)) {
        if (line.rfind("ok ", 0) == 0) ++checks;
        EXPECT_EQ(line.find("FAILED"), std::string::npos) << line;
    }
    EXPECT_GT(checks, 0) << r.output;
    EXPECT_NE(r.output.find("0 failed"), std::string::npos) << r.output;
    for (const char* picture : {"tvpage.bmp", "fullyscan.bmp"}) {
        const std::filesystem::path p = dir_ / picture;
        ASSERT_TRUE(std::filesystem::exists(p)) << p;
        EXPECT_GT(std::filesystem::file_size(p), 100000u) << p;
    }
}

}  // namespace
