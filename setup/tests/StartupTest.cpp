// Start-up decisions: family flag, source directory, mode, relocation of the
// uninstaller, the DirectX check and the restart.
#include <gtest/gtest.h>

#include "setup/SetupApp.h"
#include "setup/SetupText.h"
#include "setup/tests/SetupFixture.h"

namespace {

using setup::testing::SetupWorld;

// word is the version word that is tested; nt is the flag expected from it, 0 or 1.
struct VersionCase {
    std::uint32_t word;
    int nt;
};

class NtFamily : public ::testing::TestWithParam<VersionCase> {};

TEST_P(NtFamily, FromTheVersionWord) { EXPECT_EQ(setup::NtFamilyFlag(GetParam().word), GetParam().nt); }

// Across the table, only a top byte of 0xC0 together with a second byte of 0x0A or 0x5A gives 0; a
// second byte of 0x00 gives 1 even with 0xC0 on top.
INSTANTIATE_TEST_SUITE_P(Words, NtFamily, ::testing::Values(
    VersionCase{0xC0000A04, 0},   // Windows 98: 4.10 with the high bits set
    VersionCase{0xC0005A04, 0},   // Windows Me: 4.90
    VersionCase{0x05000A04, 1},   // minor 10 with top byte 5
    VersionCase{0x80005A04, 1},   // minor 90 without top byte 0xC0
    VersionCase{0x0A280105, 1},   // Windows XP 5.1
    VersionCase{0x23F00206, 1},   // 6.2
    VersionCase{0xC0000004, 1})); // Windows 95

struct SourceCase {
    const char* module;
    const char* source;
};

class SourceDir : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SourceDir, DriveAndDirectoryWithoutTrailingBackslash) {
    EXPECT_EQ(setup::SourceDirectory(GetParam().module), GetParam().source);
}

// The directory ends at the last separator, backslash or forward slash, with no trailing separator
// kept, so E:/cd/setup.exe gives E:/cd.
INSTANTIATE_TEST_SUITE_P(Paths, SourceDir, ::testing::Values(
    SourceCase{"D:\\SETUP.EXE", "D:"},                          // a drive root gives letter and colon
    SourceCase{"D:\\disk1\\SETUP.EXE", "D:\\disk1"},
    SourceCase{"C:\\Program Files\\TV Drovan\\UNINSTAL.EXE", "C:\\Program Files\\TV Drovan"},
    SourceCase{"\\\\server\\share\\SETUP.EXE", "\\\\server\\share"},
    SourceCase{"E:/cd/setup.exe", "E:/cd"}));

struct ModeCase {
    const char* module;
    const char* commandLine;
    setup::SetupMode mode;
};

class Mode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(Mode, FromNameAndCommandLine) {
    const ModeCase& c = GetParam();
    EXPECT_EQ(setup::DecideMode(setup::ExecutableBaseName(c.module), c.commandLine), c.mode);
}

// A base name of UNINSTAL.EXE in any case gives Relocate with an empty command line and Uninstall
// with any other command line. Any other name, UNINSTALL.EXE and UNINSTAL.BAK.EXE included, gives
// Install whatever the command line.
INSTANTIATE_TEST_SUITE_P(Table, Mode, ::testing::Values(
    ModeCase{"C:\\WINDOWS\\UNINSTAL.EXE", "", setup::SetupMode::Relocate},
    ModeCase{"C:\\TV\\uninstal.exe", "", setup::SetupMode::Relocate},
    ModeCase{"C:\\WINDOWS\\Uninstal.Exe", "C:\\Program Files\\TV Drovan", setup::SetupMode::Uninstall},
    ModeCase{"C:\\WINDOWS\\UNINSTAL.EXE", "/S", setup::SetupMode::Uninstall},
    ModeCase{"D:\\SETUP.EXE", "", setup::SetupMode::Install},
    ModeCase{"D:\\SETUP.EXE", "C:\\somewhere", setup::SetupMode::Install},
    ModeCase{"D:\\UNINSTALL.EXE", "", setup::SetupMode::Install},
    ModeCase{"D:\\UNINSTAL.BAK.EXE", "", setup::SetupMode::Install}));

class Relocation : public ::testing::Test {
protected:
    // The current directory and the module path both point into the installation directory, where
    // an uninstaller starts before relocating itself.
    void SetUp() override {
        w.files.MakeDirectories("C:\\Program Files\\TV Drovan");
        w.files.SetCurrentDirectory("C:\\Program Files\\TV Drovan");
        w.system.moduleFileName = "C:\\Program Files\\TV Drovan\\UNINSTAL.EXE";
    }
    // Deterministic bytes i*7+3 cut to 8 bits, so byte 0 is 3, byte 1 is 10 and byte 37 wraps from
    // 262 to 6, and a partial or shifted copy is detected.
    std::vector<std::uint8_t> Program(std::size_t size) {
        std::vector<std::uint8_t> bytes(size);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
        return bytes;
    }
    SetupWorld w;
};

