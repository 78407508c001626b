// The install wizard's window side: the old-style directory chooser, and
// the install flow's user interface, whose wizard pages and copy dialog the
// dialog host runs.
#pragma once

#include "setup/win32/Win.h"

#include <string>

#include "setup/InstallFlow.h"
#include "setup/SetupApp.h"
#include "setup/WizardPages.h"
#include "setup/win32/Win32Services.h"

namespace setup::win32 {

// Runs the "Choose Directoty" dialog for the chooser's logic; true when it
// accepted a directory.
bool RunDirectoryChooser(HINSTANCE module, HWND owner, DirectoryChooser& chooser);

// The install flow's windows: the three-page wizard, the copy dialog and the
// Setup Complete sheet, over the background window.
class Win32InstallFlowUi final : public InstallFlowUi {
public:
    Win32InstallFlowUi(Win32Services& w, const CSetupApp& app, SetupDirectories& dirs, CDestinationDlg& destination,
                       HWND background)
        : w_(w), app_(app), dirs_(dirs), destination_(destination), background_(background) {}

    int RunInstallWizard() override;
    int RunCopyDialog(const std::string& destination) override;
    void RunCompleteSheet() override;
    void CloseBackground() override;

private:
    Win32Services& w_;
    const CSetupApp& app_;
    SetupDirectories& dirs_;
    CDestinationDlg& destination_;
    HWND background_;
};

}  // namespace setup::win32
