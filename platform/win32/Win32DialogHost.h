// The dialog host on Win32: runs a DialogLogic modally (DialogBoxParamA),
// modelessly (CreateDialogParamA; the message loops hand their messages to
// PreTranslateDialogMessage), or as the pages of a property sheet, plain or
// wizard (PropertySheetA).  One dialog procedure translates the messages
// into the logic's calls:
//   WM_INITDIALOG          OnInit
//   WM_COMMAND IDCANCEL    OnCancel; when it agrees the dialog ends with IDCANCEL
//   WM_COMMAND             OnCommand (id, notification code, lParam)
//   WM_HSCROLL/WM_VSCROLL  OnScroll, from trackbars
//   WM_TIMER               OnTimer
//   WM_NOTIFY              OnNotify for list-view codes; on a page
//                          PSN_SETACTIVE/KILLACTIVE/WIZNEXT/WIZFINISH and
//                          PSN_QUERYCANCEL (OnCancel)
// What the portable view does not cover (a dialog's own painting, where it
// places itself) a dialog's window side adds as a Win32DialogExtension.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <span>

#include "platform/Dialog.h"

namespace platform::win32 {

class Win32DialogExtension {
public:
    virtual ~Win32DialogExtension() = default;
    // Sees every message before the translation; true when it took the
    // message, with the dialog procedure's result.  On WM_INITDIALOG the
    // logic's OnInit runs afterwards whatever it answers.
    virtual bool OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) = 0;
};

class Win32DialogHost final : public DialogHost {
public:
    // Templates come from `module`.
    explicit Win32DialogHost(HINSTANCE module);
    // Destroys the modeless dialogs still open.
    ~Win32DialogHost() override;
    Win32DialogHost(const Win32DialogHost&) = delete;
    Win32DialogHost& operator=(const Win32DialogHost&) = delete;

    int RunModal(DialogLogic& logic, WindowId owner) override;
    int RunModal(DialogLogic& logic, WindowId owner, Win32DialogExtension* extension);
    WindowId OpenModeless(DialogLogic& logic, WindowId owner) override;
    WindowId OpenModeless(DialogLogic& logic, WindowId owner, Win32DialogExtension* extension);
    int RunSheet(const SheetOptions& options, std::span<DialogLogic* const> pages, WindowId owner) override;
    // The same with a window side for each page (null for none), in the
    // pages' order.
    int RunSheet(const SheetOptions& options, std::span<DialogLogic* const> pages, WindowId owner,
                 std::span<Win32DialogExtension* const> extensions);

    // The modeless dialogs open now.
    std::size_t OpenCount() const { return modeless_.size(); }

    struct DialogState;

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE module_;
    std::map<HWND, std::unique_ptr<DialogState>> modeless_;
};

// For the message loops: true when the message belonged to an open
// modeless dialog of any host and was handled there (IsDialogMessageA);
// the loop then neither translates nor dispatches it.
bool PreTranslateDialogMessage(MSG& message);

}  // namespace platform::win32