// The old Windows copy is 1000000 bytes and the new program 700000, so the comparison only passes
// if the target is cut to the new length rather than overwritten in place.
TEST_F(Relocation, CopiesTheWholeProgramOverALongerOldCopyAndStartsIt) {
    const auto program = Program(700000);   // beyond 640 KiB
    w.files.PutFile("C:\\Program Files\\TV Drovan\\uninstal.exe", program);
    w.files.PutFile("C:\\WINDOWS\\uninstal.exe", Program(1000000));
    w.boxes.answers = {platform::win::kIdOk};

    setup::CSetupApp app(w.services);
    const auto start = app.InitInstance("");

    EXPECT_FALSE(start.runMessageLoop);
    ASSERT_EQ(w.boxes.shown.size(), 1u);
    EXPECT_EQ(w.boxes.shown[0].text, "This will remove TV Drovan. Make sure you are not running TV Drovan Application.");
    EXPECT_EQ(w.boxes.shown[0].caption, "Confirm File Deletion");
    EXPECT_EQ(w.boxes.shown[0].style, platform::win::kMbOkCancel | platform::win::kMbIconQuestion | platform::win::kMbDefButton2);
    EXPECT_EQ(w.files.ReadAll("C:\\WINDOWS\\uninstal.exe"), program);
    ASSERT_FALSE(w.processes.Runs().empty());
    // The relocated copy is started hidden, with its name followed by the installation directory,
    // unquoted.
    EXPECT_EQ(w.processes.Runs().back().commandLine, "C:\\WINDOWS\\uninstal C:\\Program Files\\TV Drovan");
    EXPECT_EQ(w.processes.Runs().back().showCommand, platform::win::kSwHide);
}

struct RelocationStop {
    const char* name;
    int answer;
    bool sourcePresent;
    bool targetReadOnly;
};

class RelocationStops : public Relocation, public ::testing::WithParamInterface<RelocationStop> {};

TEST_P(RelocationStops, NothingStarts) {
    const RelocationStop& c = GetParam();
    if (c.sourcePresent) w.files.PutFile("C:\\Program Files\\TV Drovan\\uninstal.exe", Program(100));
    if (c.targetReadOnly) w.files.PutFile("C:\\WINDOWS\\uninstal.exe", Program(5), platform::kAttrReadOnly);
    w.boxes.answers = {c.answer};
    setup::CSetupApp app(w.services);
    EXPECT_FALSE(app.InitInstance("").runMessageLoop);
    // Only a run of the relocated uninstaller is ruled out; other processes started during
    // start-up may appear.
    for (const auto& run : w.processes.Runs()) EXPECT_EQ(run.commandLine.find("uninstal "), std::string::npos) << run.commandLine;
}

