// The uninstaller under Wine, in a prefix of its own seeded with the capture
// driver's traces on the NT layout: the suite installed with
// "SETUP.EXE /S" into a directory with blanks and listed by Wine's own
// "uninstaller --list", then removed
//   - unattended, by the installed "UNINSTAL.EXE /S /LOG=file", and
//   - interactively, through the uninstall wizard to Finish with "No",
// each time leaving exactly the documented leftovers: the files under
// drive_c, the registry keys and the win.ini sections compared with what
// was there before the install.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "setup/Manifest.h"
#include "setup/SetupText.h"
#include "tests/wine/DesktopTest.h"
#include "tests/wine/SetupPrefix.h"
#include "tests/wine/WineRun.h"

namespace fs = std::filesystem;
using namespace winetest;

namespace {

constexpr const char* kInstallDir = "C:\\Program Files\\TV Drovan Uninst";
constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kEntryKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TV Drovan";
constexpr const char* kClassKey = "\\Control\\Class\\{4D36E96C-E325-11CE-BFC1-08002BE10318}";
constexpr const char* kInterfaces = "\\Control\\DeviceClasses\\{65E8773D-8F56-11D0-A3B9-00A0C9223196}";
constexpr int kPsmPressButton = 0x471;
constexpr int kPsbtnNext = 1;
constexpr int kPsbtnFinish = 2;

struct UninstallPrefixPath {
    static constexpr const char* kPath = QOR_UNINSTALL_WINEPREFIX;
};
using Prefix = PrefixOf<UninstallPrefixPath>;

// Every file under drive_c, by its lower-case path, without the user
// profiles (the shell's own folders) and the temporary files.
std::set<std::string> FilesOfDriveC() {
    std::set<std::string> files;
    const fs::path root = fs::path(Prefix::Path()) / "drive_c";
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string rel = setup::UpperAscii(fs::relative(it->path(), root).generic_string());
        if (rel.rfind("USERS/", 0) == 0 || rel.rfind("WINDOWS/TEMP", 0) == 0) {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_directory()) files.insert(rel);
    }
    return files;
}

std::string Names(const std::set<std::string>& names) {
    std::string all;
    for (const auto& n : names) all += "\n  " + n;
    return all;
}

// A registry key the round trip looks at: whether it is there before the
// install (seeded) and whether it must be there after the uninstall.
struct KeyCheck {
    const char* root;
    std::string path;
    bool after;
};

