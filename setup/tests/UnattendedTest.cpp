// "SETUP.EXE /S": the command line, a whole run and its failures.
#include <gtest/gtest.h>

#include "setup/InstallFlow.h"
#include "setup/SetupApp.h"
#include "setup/Manifest.h"
#include "setup/tests/SetupFixture.h"

namespace {

using setup::testing::SetupWorld;

// One row of the command-line table: the text handed to ParseUnattended, whether it should yield
// options at all, the expected directory and log file (an empty string where the option is
// absent), and whether a non-empty error text is expected.
struct ParseCase {
    const char* commandLine;
    bool unattended;
    const char* directory;
    const char* logFile;
    bool error;
};

class Parse : public ::testing::TestWithParam<ParseCase> {};

// The presence of options is asserted first because the remaining fields exist only for unattended
// lines; the error is compared by emptiness alone and its text is streamed so a failure shows what
// the parser said.
TEST_P(Parse, ReadsTheOptions) {
    const ParseCase& c = GetParam();
    const auto options = setup::ParseUnattended(c.commandLine);
    ASSERT_EQ(options.has_value(), c.unattended);
    // A line without /S yields no options, so there is nothing further to compare.
    if (!options) return;
    EXPECT_EQ(options->directory, c.directory);
    EXPECT_EQ(options->logFile, c.logFile);
    EXPECT_EQ(!options->error.empty(), c.error) << options->error;
}

// What the rows establish: /S is case-insensitive and may be surrounded by blanks, and a trailing
// blank is trimmed ("D:\\TV " becomes "D:\\TV"). An unquoted /D= swallows the rest of the line, so
// "/D=C:\\x /S" never sees /S and is not unattended. A wholly quoted option ends at its closing
// quote. An empty value, or an unknown option such as /Q, still counts as unattended but carries
// an error.
INSTANTIATE_TEST_SUITE_P(CommandLines, Parse, ::testing::Values(
    ParseCase{"", false, "", "", false},
    ParseCase{"C:\\somewhere", false, "", "", false},            // the interactive installer ignores it
    ParseCase{"/S", true, "", "", false},
    ParseCase{"  /s  ", true, "", "", false},
    ParseCase{"/S /D=C:\\Program Files\\TV Drovan", true, "C:\\Program Files\\TV Drovan", "", false},
    ParseCase{"/S /LOG=C:\\setup.log /d=D:\\TV ", true, "D:\\TV", "C:\\setup.log", false},
    ParseCase{"/LOG=\"C:\\My Logs\\setup.log\" /S", true, "", "C:\\My Logs\\setup.log", false},
    ParseCase{"/S /D=\"E:\\a b\"", true, "E:\\a b", "", false},
    ParseCase{"/D=C:\\x /S", false, "", "", false},              // /D= takes the rest of the line
    ParseCase{"/S \"/D=C:\\Program Files\\TV Drovan\" /LOG=C:\\s.log", true, "C:\\Program Files\\TV Drovan",
              "C:\\s.log", false},                               // quoted as a whole, ends at its quote
    ParseCase{"/S \"/D=\"", true, "", "", true},
    ParseCase{"/S /Q", true, "", "", true},
    ParseCase{"/S /LOG=", true, "", "", true},
    ParseCase{"/S /D=", true, "", "", true}));

// World in which setup passes every check: it runs from D:, the tuning-request key exists, the
// desktop shell folder is C:\Desktop, and D: holds every manifest source file plus one skin
// bitmap. R: is added as a small write-protected drive for the destination failure case.
class Unattended : public ::testing::Test {
protected:
    void SetUp() override {
        w.system.moduleFileName = "D:\\SETUP.EXE";
        // The no_tuning_key case denies this key and then expects kExitNoDirectX, so its presence
        // is part of what lets the DirectX check pass.
        w.registry.AddKey(platform::RegRoot::ClassesRoot, "BDATuner.ChannelTuneRequest.1\\CLSID");
        w.registry.SetText(platform::RegRoot::CurrentUser,
                           "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Desktop",
                           "C:\\Desktop");
        // 1ull << 30 is 1073741824 bytes, room for the whole manifest.
        w.files.AddDrive("D:", 1ull << 30);
        // Each source holds "content of <sourceName>", so a copied file shows which source it came
        // from; for example, the installed QOR.exe must read "content of QOR.ex_".
        for (const auto& row : setup::InstallManifest()) {
            w.files.PutText(std::string("D:\\") + row.sourceName, std::string("content of ") + row.sourceName);
        }
        w.files.PutText("D:\\panelbmp1\\panel.bmp", "skin");
        w.files.MakeDirectories("C:\\Program Files");
        // 1 << 20 is 1 MiB; the drive is write-protected so that creating R:\TV fails.
        w.files.AddDrive("R:", 1 << 20);
        w.files.SetDriveWriteProtected("R:", true);
    }
    // A fresh CSetupApp is built on each call, so every run starts from the world's current state;
    // the returned Start carries runMessageLoop and exitCode.
    setup::CSetupApp::Start Run(const std::string& commandLine) {
        setup::CSetupApp app(w.services);
        return app.InitInstance(commandLine);
    }
    // The placeholder text keeps failure output readable when no log was written at all.
    std::string Log() { return w.files.Text("C:\\setup.log").value_or("<no log>"); }
    // The text must be followed at once by CRLF, so a log line that merely begins with the
    // expected text does not match.
    bool Logged(const std::string& line) { return Log().find(line + "\r\n") != std::string::npos; }

