// The uninstall wizard's window side: the two pages in a wizard sheet over
// the hidden background window, with the removal page's drawn bar.
#pragma once

#include "setup/win32/Win.h"

#include "setup/Uninstall.h"

namespace setup::win32 {

void RunUninstallWizard(HINSTANCE module, HWND owner, CUninstallDlg& removal, CUninstallCompleteDlg& complete);

}  // namespace setup::win32