class UninstallRoundTrip : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (HasFatalFailure()) return;
        if (!HaveDisplay()) GTEST_SKIP() << "no X display: the DirectX probe needs one";
        ASSERT_TRUE(fs::exists(fs::path(MediumDir()) / "SETUP.EXE")) << "build the target medium of the win64 preset";
        prepared_ = true;
        const std::string problem = Prefix::Prepare();
        ASSERT_TRUE(problem.empty()) << problem;
    }
    void TearDown() override {
        if (prepared_) {
            Prefix::Drive({"reg-delete-value", "HKLM", kRunKey, "KVRemote"});
            Prefix::Drive({"reg-delete-value", "HKLM", "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN", "Vespero"});
            winetest::Run({"timeout", "30", "/usr/lib/wine/wineserver64", "-k"});
        }
        DesktopTest::TearDown();
    }

    // The capture driver's traces as its installation leaves them.
    std::vector<KeyCheck> SeedDriverTraces() {
        std::vector<KeyCheck> keys;
        auto set = [&](const std::string& path, const std::string& name, const std::string& value, bool after) {
            EXPECT_EQ(Prefix::Drive({"reg-set-string", "HKLM", path, name, value}).exitCode, 0) << path;
            keys.push_back({"HKLM", path, after});
        };
        for (const std::string cs : {"SYSTEM\\ControlSet001", "SYSTEM\\ControlSet002"}) {
            set(cs + kClassKey + "\\0100", "DriverDesc", "Kestrova WDM Video Capture", false);
            set(cs + kClassKey + "\\0101", "DriverDesc", "Kestrova WDM TVTuner", false);
            set(cs + kClassKey + "\\0102", "DriverDesc", "Another Sound Device", true);
            set(cs + "\\Enum\\Stream\\KVTUNER\\0000", "DeviceDesc", "Kestrova WDM TV Tuner", false);
            set(cs + "\\Enum\\PCI\\VEN_1131&DEV_7134&SUBSYS_00000000&REV_01\\4&1", "DeviceDesc", "decoder", false);
            set(cs + "\\Enum\\PCI\\VEN_1131&DEV_7136&SUBSYS_00000000&REV_01\\4&1", "DeviceDesc", "kept", true);
            set(cs + kInterfaces + "\\##?#PCI#VEN_1131&DEV_7134#1\\#GLOBAL\\Device Parameters", "FriendlyName",
                "Kestrova QOR WDM Video Capture", false);
        }
        set("Enum\\Root\\Image\\0000", "HardwareID", "image", false);
        EXPECT_EQ(Prefix::Drive({"reg-set-string", "HKCU", "Software\\Kestrova\\QOR\\Settings", "Skin", "1"}).exitCode, 0);
        keys.push_back({"HKCU", "Software\\Kestrova\\QOR", false});
        // A copied INF of the tuner with its precompiled form, and one whose
        // text differs only in case.
        const fs::path inf = Prefix::Linux("C:\\windows\\inf");
        fs::create_directories(inf);
        WriteFile((inf / "oem50.inf").string(), "[Strings]\r\nKVTuner.DeviceDesc=\"Kestrova WDM TV Tuner\"\r\n");
        WriteFile((inf / "oem50.PNF").string(), "pnf");
        WriteFile((inf / "oem51.inf").string(), "[Strings]\r\nKVTuner.DeviceDesc=\"Kestrova WDM TV tuner\"\r\n");
        return keys;
    }

    RunResult Install() {
        std::vector<std::string> args{"/S", "/LOG=" + WinePath((dir_ / "setup.log").string())};
        for (const char* w : {"/D=C:\\Program", "Files\\TV", "Drovan", "Uninst"}) args.push_back(w);
        return RunWine(MediumDir() + "/SETUP.EXE", args, 180);
    }

    static bool ListedByWine() {
        const RunResult r = RunWine("uninstaller", {"--list"}, 60);
        return r.output.find("|||TV Drovan") != std::string::npos;
    }

    std::vector<std::string> UninstallLog() { return LogBeside("uninstall.log"); }

    // What must hold after either way of uninstalling.
    void ExpectOnlyTheLeftovers(const std::set<std::string>& before, const std::vector<KeyCheck>& keys) {
        const std::set<std::string> after = FilesOfDriveC();
        std::set<std::string> added, removed;
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::inserter(added, added.end()));
        std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::inserter(removed, removed.end()));
        // The two uninstaller copies stay, and the TV window's device file.
        std::set<std::string> allowed = {"WINDOWS/UNINSTAL.EXE", "WINDOWS/SYSTEM32/UNINSTAL.EXE", "WINDOWS/DEVCAP.INI"};
        for (const auto& a : allowed) added.erase(a);
        EXPECT_TRUE(added.empty()) << "left behind:" << Names(added);
        EXPECT_EQ(removed, (std::set<std::string>{"WINDOWS/INF/OEM50.INF", "WINDOWS/INF/OEM50.PNF"}));
        EXPECT_FALSE(fs::exists(Prefix::Linux(kInstallDir)));

        for (const KeyCheck& k : keys) EXPECT_EQ(Prefix::KeyExists(k.root, k.path), k.after) << k.path;
        EXPECT_FALSE(Prefix::KeyExists("HKLM", kEntryKey));
        EXPECT_FALSE(Prefix::Value({"reg-get-string", "HKLM", kRunKey, "KVRemote"}).has_value());
        EXPECT_FALSE(Prefix::Value({"reg-get-string", "HKLM", kRunKey, "Vespero"}).has_value());
        EXPECT_TRUE(Prefix::Value({"reg-get-string", "HKU", ".Default\\Software\\Kestrova", "KestrovaSuite"}).has_value());
        EXPECT_TRUE(Prefix::KeyExists("HKCU", "SOFTWARE\\Hollecraft\\filter\\htMpeg2VideoDecoder"));
        EXPECT_EQ(Prefix::Value({"winini-get", "AP", "222APDirectory", "?"}), kInstallDir);
        for (auto section : setup::kRemovedWinIniSections) {
            EXPECT_EQ(Prefix::SteadyValue({"winini-get", std::string(section), "Key", "gone"}), "gone") << section;
        }
        // system.ini keeps the capture viewer's entry, emptied.
        const std::string systemIni = ReadFile(Prefix::Linux("C:\\windows\\system.ini").string());
        EXPECT_NE(systemIni.find("MsVideo.CapView=\r\n"), std::string::npos) << systemIni;
        EXPECT_EQ(Prefix::Drive({"find", "Kestrova Zunto", "Remote"}).exitCode, 1) << "the remote program still runs";
        EXPECT_FALSE(ListedByWine());
    }

    // Sections the suite's settings use, as the panel would have left them.
    static void SeedWinIniSections() {
        for (auto section : setup::kRemovedWinIniSections) Prefix::Drive({"winini-set", std::string(section), "Key", "1"});
    }

    bool prepared_ = false;
};