    SetupWorld w;
};

// A full unattended install: no message loop, no box, no dialog and no system event, with every
// copy, INI write, registry value and the shortcut appearing in the log.
TEST_F(Unattended, InstallsWithoutAnyWindowAndLogsEveryFileAndValue) {
    const auto start = Run("/S /LOG=C:\\setup.log /D=C:\\Program Files\\TV");
    EXPECT_FALSE(start.runMessageLoop);
    EXPECT_EQ(start.exitCode, setup::kExitInstalled);
    EXPECT_TRUE(w.boxes.shown.empty());
    EXPECT_TRUE(w.dialogs.events.empty());
    EXPECT_TRUE(w.system.events.empty());   // never restarts

    // The copy gives the file its destination name, so the source QOR.ex_ lands as QOR.exe.
    EXPECT_EQ(w.files.Text("C:\\Program Files\\TV\\QOR.exe"), "content of QOR.ex_");
    EXPECT_TRUE(w.files.IsDirectory("C:\\Program Files\\TV\\panelbmp3"));
    // SETUP.EXE is copied twice as UNINSTAL.EXE, once into the installation and once into
    // SYSTEM32. Registry lines spell out the root, and the Vespero value keeps its own quotes
    // inside the logged quotes.
    for (const char* line : {
             "Installing to C:\\Program Files\\TV",
             "Copied D:\\SETUP.EXE to C:\\Program Files\\TV\\UNINSTAL.EXE",
             "Copied D:\\SETUP.EXE to C:\\WINDOWS\\SYSTEM32\\UNINSTAL.EXE",
             "Copied D:\\QorSFile.ini to C:\\Program Files\\TV\\QorSFile.ini",
             "Copied D:\\panelbmp1\\panel.bmp to C:\\Program Files\\TV\\panelbmp1\\panel.bmp",
             "INI DevCap.ini [Path] Path=C:\\Program Files\\TV",
             "INI win.ini [AP] 222APDirectory=C:\\Program Files\\TV",
             "INI win.ini [AP] QorPanelIniFile=QorPFile.ini",
             "INI win.ini [AP] QorSettingIniFile=QorSFile.ini",
             "Registry HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run \"KVRemote\" = "
             "\"C:\\WINDOWS\\SYSTEM32\\remote.exe\"",
             "Registry HKEY_USERS\\.Default\\Software\\Kestrova \"KestrovaSuite\" = \"C:\\Program Files\\TV\\QOR.EXE\"",
             "Registry HKEY_CURRENT_USER\\SOFTWARE\\Hollecraft\\filter\\htMpeg2VideoDecoder \"AspectRatio\" = dword:0",
             "Registry HKEY_CURRENT_USER\\SOFTWARE\\Hollecraft\\filter\\HT MPEG Video Decoder \"AspectRatio\" = dword:0",
             "Registry HKEY_LOCAL_MACHINE\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN \"Vespero\" = "
             "\"\"C:\\Program Files\\TV\\Vespero.exe\"\"",
             "Shortcut C:\\Desktop\\TV Drovan.lnk",
             "Installation complete",
         }) {
        // On failure this prints both the missing line and the whole log.
        EXPECT_TRUE(Logged(line)) << line << "\n--- log:\n" << Log();
    }
    // The registry itself is checked as well, not only what the log claims.
    EXPECT_EQ(w.registry.ReadString(platform::RegRoot::Users, ".Default\\Software\\Kestrova", "KestrovaSuite"),
              "C:\\Program Files\\TV\\QOR.EXE");
    // Without a window the copy still drains the thread's queue after every
    // row of the manifest.
    EXPECT_EQ(static_cast<std::size_t>(w.queue.pumps), setup::InstallManifest().size());
}

// Without /D the destination is the ProgramFiles environment value plus "TV Drovan", here
// C:\Program Files\TV Drovan.
TEST_F(Unattended, TakesTheDefaultDestinationWithoutD) {
    w.system.environment["ProgramFiles"] = "C:\\Program Files";
    EXPECT_EQ(Run("/S /LOG=C:\\setup.log").exitCode, setup::kExitInstalled);
    EXPECT_TRUE(w.files.IsFile("C:\\Program Files\\TV Drovan\\QOR.exe"));
}

// One failing run: a name used as the test's suffix, the command line, an optional function that
// changes the world before the run (nullptr for none), the expected exit code and a log line that
// must appear.
struct FailureCase {
    const char* name;
    const char* commandLine;
    void (*arrange)(SetupWorld&);
    int exitCode;
    const char* logLine;
};

// Reuses the Unattended world and its Run helper, adding only the parameter.
class UnattendedFailure : public Unattended, public ::testing::WithParamInterface<FailureCase> {};

// Whatever the failure, the run ends without a message loop or box, and writes neither the
// Kestrova key nor anything in win.ini.
TEST_P(UnattendedFailure, EndsWithItsCodeAndALogLineAndRegistersNothing) {
    const FailureCase& c = GetParam();
    // The world is changed before Run so that InitInstance sees the altered state.
    if (c.arrange) c.arrange(w);
    const auto start = Run(c.commandLine);
    EXPECT_FALSE(start.runMessageLoop);
    EXPECT_EQ(start.exitCode, c.exitCode);
    EXPECT_TRUE(Logged(c.logLine)) << Log();
    EXPECT_TRUE(w.boxes.shown.empty());
    EXPECT_FALSE(w.registry.KeyExists(platform::RegRoot::Users, ".Default\\Software\\Kestrova"));
    EXPECT_TRUE(w.profiles.WinIniFile().Text().empty());
    EXPECT_TRUE(w.system.events.empty());
}

// The log is still written for a bad command line, because /LOG= is read. A DirectX level of 0x700
// is too old. A denied tuning key logs the text of the message instead of showing a box. Relative
// and drive-root destinations are refused, and a directory that cannot be created on R: fails with
// the same code. KvTV.dll reported as in use stops the copy. The last lambda names each instance.
INSTANTIATE_TEST_SUITE_P(Cases, UnattendedFailure, ::testing::Values(
    FailureCase{"unknown_option", "/S /LOG=C:\\setup.log /Q", nullptr, setup::kExitBadCommandLine,
                "Error: unknown option \"/Q\""},
    FailureCase{"old_directx", "/S /LOG=C:\\setup.log", [](SetupWorld& w) { w.directX.level = 0x700; },
                setup::kExitNoDirectX, "Error: DirectX 9 is not installed"},
    FailureCase{"no_tuning_key", "/S /LOG=C:\\setup.log",
                [](SetupWorld& w) { w.registry.Deny(platform::RegRoot::ClassesRoot, "BDATuner.ChannelTuneRequest.1"); },
                setup::kExitNoDirectX,
                "Message (DirectX Version:): For proper operation of this application software, please install DirectX 9 "
                "that come with this CD-even if you have previously installed other version of DirectX 9 on your "
                "system."},
    FailureCase{"relative_directory", "/S /LOG=C:\\setup.log /D=TV", nullptr, setup::kExitBadDestination,
                "Error: \"TV\" is not a full directory path below a drive"},
    FailureCase{"drive_root", "/S /LOG=C:\\setup.log /D=C:\\", nullptr, setup::kExitBadDestination,
                "Error: \"C:\\\" is not a full directory path below a drive"},
    FailureCase{"write_protected", "/S /LOG=C:\\setup.log /D=R:\\TV", nullptr, setup::kExitBadDestination,
                "Error: the directory R:\\TV cannot be created"},
    FailureCase{"file_in_use", "/S /LOG=C:\\setup.log /D=C:\\TV",
                [](SetupWorld& w) { w.versionInstall.Script("KvTV.dll", {platform::kVifFileInUse}); },
                setup::kExitCopyFailed, "Error: File C:\\WINDOWS\\SYSTEM32\\KvTV.dll in use."}),
    [](const auto& info) { return std::string(info.param.name); });

// A sharing violation on UNINSTAL.EXE ends the run with kExitCopyFailed, yet the skin bitmap is
// still copied into C:\TV\panelbmp1, and registration is skipped.
TEST_F(Unattended, ACopyErrorStillRefreshesTheSkins) {
    w.versionInstall.Script("UNINSTAL.EXE", {platform::kVifSharingViolation});
    EXPECT_EQ(Run("/S /LOG=C:\\setup.log /D=C:\\TV").exitCode, setup::kExitCopyFailed);
    EXPECT_EQ(w.files.Text("C:\\TV\\panelbmp1\\panel.bmp"), "skin");
    EXPECT_TRUE(Logged("Error: copying stopped; nothing was registered"));
}

}  // namespace

namespace {

// A key that opens but takes no value: the run says so in its exit code and
// its log, and the remote program, whose startup entry failed, is not started.
TEST_F(Unattended, AFailedRegistryWriteEndsWithItsCode) {
    // Writes to the Run key are denied, and the KVRemote value lives there. The run therefore gets
    // kExitRegistrationFailed and never logs completion.
    w.registry.DenyWrites(platform::RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
    const auto start = Run("/S /LOG=C:\\setup.log /D=C:\\Program Files\\TV");
    EXPECT_EQ(start.exitCode, setup::kExitRegistrationFailed);
    EXPECT_TRUE(Logged("Error: a registry value could not be written; the installation is incomplete")) << Log();
    EXPECT_FALSE(Logged("Installation complete")) << Log();
    // Every started process is scanned, so remote.exe must appear on none of their command lines.
    for (const auto& run : w.processes.Runs()) EXPECT_EQ(run.commandLine.find("remote.exe"), std::string::npos);
}

}  // namespace