// Cancel at the confirmation, no program in the installation directory, and a read-only copy in
// the Windows directory each stop before the start.
INSTANTIATE_TEST_SUITE_P(Cases, RelocationStops, ::testing::Values(
    RelocationStop{"cancel", platform::win::kIdCancel, true, false},
    RelocationStop{"no_program_here", platform::win::kIdOk, false, false},
    RelocationStop{"windows_copy_not_writable", platform::win::kIdOk, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, UnregistersOldFiltersInEveryModeAndKeepsTheUninstallDirectory) {
    SetupWorld w;
    w.system.moduleFileName = "C:\\WINDOWS\\UNINSTAL.EXE";
    w.files.MakeDirectories("C:\\Program Files\\TV Drovan");
    setup::CSetupApp app(w.services);
    // A directory on the command line gives Uninstall mode: the frame is hidden, and the command
    // line is kept in app.commandLine.
    const auto start = app.InitInstance("C:\\Program Files\\TV Drovan");

    EXPECT_TRUE(start.runMessageLoop);
    EXPECT_EQ(start.frameShowCommand, platform::win::kSwHide);
    EXPECT_EQ(app.uninstallMode, 1);
    EXPECT_EQ(app.commandLine, "C:\\Program Files\\TV Drovan");
    // Exactly two unregistrations with -u -s, in this order, and no message box.
    ASSERT_EQ(w.processes.Runs().size(), 2u);
    EXPECT_EQ(w.processes.Runs()[0].commandLine,
              "C:\\WINDOWS\\SYSTEM32\\regsvr32 -u -s C:\\WINDOWS\\SYSTEM32\\HTM1_REC.AX");
    EXPECT_EQ(w.processes.Runs()[1].commandLine,
              "C:\\WINDOWS\\SYSTEM32\\regsvr32 -u -s C:\\WINDOWS\\SYSTEM32\\htmpeg2enc.ax");
    EXPECT_TRUE(w.boxes.shown.empty());
}

// The DirectX level and the first subkey of the tuning key decide; each
// failure shows its own message and ends the program.
struct DirectXCase {
    std::uint32_t level;
    // The subkey added first under the tuning key; null leaves the key out entirely.
    const char* firstSubkey;   // nullptr: the key is missing
    bool passes;
    // String id whose text the failure box must show; unused when passes is true.
    unsigned message;
};

class DirectXCheck : public ::testing::TestWithParam<DirectXCase> {};

TEST_P(DirectXCheck, Decides) {
    const DirectXCase& c = GetParam();
    SetupWorld w;
    w.directX.level = c.level;
    if (c.firstSubkey) {
        // A second subkey, zzz, is added after it; the expected outcome depends on the first
        // subkey alone.
        w.registry.AddKey(platform::RegRoot::ClassesRoot, std::string("BDATuner.ChannelTuneRequest.1\\") + c.firstSubkey);
        w.registry.AddKey(platform::RegRoot::ClassesRoot, "BDATuner.ChannelTuneRequest.1\\zzz");
    }
    setup::CSetupApp app(w.services);
    const auto start = app.InitInstance("");
    EXPECT_EQ(start.runMessageLoop, c.passes);
    if (c.passes) {
        EXPECT_EQ(start.frameShowCommand, platform::win::kSwShow);
        EXPECT_TRUE(w.boxes.shown.empty());
    } else {
        ASSERT_EQ(w.boxes.shown.size(), 1u);
        EXPECT_EQ(w.boxes.shown[0].text, setup::EnglishString(c.message));
        EXPECT_EQ(w.boxes.shown[0].caption, "DirectX Version:");
        EXPECT_EQ(w.boxes.shown[0].style, platform::win::kMbIconInformation);
    }
}

// At 0x800 the first subkey must begin with CLSID, case included, so CLSIDextra passes while CLSI,
// clsid and a missing key give kIdsInstallDirectX9. Below 0x800 the result is kIdsNeedDirectX9
// whatever the subkey.
INSTANTIATE_TEST_SUITE_P(Table, DirectXCheck, ::testing::Values(
    DirectXCase{0x800, "CLSID", true, 0},
    DirectXCase{0x800, "CLSIDextra", true, 0},
    DirectXCase{0x800, "clsid", false, setup::kIdsInstallDirectX9},   // the comparison keeps case
    DirectXCase{0x800, "CLSI", false, setup::kIdsInstallDirectX9},
    DirectXCase{0x800, nullptr, false, setup::kIdsInstallDirectX9},
    DirectXCase{0x700, "CLSID", false, setup::kIdsNeedDirectX9},
    DirectXCase{0x601, "CLSID", false, setup::kIdsNeedDirectX9},
    DirectXCase{0, nullptr, false, setup::kIdsNeedDirectX9}));

TEST(DirectXMessages, ComeFromTheStringTableWhenItHasThem) {
    SetupWorld w;
    w.directX.level = 0x500;
    // A string-table entry replaces the English text for the same id.
    w.strings.strings[setup::kIdsNeedDirectX9] = "Bitte DirectX 9 installieren";
    EXPECT_FALSE(setup::CheckDirectX(w.services));
    ASSERT_EQ(w.boxes.shown.size(), 1u);
    EXPECT_EQ(w.boxes.shown[0].text, "Bitte DirectX 9 installieren");
}

TEST(SystemLanguage, BytesOfTheFirstTranslation) {
    SetupWorld w;
    // 0x0411 splits into low byte 0x11 = 17 as primary and high byte 0x04 = 4 as secondary; a
    // directory with no USER.EXE entry gives no value.
    w.system.languages["C:\\WINDOWS\\SYSTEM32\\USER.EXE"] = 0x0411;
    const auto lang = setup::SystemLanguage(w.system, "C:\\WINDOWS\\SYSTEM32");
    ASSERT_TRUE(lang.has_value());
    EXPECT_EQ(lang->primary, 17);
    EXPECT_EQ(lang->secondary, 4);
    EXPECT_FALSE(setup::SystemLanguage(w.system, "C:\\OTHER").has_value());
}

struct RestartCase {
    bool rebootWorks;
    bool tokenOpens;
    std::vector<std::string> events;
};

class Restart : public ::testing::TestWithParam<RestartCase> {};

// One reboot attempt; if it fails, the privilege is requested, and a second reboot follows only
// when the token opens.
TEST_P(Restart, TriesOnceMoreWithThePrivilege) {
    platform::fake::FakeSystem system;
    system.rebootWorks = GetParam().rebootWorks;
    system.tokenOpens = GetParam().tokenOpens;
    setup::RestartWindows(system);
    EXPECT_EQ(system.events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Cases, Restart, ::testing::Values(
    RestartCase{true, true, {"reboot"}},
    RestartCase{false, true, {"reboot", "privilege", "reboot"}},
    RestartCase{false, false, {"reboot", "privilege"}}));

}  // namespace