TEST_F(UninstallRoundTrip, UnattendedRemovesEverythingAndReturnsZero) {
    fs::remove_all(Prefix::Linux(kInstallDir));
    const auto keys = SeedDriverTraces();
    if (HasFailure()) return;
    EXPECT_FALSE(ListedByWine());
    const std::set<std::string> before = FilesOfDriveC();

    ASSERT_EQ(Install().exitCode, 0) << Joined(LogBeside("setup.log"));
    EXPECT_TRUE(ListedByWine()) << "uninstaller --list does not show the suite";
    EXPECT_TRUE(fs::exists(Prefix::Linux(std::string(kInstallDir) + "\\QOR.exe")));
    SeedWinIniSections();
    EXPECT_TRUE(Eventually([] { return Prefix::Drive({"find", "Kestrova Zunto", "Remote"}).exitCode == 0; }, 10000))
        << "the remote program is not running";

    // The installed uninstaller, as Add/Remove Programs runs it quietly.
    const auto quiet = Prefix::Value({"reg-get-string", "HKLM", kEntryKey, "QuietUninstallString"});
    ASSERT_TRUE(quiet.has_value());
    const std::string expected = std::string("\"C:\\windows\\system32\\UNINSTAL.EXE\" /S \"/D=") + kInstallDir + "\"";
    ASSERT_EQ(setup::UpperAscii(*quiet), setup::UpperAscii(expected));
    const RunResult r = RunWine("C:\\windows\\system32\\UNINSTAL.EXE",
                                {"/S", "/LOG=" + WinePath((dir_ / "uninstall.log").string()),
                                 "/D=" + std::string(kInstallDir)}, 240);
    EXPECT_EQ(r.exitCode, 0) << Joined(UninstallLog());
    const auto log = UninstallLog();
    const auto logged = [&](const std::string& text) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("Uninstall complete")) << Joined(log);
    EXPECT_TRUE(logged(std::string("Deleted ") + kInstallDir + "\\QOR.EXE")) << Joined(log);
    EXPECT_TRUE(logged(std::string("Removed directory ") + kInstallDir)) << Joined(log);
    EXPECT_TRUE(logged("Registry key removed: HKEY_LOCAL_MACHINE\\SYSTEM\\ControlSet002\\Enum\\PCI")) << Joined(log);
    ExpectOnlyTheLeftovers(before, keys);

    // A second run finds nothing to remove and says why; a new install works.
    const RunResult again = RunWine("C:\\windows\\system32\\UNINSTAL.EXE", {"/S", "/D=" + std::string(kInstallDir)}, 120);
    EXPECT_EQ(again.exitCode, 3);
    ASSERT_EQ(Install().exitCode, 0) << Joined(LogBeside("setup.log"));
    EXPECT_TRUE(ListedByWine());
    const RunResult last = RunWine("C:\\windows\\system32\\UNINSTAL.EXE", {"/S"}, 240);   // by [AP]
    EXPECT_EQ(last.exitCode, 0);
    EXPECT_FALSE(ListedByWine());
}

