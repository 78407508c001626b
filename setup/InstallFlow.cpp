/*
 * Drives installation in two ways. The interactive flow runs the wizard, a pre-install cleanup,
 * the copy dialog and then registration; the unattended path parses the command line and takes the
 * same steps with headless views. Both keep the order cleanup, copy, registration, and they
 * register only when copying ended with result 1. The unattended run wraps the registry and
 * profile services in logging layers, builds a second SetupServices from them and the windowless
 * views, and maps each failure to its own exit code.
 */
#include "setup/InstallFlow.h"

#include "platform/MemoryDialogView.h"
#include "setup/CopyDlg.h"
#include "setup/HeadlessViews.h"
#include "setup/Registration.h"
#include "setup/SetupApp.h"

namespace setup {

namespace {

// Accepts a drive path such as "C:\x" or "C:/x", or any path starting with two backslashes; "C:"
// alone or a relative path fails.
bool IsFullPath(const std::string& path) {
    return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) || path.rfind("\\\\", 0) == 0;
}

// Strips blanks and tabs at both ends; an all-blank text gives an empty string.
std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

void RunInstallFlow(SetupServices& s, SetupDirectories& dirs, const CDestinationDlg& destination, InstallFlowUi& ui) {
    // Any wizard result other than 1 ends the flow with nothing cleaned or copied.
    if (ui.RunInstallWizard() != 1) {
        ui.CloseBackground();
        return;
    }
    PreInstallCleanup(s, dirs);
    // Registration and the completion sheet follow only when the copy dialog ends with 1, not
    // after Abort.
    if (ui.RunCopyDialog(destination.Buffer()) == 1) {
        PostCopyRegistration(s, dirs);
        ui.RunCompleteSheet();
    }
    ui.CloseBackground();
}

std::optional<UnattendedOptions> ParseUnattended(const std::string& commandLine) {
    UnattendedOptions options;
    bool silent = false;
    std::size_t i = 0;
    while (i < commandLine.size()) {
        if (commandLine[i] == ' ' || commandLine[i] == '\t') {
            ++i;
            continue;
        }
        // A quoted "/D=..." (what shells and Wine's command line building
        // make of a directory with blanks) ends at its closing quote.
        if (commandLine[i] == '"' && UpperAscii(commandLine.substr(i + 1, 3)) == "/D=") {
            const std::size_t close = commandLine.find('"', i + 4);
            const std::size_t end = close == std::string::npos ? commandLine.size() : close;
            options.directory = commandLine.substr(i + 4, end - (i + 4));
            if (options.directory.empty() && options.error.empty()) options.error = "/D= names no directory";
            i = close == std::string::npos ? end : end + 1;
            continue;
        }
        // An unquoted /D= takes the rest of the command line, trimmed and with one pair of
        // enclosing quotes removed, so it must come last.
        if (UpperAscii(commandLine.substr(i, 3)) == "/D=") {
            std::string dir = TrimBlanks(commandLine.substr(i + 3));
            if (dir.size() >= 2 && dir.front() == '"' && dir.back() == '"') dir = dir.substr(1, dir.size() - 2);
            options.directory = dir;
            if (dir.empty() && options.error.empty()) options.error = "/D= names no directory";
            break;
        }
        std::string token;
        bool quoted = false;
        // Quotes switch off splitting at blanks and are dropped, so /LOG="a b.txt" yields the
        // token /LOG=a b.txt.
        while (i < commandLine.size() && (quoted || (commandLine[i] != ' ' && commandLine[i] != '\t'))) {
            if (commandLine[i] == '"') {
                quoted = !quoted;
            } else {
                token += commandLine[i];
            }
            ++i;
        }
        const std::string upper = UpperAscii(token);
        if (upper == "/S") {
            silent = true;
        } else if (upper.rfind("/LOG=", 0) == 0) {
            options.logFile = token.substr(5);
            if (options.logFile.empty() && options.error.empty()) options.error = "/LOG= names no file";
        } else if (options.error.empty()) {
            options.error = "unknown option \"" + token + "\"";
        }
    }
    // Without /S the line is not an unattended request, and any errors found are discarded with
    // it.
    if (!silent) return std::nullopt;
    return options;
}

int RunUnattendedInstall(SetupServices& s, const UnattendedOptions& options, const std::string& sourceDir) {
    NullLog noLog;
    FileLog fileLog(s.files, options.logFile);
    InstallLog& log = options.logFile.empty() ? static_cast<InstallLog&>(noLog) : fileLog;

    log.Line(std::string("Unattended install of ") + kProduct + " " + kVersionText + " from " + sourceDir);
    // Command-line errors are reported only after the header line is logged, so the log shows what
    // was attempted.
    if (!options.error.empty()) {
        log.Line("Error: " + options.error);
        return kExitBadCommandLine;
    }

    LoggedBoxes boxes(log);
    NoDialogs dialogs;
    LoggingRegistry registry(s.registry, s.registryKeys, log);
    LoggingProfiles profiles(s.profiles, log);
    // The copied services use the logging registry for both registry roles, along with the logging
    // profiles, the logged boxes, the headless dialogs and the chosen log; everything else is
    // shared with s.
    SetupServices u{s.files,  registry,  registry, profiles, s.processes, s.versionInstall, s.dde, s.shellLinks,
                    boxes,    s.strings, dialogs,  s.system, s.directX,   s.clock,          log, s.queue};

    if (!CheckDirectX(u)) {
        log.Line("Error: DirectX 9 is not installed");
        return kExitNoDirectX;
    }

    CMainFrame frame(u.files);
    SetupDirectories& dirs = frame.directories;
    CDestinationDlg destination(u, dirs);
    // With no /D= the destination dialog's default path is used, as placed on the Windows drive by
    // OnWindowsDrive.
    std::string dir = options.directory.empty() ? CDestinationDlg::OnWindowsDrive(destination.Path(), dirs.windows)
                                                : options.directory;
    while (dir.size() > 3 && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
    // The path must be full, longer than a drive root and shorter than the dialog's buffer.
    if (!IsFullPath(dir) || dir.size() <= 3 || dir.size() >= CDestinationDlg::kBufferChars) {
        log.Line("Error: \"" + dir + "\" is not a full directory path below a drive");
        return kExitBadDestination;
    }
    destination.SetPath(dir);
    // The directory must exist as a directory after OnWizardNext; otherwise the run stops before
    // any cleanup.
    destination.OnWizardNext();
    const auto attributes = u.files.GetAttributes(dir);
    if (!attributes || !(*attributes & platform::kAttrDirectory)) {
        log.Line("Error: the directory " + dir + " cannot be created");
        return kExitBadDestination;
    }
    log.Line("Installing to " + dir);

    PreInstallCleanup(u, dirs);

    // The copy runs directly rather than through the dialog's timer; the memory view records the
    // result the copy ends the dialog with.
    CCopyDlg copy(u, dirs, sourceDir, dir);
    platform::MemoryDialogView view;
    view.SetText(CCopyDlg::kFromText, "Copying Files From:");
    view.SetText(CCopyDlg::kToText, "To:");
    NullProgress progress(u.queue);
    copy.CopyFiles(view, progress);
    // Any result other than 1 stops the run before registration.
    if (view.Closed() != 1) {
        log.Line("Error: copying stopped; nothing was registered");
        return kExitCopyFailed;
    }

    PostCopyRegistration(u, dirs);
    // Write failures that the logging registry saw during registration turn the run into a failure
    // exit.
    if (registry.WriteFailed()) {
        log.Line("Error: a registry value could not be written; the installation is incomplete");
        return kExitRegistrationFailed;
    }
    log.Line("Installation complete");
    return kExitInstalled;
}

}  // namespace setup
