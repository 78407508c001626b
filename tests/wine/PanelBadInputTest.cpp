// The panel started on what users, other programs and accidents leave behind:
// an absurd command line, a settings file that is 10 MB of binary, a panel
// INI whose every number is at the ends of the int range, a skin picture that
// is missing, cut short or claims 30000 x 30000 pixels.  Each time the panel
// comes up on sane defaults, answers, keeps its memory bounded and closes
// with exit code 0.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/Ids.h"
#include "tests/wine/PanelScreen.h"

namespace fs = std::filesystem;
using namespace winetest;

namespace {

class PanelBadInput;

struct BadInputCase {
    const char* name;
    void (*prepare)(PanelBadInput&);
    std::vector<std::string> arguments;
    bool asksCountry = false;  // the settings name no country: the first-start question comes
};

void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }

class PanelBadInput : public PanelScreenTest, public ::testing::WithParamInterface<BadInputCase> {
public:
    fs::path Install() const { return install_; }
    void SetSettings(const std::string& text) { Settings(text); }

    // Every number in the values of the installed panel INI replaced, but
    // for the skin in use and the number of skins.
    void ReplacePanelIniNumbers(const std::string& number) {
        const fs::path file = install_ / "QorPFile.ini";
        std::istringstream in(ReadFile(file.string()));
        std::string out, line;
        const std::regex digits("-?[0-9]+");
        while (std::getline(in, line)) {
            const std::size_t eq = line.find('=');
            if (eq != std::string::npos && line.rfind("PanelNow=", 0) != 0 && line.rfind("HavePanel=", 0) != 0) {
                line = line.substr(0, eq + 1) + std::regex_replace(line.substr(eq + 1), digits, number);
            }
            out += line + "\n";
        }
        WriteFile(file.string(), out);
    }
    fs::path SkinPicture(const char* name) const { return install_ / "panelbmp1" / name; }

    // The peak resident memory of the running panel process in kB, or -1.
    long PeakMemoryKb() {
        const RunResult pid = winetest::Run({"pgrep", "-f", "-n", "qor\\.exe"});
        if (pid.exitCode != 0) return -1;
        std::ifstream status("/proc/" + pid.output.substr(0, pid.output.find('\n')) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
        }
        return -1;
    }
};

