/*
 * Makes the registry, shell and Program Manager changes around the file copy. PreInstallCleanup
 * runs before the copy and removes a leftover image device's keys and its INF file.
 * PostCopyRegistration runs after a complete copy and calls, in order, the remote program's
 * startup value, the desktop shortcut, the win.ini keys, the suite key, the Program Manager group,
 * the filter registrations, the decoder settings, the kStartup entries and the uninstall entry.
 * Every step goes through SetupServices, so giving it the logging registry and profiles logs each
 * write.
 */
#include "setup/Registration.h"

#include <cstdio>

#include "platform/WinConst.h"

namespace setup {

namespace {

using platform::RegRoot;

// The single entry is type 1 with the MYDIR marker, so WriteStartupEntries writes the quoted
// executable path under the installation directory.
constexpr StartupEntry kStartup[] = {
    {RegRoot::LocalMachine, "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN", "Vespero", kMyDirMarker, 0, 1},
};

constexpr char kImageEnumKey[] = "Enum\\Root\\Image";
// The trailing backslash lets the driver's four-character suffix be appended directly.
constexpr char kImageClassKey[] = "System\\CurrentControlSet\\Services\\Class\\Image\\";
constexpr char kOldDriverInf[] = "Kestrovacap7134.INF";

}  // namespace

std::span<const StartupEntry> StartupEntries() { return kStartup; }

void PreInstallCleanup(SetupServices& s, const SetupDirectories& dirs) {
    // Only instances "0000" to "0009" are examined, e.g. n = 3 gives "Enum\Root\Image\0003"; each
    // name takes four characters plus the terminator, well inside the 8-byte buffer.
    for (int n = 0; n <= 9; ++n) {
        char instance[8];
        std::snprintf(instance, sizeof instance, "000%d", n);
        const std::string key = std::string(kImageEnumKey) + "\\" + instance;
        if (!s.registry.KeyExists(RegRoot::LocalMachine, key)) continue;
        const auto hardwareId = ReadRegText(s.registry, RegRoot::LocalMachine, key, "HardwareID", 256);
        // A missing HardwareID, or any value other than exactly "OMSCAN", leaves that instance
        // alone.
        if (!hardwareId || *hardwareId != "OMSCAN") continue;
        // The driver key is named by the last four characters of "Driver";
        // a shorter value names none.
        if (auto driver = ReadRegText(s.registry, RegRoot::LocalMachine, key, "Driver", 32); driver && driver->size() >= 4) {
            // For example, a Driver value ending in "0001" deletes
            // "System\CurrentControlSet\Services\Class\Image\0001".
            s.registryKeys.DeleteSingleKey(RegRoot::LocalMachine, kImageClassKey + driver->substr(driver->size() - 4));
        }
        // The driver's class key goes before the instance key, and neither deletion result is
        // checked.
        s.registryKeys.DeleteSingleKey(RegRoot::LocalMachine, key);
    }
    // The INF file is deleted whether or not any instance matched, and the result is ignored.
    s.files.Delete(RemovalDirectory(kDirInf, dirs, 1) + "\\" + kOldDriverInf);
}

std::int32_t CreateShellLink(platform::ShellLinks& links, const std::string& target, const std::string& linkFile,
                             const std::string& description, const std::string& workingDirectory) {
    // The link name must fit the 260-character wide buffer whole; a cut name
    // would save the link under another file.
    constexpr std::int32_t kInvalidArgument = static_cast<std::int32_t>(0x80070057u);
    // A 259-character name passes; one of 260 or more returns kInvalidArgument without calling
    // Create.
    if (linkFile.size() >= 260) return kInvalidArgument;
    platform::ShellLinkSpec plan;
    plan.target = target;
    plan.description = description;
    plan.workingDirectory = workingDirectory;
    plan.hotkey = kShortcutHotkey;
    return links.Create(linkFile, plan);
}

void ProgramManagerGroup(SetupServices& s, const std::string& directory, int deleteGroup,
                         std::span<const ManifestRecord> manifest) {
    // Without a conversation nothing is created or deleted; only the log records it.
    auto conversation = s.dde.Connect("PROGMAN", "PROGMAN");
    if (!conversation) {
        s.log.Line("Program Manager does not answer");
        return;
    }
    auto execute = [&](const std::string& command) {
        // The result of Execute is not checked; each command is logged after it is sent, whatever
        // the outcome.
        conversation->Execute(command, 3000);
        s.log.Line("Program Manager " + command);
    };
    // Any nonzero deleteGroup only deletes the group and ignores the manifest.
    if (deleteGroup) {
        execute(std::string("[DeleteGroup (") + kProduct + ")]");
        return;
    }
    execute(std::string("[CreateGroup (") + kProduct + ")]");
    for (const ManifestRecord& row : manifest) {
        // Rows with no item name, or marked do-not-copy, get no item; e.g. directory "C:\TV",
        // destName "QOR.EXE" and itemName "Player" give [AddItem ("C:\TV\QOR.EXE", Player)].
        if (row.itemName[0] == '\0' || IsDoNotCopy(row)) continue;
        execute("[AddItem (\"" + directory + "\\" + row.destName + "\", " + row.itemName + ")]");
    }
}

void RegisterFilters(SetupServices& s, const std::string& systemDir) {
    for (auto file : kFilterFiles) {
        const std::string command = systemDir + "\\regsvr32 /s " + std::string(file);
        // The result of Run is not checked, so "Started" is logged for every filter file.
        s.processes.Run(command, platform::win::kSwHide);
        s.log.Line("Started " + command);
    }
}

void WriteStartupEntries(SetupServices& s, const std::string& installDir) {
    for (const StartupEntry& e : StartupEntries()) {
        // When the key cannot be created the entry is skipped. Type 4 writes the dword, type 1
        // with the marker writes the quoted path, and every other entry writes its text.
        if (!s.registry.CreateKey(e.root, e.keyPath)) continue;
        if (e.type == 4) {
            s.registry.WriteDword(e.root, e.keyPath, e.valueName, e.dword);
        } else if (e.type == 1 && std::string(e.text) == kMyDirMarker) {
            s.registry.WriteString(e.root, e.keyPath, e.valueName, "\"" + installDir + "\\Vespero.exe\"");
        } else {
            s.registry.WriteString(e.root, e.keyPath, e.valueName, e.text);
        }
    }
}

void PostCopyRegistration(SetupServices& s, const SetupDirectories& dirs, std::span<const ManifestRecord> manifest) {
    const std::string& install = dirs.installation;

    // The remote program starts only once its startup entry is in place.
    if (s.registry.CreateKey(RegRoot::LocalMachine, kRunKey)) {
        const std::string remote = dirs.system + "\\remote.exe";
        // The remote program is started only after its Run value is written, so a failed write
        // leaves it unstarted.
        if (s.registry.WriteString(RegRoot::LocalMachine, kRunKey, "KVRemote", remote)) {
            s.processes.Run(remote, platform::win::kSwHide);
            s.log.Line("Started " + remote);
        }
    }

    // Without a Desktop value in Shell Folders no shortcut is made; the link targets qor.exe and
    // works in the installation directory.
    if (auto desktop = ReadRegText(s.registry, RegRoot::CurrentUser, kShellFoldersKey, "Desktop", 255)) {
        const std::string link = *desktop + "\\" + kProduct + ".lnk";
        const std::int32_t r = CreateShellLink(s.shellLinks, install + "\\qor.exe", link, kProduct, install);
        s.log.Line((r == 0 ? "Shortcut " : "Shortcut failed: ") + link);
    }

    platform::ProfileStore& winIni = s.profiles.WinIni();
    // RelocateUninstaller later reads "222APDirectory" from win.ini to find the installation.
    winIni.WriteText("AP", "222APDirectory", install);
    winIni.WriteText("AP", "QorPanelIniFile", "QorPFile.ini");
    winIni.WriteText("AP", "QorSettingIniFile", "QorSFile.ini");

    // Under HKEY_USERS the ".Default" prefix writes into the default user's hive.
    if (s.registry.CreateKey(RegRoot::Users, kSuiteKey)) {
        s.registry.WriteString(RegRoot::Users, kSuiteKey, "KestrovaSuite", install + "\\QOR.EXE");
    }

    // The icons dialog stays up through the group, the filters, the decoder settings, the startup
    // entries and the uninstall entry, and goes only after all of them.
    s.dialogs.ShowModeless(CCreateIconsDlg::kDialogId);
    ProgramManagerGroup(s, install, 0, manifest);
    RegisterFilters(s, dirs.system);
    for (const char* key : {"SOFTWARE\\Hollecraft\\filter\\htMpeg2VideoDecoder",
                            "SOFTWARE\\Hollecraft\\filter\\HT MPEG Video Decoder"}) {
        // Each decoder key gets AspectRatio 0, and only when the key could be created.
        if (s.registry.CreateKey(RegRoot::CurrentUser, key)) s.registry.WriteDword(RegRoot::CurrentUser, key, "AspectRatio", 0);
    }
    WriteStartupEntries(s, install);
    WriteUninstallEntry(s, install, dirs.system);
    s.dialogs.DestroyModeless(CCreateIconsDlg::kDialogId);
}

void WriteUninstallEntry(SetupServices& s, const std::string& installDir, const std::string& systemDir) {
    const RegRoot lm = RegRoot::LocalMachine;
    // Without the key nothing is written, not even the size.
    if (!s.registry.CreateKey(lm, kUninstallEntryKey)) return;
    std::uint64_t bytes = 0;
    auto count = [&](const std::string& dir) {
        // Counts only files directly in each directory and skips subdirectory entries; deeper
        // levels are not added.
        for (const auto& f : s.files.Find(dir + "\\*")) {
            if (!f.directory) bytes += f.size;
        }
    };
    count(installDir);
    // Each skin name is appended directly, so it must start with a separator.
    for (auto skin : kSkinDirectories) count(installDir + std::string(skin));
    const std::string uninstaller = "\"" + installDir + "\\UNINSTAL.EXE\"";
    s.registry.WriteString(lm, kUninstallEntryKey, "DisplayName", kProduct);
    s.registry.WriteString(lm, kUninstallEntryKey, "UninstallString", uninstaller);
    s.registry.WriteString(lm, kUninstallEntryKey, "QuietUninstallString",
                           "\"" + systemDir + "\\UNINSTAL.EXE\" /S \"/D=" + installDir + "\"");
    s.registry.WriteString(lm, kUninstallEntryKey, "DisplayIcon", installDir + "\\QOR.EXE");
    s.registry.WriteString(lm, kUninstallEntryKey, "InstallLocation", installDir);
    s.registry.WriteString(lm, kUninstallEntryKey, "Publisher", kCompany);
    s.registry.WriteString(lm, kUninstallEntryKey, "DisplayVersion", kVersionText);
    s.registry.WriteDword(lm, kUninstallEntryKey, "NoModify", 1);
    s.registry.WriteDword(lm, kUninstallEntryKey, "NoRepair", 1);
    // Rounds up to whole kilobytes: 2100 bytes gives (2100 + 1023) / 1024 = 3, and 0 bytes gives
    // 0.
    s.registry.WriteDword(lm, kUninstallEntryKey, "EstimatedSize", static_cast<std::uint32_t>((bytes + 1023) / 1024));
}

}  // namespace setup