TEST_F(UninstallRoundTrip, TheWizardRemovesEverythingAndFinishesWithoutRestart) {
    ASSERT_TRUE(fs::exists(Win64BinDir() + "/setupprobe.exe")) << "build the win64 preset";
    fs::remove_all(Prefix::Linux(kInstallDir));
    const auto keys = SeedDriverTraces();
    if (HasFailure()) return;
    const std::set<std::string> before = FilesOfDriveC();
    ASSERT_EQ(Install().exitCode, 0) << Joined(LogBeside("setup.log"));
    SeedWinIniSections();
    EXPECT_TRUE(ListedByWine());

    // The uninstall mode proper: the relocated copy with the directory.
    const fs::path program = Prefix::Linux(std::string(kInstallDir) + "\\UNINSTAL.EXE");
    fs::copy_file(program, Prefix::Linux("C:\\windows\\uninstal.exe"), fs::copy_options::overwrite_existing);
    BackgroundProcess wizard =
        RunWineBackground("C:\\windows\\uninstal.exe", {"C:\\Program", "Files\\TV", "Drovan", "Uninst"}, 240);
    ASSERT_TRUE(wizard.Started());
    const std::string page = "Remove Programs From Your Computer";
    ASSERT_EQ(Prefix::Drive({"wait", "#32770", page, "30000"}).exitCode, 0) << "the uninstall page is not shown";
    const auto probe = [](const std::string& command, const std::string& title, int id) -> std::optional<std::string> {
        const RunResult r = RunWine(Win64BinDir() + "/setupprobe.exe", {command, "#32770", title, std::to_string(id)}, 30);
        if (r.exitCode != 0) return std::nullopt;
        return Trimmed(r.output);
    };
    // While it works the status line names each step; at the end it is empty.
    EXPECT_TRUE(Eventually([&] { return probe("text", page, 1030).value_or("-") != "Processing data"; }, 30000));
    EXPECT_TRUE(Eventually([&] { return probe("text", page, 1030) == ""; }, 120000)) << "the removal does not end";
    EXPECT_FALSE(fs::exists(Prefix::Linux(kInstallDir)));
    EXPECT_EQ(probe("text", page, 1014), "Uninstall completed.");
    // The page as it ends: the bar full, "Uninstall completed.", Next.
    const fs::path shots = fs::path(SourceDir()) / "build" / "screenshots";
    fs::create_directories(shots);
    EXPECT_EQ(winetest::Run({"import", "-window", "root", (shots / "uninstall-wizard.png").string()}).exitCode, 0);

    ASSERT_EQ(Prefix::Drive({"post", "#32770", page, std::to_string(kPsmPressButton), std::to_string(kPsbtnNext), "0"})
                  .exitCode, 0);
    const std::string complete = "Uninstall Complete";
    ASSERT_EQ(Prefix::Drive({"wait", "#32770", complete, "30000"}).exitCode, 0) << "no Uninstall Complete page";
    EXPECT_EQ(probe("checked", complete, 1015), "1");
    ASSERT_TRUE(probe("click", complete, 1016).has_value());
    EXPECT_TRUE(Eventually([&] { return probe("checked", complete, 1016) == "1"; }));
    ASSERT_EQ(Prefix::Drive({"post", "#32770", complete, std::to_string(kPsmPressButton), std::to_string(kPsbtnFinish), "0"})
                  .exitCode, 0);
    EXPECT_TRUE(wizard.WaitForExit(30000)) << "the uninstaller did not end after Finish";
    ExpectOnlyTheLeftovers(before, keys);
}

}  // namespace