// A Windows bitmap header (BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bits)
// claiming `width` x `height`, followed by `pixelBytes` bytes of pixels.
std::string BitmapClaiming(std::int32_t width, std::int32_t height, std::size_t pixelBytes) {
    std::string b(54 + pixelBytes, '\x7f');
    auto put = [&](std::size_t at, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
    const std::uint64_t image = rowBytes * static_cast<std::uint64_t>(height);
    b[0] = 'B';
    b[1] = 'M';
    put(2, static_cast<std::uint32_t>(54 + image), 4);
    put(6, 0, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(30, 0, 4);
    put(34, static_cast<std::uint32_t>(image), 4);
    put(38, 2835, 4);
    put(42, 2835, 4);
    put(46, 0, 4);
    put(50, 0, 4);
    return b;
}

TEST_P(PanelBadInput, ThePanelStartsOnSaneDefaultsAnswersAndCloses) {
    const BadInputCase& c = GetParam();
    Settings("[ZUNTO]\r\nCountryCode=49\r\nMinair=2\r\nMaxair=69\r\nMin=1\r\nMax=41\r\n");
    c.prepare(*this);

    qor_ = RunWineBackground(Qor(), c.arguments, 180);
    ASSERT_TRUE(qor_.Started());
    if (c.asksCountry) {
        // The country question has no caption; OK takes the one it shows.
        ASSERT_EQ(Drive({"wait", "#32770", "", "60000"}).exitCode, 0) << "no country question";
        Drive({"command", "#32770", "", "1", "0"});
    }
    ASSERT_EQ(Drive({"wait", kPanelClass, kPanelTitle, "60000"}).exitCode, 0) << "no panel window";
    // Each write to a settings file rewrites it whole: with 10 MB of it the
    // start-up's writes take a while.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Eventually([&] { return Drive({"visible", kPanelClass, kPanelTitle}).output == "1\n"; }, 90000));
    std::printf("shown after %.1f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

    // It answers a message, then a command: the volume goes up one step and is kept.
    const RunResult answer = Drive({"send", kPanelClass, kPanelTitle, "0", "0", "0"});
    EXPECT_EQ(answer.exitCode, 0) << "the panel does not answer";
    Drive({"command", kPanelClass, kPanelTitle, std::to_string(ids::cmd::kVolumeUp), "0"});
    EXPECT_TRUE(Eventually([&] { return Setting("AudioProcAmp", "VolumeValue") != "(missing)"; }, 60000))
        << "the volume step was not stored";

    const long peak = PeakMemoryKb();
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, 400L * 1024) << "the panel took " << peak << " kB";

    // On the screen, at a size a user can see.
    int sw = 0, sh = 0;
    ASSERT_EQ(std::sscanf(Drive({"screen"}).output.c_str(), "%d %d", &sw, &sh), 2);
    const ScreenRect r = PanelRect();
    EXPECT_TRUE(r.w > 100 && r.h > 50 && r.w <= 4096 && r.h <= 4096) << r.x << " " << r.y << " " << r.w << " " << r.h;
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= sw && r.y + r.h <= sh) << r.x << " " << r.y << " " << r.w << " " << r.h;
    Screenshot();
    if (r.w > 0 && r.h > 0 && r.w <= sw && r.h <= sh) SavePng(r, std::string("bad-input-") + c.name + ".png");

    ASSERT_EQ(Drive({"command", kPanelClass, kPanelTitle, "32772", "0"}).exitCode, 0);
    ASSERT_TRUE(qor_.WaitForExit(30000)) << "the panel did not close";
    EXPECT_EQ(qor_.ExitCode(), 0);
}

std::string TenMegabytesOfBinary() {
    std::mt19937 random(20261213);
    std::string bytes(10 * 1024 * 1024, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xff);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelBadInput, ::testing::Values(
    BadInputCase{"AbsurdCommandLine", [](PanelBadInput&) {},
                 {std::string(4000, 'A'), "/S", "/D=", "\"", "%s%n%x%p", "-2147483648", "\xc3\xa9\xe2\x82\xac",
                  "C:\\nowhere\\*?<>|"}},
    BadInputCase{"SettingsFileOfTenMegabytesOfBinary",
                 [](PanelBadInput& t) { t.SetSettings(TenMegabytesOfBinary()); }, {}, true},
    BadInputCase{"PanelIniNumbersAtIntMax", [](PanelBadInput& t) { t.ReplacePanelIniNumbers("2147483647"); }, {}},
    BadInputCase{"PanelIniNumbersNegative", [](PanelBadInput& t) { t.ReplacePanelIniNumbers("-2147483648"); }, {}},
    BadInputCase{"PanelNowNamesNoSkin",
                 [](PanelBadInput& t) {
                     platform::ini::IniFileProfile ini((t.Install() / "QorPFile.ini").string());
                     ini.WriteText("Panel", "PanelNow", "2147483647");
                 },
                 {}},
    BadInputCase{"SkinPictureMissing", [](PanelBadInput& t) { fs::remove(t.SkinPicture("panel.bmp")); }, {}},
    BadInputCase{"SkinPictureCutShort",
                 [](PanelBadInput& t) {
                     const fs::path p = t.SkinPicture("panel.bmp");
                     fs::resize_file(p, fs::file_size(p) / 3);
                 },
                 {}},
    BadInputCase{"SkinPictureOf30000By30000",
                 [](PanelBadInput& t) {
                     WriteFile(t.SkinPicture("panel.bmp").string(), BitmapClaiming(30000, 30000, 4096));
                     WriteFile(t.SkinPicture("otherbmp.bmp").string(), BitmapClaiming(30000, -30000, 4096));
                 },
                 {}}),
    [](const ::testing::TestParamInfo<BadInputCase>& info) { return std::string(info.param.name); });

}  // namespace
