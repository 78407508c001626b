// The dialog framework both programs use.  A dialog's logic is a portable
// class: it receives the dialog's events (init, commands, trackbar scrolls,
// list-view notifications, page activation) and acts on the controls only
// through the DialogView it is handed.  A DialogHost runs it: the Win32 host
// modally, modelessly (the program's message loop hands messages to open
// modeless dialogs) or as the pages of a property sheet, plain or wizard;
// the fake host in tests drives the same events by hand.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/DialogView.h"
#include "platform/Windows.h"

namespace platform {

class WizardSheet;

// Notification codes a logic may see in OnNotify (the Win32 host passes the
// system's codes through unchanged).  `item` is the list-view item
// concerned; for kColumnClick it is the column.
namespace notify {
inline constexpr int kItemActivate = -114;   // LVN_ITEMACTIVATE
inline constexpr int kDoubleClick = -3;      // NM_DBLCLK
inline constexpr int kRightClick = -5;       // NM_RCLICK
inline constexpr int kKeyDown = -155;        // LVN_KEYDOWN
inline constexpr int kColumnClick = -108;    // LVN_COLUMNCLICK
inline constexpr int kItemChanged = -101;    // LVN_ITEMCHANGED
}  // namespace notify

// Command notification codes (high word of wParam).
namespace command {
inline constexpr int kClicked = 0;           // BN_CLICKED
inline constexpr int kSelectionChange = 1;   // CBN_SELCHANGE / LBN_SELCHANGE
inline constexpr int kSelectionConfirmed = 9; // CBN_SELENDOK
inline constexpr int kEditChange = 0x300;    // EN_CHANGE
inline constexpr int kEditUpdate = 0x400;    // EN_UPDATE
}  // namespace command

class DialogLogic {
public:
    virtual ~DialogLogic() = default;

    // The dialog template (resource id).
    virtual int TemplateId() const = 0;

    // WM_INITDIALOG: set texts, states and contents.
    virtual void OnInit(DialogView& view) {}
    // WM_COMMAND from a control (code = notification) or from another window
    // (code 0, value = lParam).  True when the logic took it.
    virtual bool OnCommand(DialogView& view, int id, int code, std::intptr_t value) { return false; }
    // WM_HSCROLL / WM_VSCROLL from trackbar `id`.
    virtual void OnScroll(DialogView& view, int id) {}
    // WM_NOTIFY from control `id`: `code` as in namespace notify, `item` the
    // list-view item concerned (-1: none), `key` the virtual key of a key-down.
    virtual bool OnNotify(DialogView& view, int id, int code, int item, int key) { return false; }
    // A property-sheet page became the current page (sheet is null on a
    // plain sheet) or stopped being it.
    virtual void OnSetActive(DialogView& view, WizardSheet* sheet) {}
    virtual void OnKillActive(DialogView& view, WizardSheet* sheet) {}
    // Escape or the close box, and a sheet's Cancel button (asked of the
    // current page): true lets the dialog or sheet end with IDCANCEL.  The
    // default ends it.
    virtual bool OnCancel(DialogView& view) { return true; }
    // A timer the logic started through the view expired.
    virtual void OnTimer(DialogView& view, int timerId) {}
    // Wizard pages: Next was pressed.  0 goes to the next page, -1 keeps this
    // one, another value is the template id of the page to go to.
    virtual int OnWizardNext(DialogView& view, WizardSheet& sheet) { return 0; }
    // Finish was pressed: true lets the sheet close.
    virtual bool OnWizardFinish(DialogView& view, WizardSheet& sheet) { return true; }
};

// How a property sheet is shown.
struct SheetOptions {
    std::string caption;
    bool wizard = false;
    int startPage = 0;
    bool centred = false;   // centred on the screen once it exists
    // Tab titles in page order; a page without one (or an empty one) takes
    // its template's caption.
    std::vector<std::string> pageTitles{};
    bool noApplyButton = false;   // OK and Cancel only
    bool noContextHelp = false;   // no "?" button in the caption
};

class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Runs the dialog modally, owned by `owner`; returns what it closed with.
    virtual int RunModal(DialogLogic& logic, WindowId owner) = 0;
    // Opens it modelessly; the logic must outlive the window.  0 on failure.
    virtual WindowId OpenModeless(DialogLogic& logic, WindowId owner) = 0;
    // Runs a property sheet of the pages, modally; > 0 when it ended with
    // OK or Finish, 0 when cancelled, -1 when it could not be shown.
    virtual int RunSheet(const SheetOptions& options, std::span<DialogLogic* const> pages, WindowId owner) = 0;
};

}  // namespace platform