namespace {

// What differs from a plain install when the quiet uninstall runs, and what
// must be found afterwards.
struct Variant {
    const char* name;
    bool dropApSection;      // win.ini [AP] gone before the uninstall
    bool userFile;           // a file of the user's own in the directory
    bool readOnlyFile;       // an installed file marked read-only
};

class UninstallVariant : public UninstallRoundTrip, public ::testing::WithParamInterface<Variant> {};

TEST_P(UninstallVariant, RemovesTheSuiteAndNothingElse) {
    const Variant& v = GetParam();
    fs::remove_all(Prefix::Linux(kInstallDir));
    // A directory of skins at the drive root that is not the suite's.
    const fs::path rootSkin = Prefix::Linux("C:\\panelbmp1\\panel.bmp");
    fs::create_directories(rootSkin.parent_path());
    WriteFile(rootSkin.string(), "someone else's");
    ASSERT_EQ(Install().exitCode, 0) << Joined(LogBeside("setup.log"));

    const fs::path mine = Prefix::Linux(std::string(kInstallDir) + "\\my notes.txt");
    if (v.userFile) WriteFile(mine.string(), "mine");
    const fs::path qor = Prefix::Linux(std::string(kInstallDir) + "\\QOR.exe");
    // Wine keeps the read-only attribute in the file's permissions.
    if (v.readOnlyFile) fs::permissions(qor, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                        fs::perm_options::remove);
    if (v.dropApSection) Prefix::Drive({"winini-set", "AP", "222APDirectory", ""});

    const RunResult r = RunWine("C:\\windows\\system32\\UNINSTAL.EXE",
                                {"/S", "/LOG=" + WinePath((dir_ / "uninstall.log").string()),
                                 "/D=" + std::string(kInstallDir)}, 240);
    EXPECT_EQ(r.exitCode, 0) << Joined(UninstallLog());
    EXPECT_FALSE(fs::exists(qor));
    EXPECT_EQ(fs::exists(mine), v.userFile);
    EXPECT_EQ(fs::exists(Prefix::Linux(kInstallDir)), v.userFile);
    EXPECT_FALSE(fs::exists(Prefix::Linux(std::string(kInstallDir) + "\\panelbmp1")));
    EXPECT_EQ(ReadFile(rootSkin.string()), "someone else's");
    EXPECT_FALSE(ListedByWine());
    fs::remove_all(rootSkin.parent_path());
    fs::remove_all(Prefix::Linux(kInstallDir));
}

INSTANTIATE_TEST_SUITE_P(Cases, UninstallVariant, ::testing::Values(
    Variant{"ApSectionMissing", true, false, false},
    Variant{"UsersOwnFileStays", false, true, false},
    Variant{"ReadOnlyFileRemoved", false, false, true}),
    [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

// Without a directory an unattended uninstall that finds none removes
// nothing; "/S" is never taken for a directory.
TEST_F(UninstallRoundTrip, WithoutAnInstallationItRefusesAndRemovesNothing) {
    fs::remove_all(Prefix::Linux(kInstallDir));
    Prefix::Drive({"winini-set", "AP", "222APDirectory", ""});
    const fs::path program = Prefix::Linux("C:\\windows\\system32\\UNINSTAL.EXE");
    if (!fs::exists(program)) {
        fs::create_directories(program.parent_path());
        fs::copy_file(fs::path(MediumDir()) / "SETUP.EXE", program);
    }
    const std::set<std::string> before = FilesOfDriveC();
    const RunResult r = RunWine("C:\\windows\\system32\\UNINSTAL.EXE",
                                {"/S", "/LOG=" + WinePath((dir_ / "uninstall.log").string())}, 120);
    EXPECT_EQ(r.exitCode, 3);
    const auto log = UninstallLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.find("Error: ") == 0 && l.find("nothing was removed") != std::string::npos;
    })) << Joined(log);
    EXPECT_EQ(FilesOfDriveC(), before);
}

}  // namespace

namespace {

// The panel, its TV window and the remote program running: each is asked
// to end and awaited before its file goes, so nothing is left in use.
TEST_F(UninstallRoundTrip, ClosesThePanelTvWindowAndRemoteBeforeDeletingThem) {
    fs::remove_all(Prefix::Linux(kInstallDir));
    ASSERT_EQ(Install().exitCode, 0) << Joined(LogBeside("setup.log"));
    // A user who has chosen the country and scanned: no question at start.
    WriteFile(Prefix::Linux(std::string(kInstallDir) + "\\QorSFile.ini").string(),
              "[ZUNTO]\r\nCountryCode=49\r\n[ZuntoCrossbar]\r\nInputSource=4\r\n[CHANNELLIST]\r\nALREADYSCAN=TRUE\r\n"
              "[CHANNELLISTAIR]\r\nALREADYSCAN=TRUE\r\n5=TRUE\r\n[TVTuner]\r\nTVChannelAir=5\r\n");
    BackgroundProcess panel = RunWineBackground(std::string(kInstallDir) + "\\QOR.exe", {}, 240);
    ASSERT_TRUE(panel.Started());
    ASSERT_EQ(Prefix::Drive({"wait", kPanelClass, kPanelTitle, "30000"}).exitCode, 0) << "no panel window";
    ASSERT_EQ(Prefix::Drive({"wait", "Kestrova Zunto", "Tv", "30000"}).exitCode, 0) << "no TV window";
    ASSERT_EQ(Prefix::Drive({"wait", "Kestrova Zunto", "Remote", "30000"}).exitCode, 0) << "no remote program";

    const RunResult r = RunWine("C:\\windows\\system32\\UNINSTAL.EXE",
                                {"/S", "/LOG=" + WinePath((dir_ / "uninstall.log").string()),
                                 "/D=" + std::string(kInstallDir)}, 240);
    EXPECT_EQ(r.exitCode, 0) << Joined(UninstallLog());
    EXPECT_TRUE(panel.WaitForExit(10000)) << "the panel still runs";
    for (const char* title : {"Panel", "Tv", "Remote"}) {
        EXPECT_NE(Prefix::Drive({"find", "-", title}).exitCode, 0) << title << " still runs";
    }
    for (const char* file : {"QOR.exe", "video.ex_", "Vespero.EXE"}) {
        EXPECT_FALSE(fs::exists(Prefix::Linux(std::string(kInstallDir) + "\\" + file))) << file;
    }
    EXPECT_FALSE(fs::exists(Prefix::Linux("C:\\windows\\system32\\remote.exe")));
    // What is left is the TV window stand-in's own log, not the suite's.
    std::set<std::string> left;
    if (fs::exists(Prefix::Linux(kInstallDir))) {
        for (const auto& e : fs::recursive_directory_iterator(Prefix::Linux(kInstallDir))) {
            left.insert(fs::relative(e.path(), Prefix::Linux(kInstallDir)).generic_string());
        }
    }
    left.erase("video.log");
    EXPECT_TRUE(left.empty()) << Names(left);
    fs::remove_all(Prefix::Linux(kInstallDir));
}

}  // namespace

namespace {

// The installed uninstaller started as Add/Remove Programs starts it
// interactively: Cancel at its question changes nothing.
TEST_F(UninstallRoundTrip, CancelAtTheQuestionChangesNothing) {
    fs::remove_all(Prefix::Linux(kInstallDir));
    fs::remove(Prefix::Linux("C:\\windows\\uninstal.exe"));
    ASSERT_EQ(Install().exitCode, 0) << Joined(LogBeside("setup.log"));
    const std::set<std::string> before = FilesOfDriveC();
    const auto uninstallString = Prefix::Value({"reg-get-string", "HKLM", kEntryKey, "UninstallString"});
    EXPECT_EQ(uninstallString, std::string("\"") + kInstallDir + "\\UNINSTAL.EXE\"");

    BackgroundProcess first = RunWineBackground(std::string(kInstallDir) + "\\UNINSTAL.EXE", {}, 120);
    ASSERT_TRUE(first.Started());
    ASSERT_EQ(Prefix::Drive({"wait", "#32770", "Confirm File Deletion", "30000"}).exitCode, 0) << "no question";
    Prefix::Drive({"post", "#32770", "Confirm File Deletion", std::to_string(kWmCommand), "2", "0"});
    EXPECT_TRUE(first.WaitForExit(30000));
    EXPECT_EQ(FilesOfDriveC(), before);
    EXPECT_TRUE(ListedByWine());
    EXPECT_EQ(Prefix::Value({"winini-get", "AP", "222APDirectory", "?"}), kInstallDir);
    const RunResult r = RunWine("C:\\windows\\system32\\UNINSTAL.EXE", {"/S"}, 240);
    EXPECT_EQ(r.exitCode, 0);
}

}  // namespace
