/*
 * Runs DialogLogic objects as Win32 dialogs: modal, modeless, or as the pages of a property sheet.
 * Each dialog or page gets a DialogState record whose address travels in the creation parameter
 * and is stored in DWLP_USER on WM_INITDIALOG. DialogProc and PageProc read it back and pass every
 * later message to Translate, which lets the extension answer first and otherwise turns the
 * message into a logic call. Modal and sheet records live in the running call's frame, which lasts
 * until the dialog or sheet is gone. Modeless records are owned by the host's map and freed on the
 * window's WM_NCDESTROY.
 */
#include "platform/win32/Win32DialogHost.h"

#include <commctrl.h>
#include <prsht.h>

#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/win32/Win32DialogView.h"
#include "platform/win32/Win32SetupUi.h"

namespace platform::win32 {

// One record per open dialog or page; `page` makes IDCANCEL go to OnCommand and routes PSN_ codes
// to the page handlers, and `wizard` hands the logic the sheet's buttons.
struct Win32DialogHost::DialogState {
    DialogLogic* logic = nullptr;
    Win32DialogExtension* extension = nullptr;
    Win32DialogHost* host = nullptr;   // a modeless dialog's, which owns this record
    bool modeless = false;
    bool page = false;
    bool wizard = false;
};

namespace {

using State = Win32DialogHost::DialogState;

// Marks the top-level window of an open modeless dialog for the message loops.
constexpr char kModelessProperty[] = "Kestrova.Dialog.Modeless";

// WindowId carries the HWND's bits unchanged, and 0 stands for no window.
HWND ToHwnd(WindowId w) { return reinterpret_cast<HWND>(w); }

// Compares the window class without regard to case; a null control or a failing GetClassNameA
// gives false.
bool IsListView(HWND control) {
    char name[64] = {};
    return control != nullptr && ::GetClassNameA(control, name, sizeof name) != 0 &&
           ::lstrcmpiA(name, WC_LISTVIEWA) == 0;
}

// The window's own scroll bars send a null lParam, so this gives false for them and only trackbars
// reach OnScroll.
bool IsTrackbar(HWND control) {
    char name[64] = {};
    return control != nullptr && ::GetClassNameA(control, name, sizeof name) != 0 &&
           ::lstrcmpiA(name, TRACKBAR_CLASSA) == 0;
}

// A dialog procedure hands a message's result back through DWLP_MSGRESULT and returns TRUE to say
// it took the message; WM_NOTIFY answers need this.
INT_PTR Answer(HWND dialog, LRESULT result) {
    ::SetWindowLongPtrA(dialog, DWLP_MSGRESULT, result);
    return TRUE;
}

// A page notification of a property sheet; false when `code` is none.
bool PageNotification(DialogLogic& logic, bool wizard, HWND page, UINT code, LRESULT& result) {
    // The sheet is the page's parent; its buttons go to OnSetActive and OnKillActive only in a
    // wizard, but WIZNEXT and WIZFINISH always get them.
    Win32DialogView view(page);
    const HWND sheet = ::GetParent(page);
    Win32WizardSheet buttons(sheet);
    WizardSheet* wizardSheet = wizard ? &buttons : nullptr;
    switch (code) {
    case PSN_SETACTIVE: logic.OnSetActive(view, wizardSheet); result = 0; return true;
    // FALSE lets the page give up activation.
    case PSN_KILLACTIVE: logic.OnKillActive(view, wizardSheet); result = FALSE; return true;
    // OnCancel agreeing (true) answers FALSE, which lets the sheet close; TRUE keeps it open.
    case PSN_QUERYCANCEL: result = logic.OnCancel(view) ? FALSE : TRUE; return true;
    // Whatever OnWizardNext returns goes unchanged to the sheet as the answer.
    case PSN_WIZNEXT: result = logic.OnWizardNext(view, buttons); return true;
    // As with cancel, true from the logic lets the wizard finish and becomes FALSE.
    case PSN_WIZFINISH: result = logic.OnWizardFinish(view, buttons) ? FALSE : TRUE; return true;
    default: return false;
    }
}

// The messages every host dialog and page shares.  The logic may destroy a
// modeless dialog (and with it `state`) in any call: nothing of the state
// is used after the logic has been called.
INT_PTR Translate(State& state, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // The extension sees the message before the logic, and when it takes it the logic never hears
    // of it.
    if (state.extension != nullptr) {
        INT_PTR result = 0;
        if (state.extension->OnMessage(dialog, message, wParam, lParam, result)) return result;
    }
    // The reference and the view are taken before any logic call, so a logic that destroys a
    // modeless dialog leaves nothing here to read.
    DialogLogic& logic = *state.logic;
    Win32DialogView view(dialog, state.modeless);
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        // A page leaves IDCANCEL to OnCommand, because the sheet asks about cancelling through
        // PSN_QUERYCANCEL instead.
        if (id == IDCANCEL && !state.page) {
            if (logic.OnCancel(view)) view.Close(IDCANCEL);
            return TRUE;
        }
        // lParam is the sending control's handle, passed on as an integer.
        return logic.OnCommand(view, id, code, static_cast<std::intptr_t>(lParam)) ? TRUE : FALSE;
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
        const HWND control = reinterpret_cast<HWND>(lParam);
        if (!IsTrackbar(control)) return FALSE;
        logic.OnScroll(view, ::GetDlgCtrlID(control));
        return TRUE;
    }
    case WM_TIMER:
        // wParam is the timer's id.
        logic.OnTimer(view, static_cast<int>(wParam));
        return TRUE;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header == nullptr) return FALSE;
        LRESULT result = 0;
        // Page codes PageNotification knows are answered here; any other code, even on a page,
        // goes on to OnNotify.
        if (state.page && PageNotification(logic, state.wizard, dialog, header->code, result)) {
            return Answer(dialog, result);
        }
        // Stays -1 and 0 unless a list view sends one of the codes below; for a column click
        // `item` holds the column index from iSubItem.
        int item = -1;
        int key = 0;
        if (IsListView(header->hwndFrom)) {
            switch (header->code) {
            case LVN_ITEMACTIVATE:
            case NM_DBLCLK:
            case NM_RCLICK: item = reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem; break;
            case LVN_KEYDOWN: key = reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey; break;
            case LVN_COLUMNCLICK: item = reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem; break;
            case LVN_ITEMCHANGED: item = reinterpret_cast<const NMLISTVIEW*>(lParam)->iItem; break;
            default: break;
            }
        }
        // When OnNotify declines, FALSE leaves the message to default handling; when it takes it,
        // the answer is 0.
        if (!logic.OnNotify(view, static_cast<int>(header->idFrom), static_cast<int>(header->code), item, key)) {
            return FALSE;
        }
        return Answer(dialog, 0);
    }
    default:
        return FALSE;
    }
}

// The sheet's creation callback: before the sheet exists it may take the
// context-help button off the sheet's template; once it exists it may centre
// it on the screen.
template <bool kCentre, bool kNoContextHelp>
int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM lParam) {
    // PSCB_PRECREATE hands over the sheet's template in memory before the window is made, so the
    // bit is cleared in place.
    if (kNoContextHelp && message == PSCB_PRECREATE && lParam != 0) {
        dialog_template::ClearContextHelp(reinterpret_cast<std::uint8_t*>(lParam));
    }
    // Moves the created sheet without resizing it, changing its z-order or activating it.
    if (kCentre && message == PSCB_INITIALIZED) {
        const POINT at = CentredOnScreen(sheet);
        ::SetWindowPos(sheet, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Both messages expect 0.
    return 0;
}

// Picks one of three instantiations; null when neither option is set, and then RunSheet leaves
// PSH_USECALLBACK off.
PFNPROPSHEETCALLBACK SheetCallbackFor(const SheetOptions& options) {
    if (options.centred) return options.noContextHelp ? SheetCallback<true, true> : SheetCallback<true, false>;
    return options.noContextHelp ? SheetCallback<false, true> : nullptr;
}

}  // namespace

// Messages that arrive before WM_INITDIALOG find DWLP_USER still zero, get a null state and are
// left to default handling.
INT_PTR CALLBACK Win32DialogHost::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<State*>(::GetWindowLongPtrA(dialog, DWLP_USER));
    // WM_INITDIALOG's lParam is the record address RunModal or OpenModeless passed at creation.
    if (message == WM_INITDIALOG) {
        state = reinterpret_cast<State*>(lParam);
        ::SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        // Any non-null property value marks the dialog, since GetPropA gives null when the
        // property is absent.
        if (state->modeless) ::SetPropA(dialog, kModelessProperty, reinterpret_cast<HANDLE>(1));
        if (state->extension != nullptr) {
            INT_PTR ignored = 0;
            // The extension's answer to WM_INITDIALOG is ignored: OnInit always runs, and TRUE
            // lets the system set the default focus.
            state->extension->OnMessage(dialog, message, wParam, lParam, ignored);
        }
        Win32DialogView view(dialog, state->modeless);
        state->logic->OnInit(view);
        return TRUE;
    }
    if (state == nullptr) return FALSE;
    // DWLP_USER is cleared first, so no message after WM_NCDESTROY can reach a freed record, and
    // `state` is not touched after the erase.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(dialog, DWLP_USER, 0);
        // Modal records belong to RunModal's frame and are not freed here.
        if (state->modeless) {
            ::RemovePropA(dialog, kModelessProperty);
            state->host->modeless_.erase(dialog);   // frees `state`
        }
        return FALSE;
    }
    return Translate(*state, dialog, message, wParam, lParam);
}

// A page's WM_INITDIALOG brings a pointer to its PROPSHEETPAGEA, whose lParam holds the record
// address RunSheet stored; page records live in RunSheet's vector, so there is no WM_NCDESTROY
// cleanup.
INT_PTR CALLBACK Win32DialogHost::PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<State*>(::GetWindowLongPtrA(page, DWLP_USER));
    if (message == WM_INITDIALOG) {
        state = reinterpret_cast<State*>(reinterpret_cast<const PROPSHEETPAGEA*>(lParam)->lParam);
        ::SetWindowLongPtrA(page, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
        if (state->extension != nullptr) {
            INT_PTR ignored = 0;
            state->extension->OnMessage(page, message, wParam, lParam, ignored);
        }
        Win32DialogView view(page);
        state->logic->OnInit(view);
        return TRUE;
    }
    if (state == nullptr) return FALSE;
    return Translate(*state, page, message, wParam, lParam);
}

Win32DialogHost::Win32DialogHost(HINSTANCE module) : module_(module) {}

// Each pass removes the first entry: normally WM_NCDESTROY erases it during DestroyWindow; if it
// is still there, it is erased here and the window's pointer is cleared, so the loop always ends.
Win32DialogHost::~Win32DialogHost() {
    while (!modeless_.empty()) {
        const HWND dialog = modeless_.begin()->first;
        ::DestroyWindow(dialog);   // its WM_NCDESTROY forgets it
        if (modeless_.erase(dialog) != 0) ::SetWindowLongPtrA(dialog, DWLP_USER, 0);
    }
}

// The same without an extension.
int Win32DialogHost::RunModal(DialogLogic& logic, WindowId owner) { return RunModal(logic, owner, nullptr); }

int Win32DialogHost::RunModal(DialogLogic& logic, WindowId owner, Win32DialogExtension* extension) {
    // The record stays on this frame, and DialogBoxParamA returns only after the dialog is gone;
    // `modeless`, `page` and `wizard` stay false.
    State state{&logic, extension, this};
    return static_cast<int>(::DialogBoxParamA(module_, MAKEINTRESOURCEA(logic.TemplateId()), ToHwnd(owner),
                                              DialogProc, reinterpret_cast<LPARAM>(&state)));
}

WindowId Win32DialogHost::OpenModeless(DialogLogic& logic, WindowId owner) {
    return OpenModeless(logic, owner, nullptr);
}

WindowId Win32DialogHost::OpenModeless(DialogLogic& logic, WindowId owner, Win32DialogExtension* extension) {
    // Heap-held, since the dialog outlives this call.
    auto state = std::make_unique<State>(State{&logic, extension, this, true});
    const HWND dialog = ::CreateDialogParamA(module_, MAKEINTRESOURCEA(logic.TemplateId()), ToHwnd(owner), DialogProc,
                                             reinterpret_cast<LPARAM>(state.get()));
    // A dialog its logic closed while it initialised is gone already.
    if (dialog == nullptr || !::IsWindow(dialog)) return 0;
    // Only stored once the window exists; on the early return the unique_ptr frees the record, and
    // the erase in WM_NCDESTROY found nothing to remove.
    modeless_[dialog] = std::move(state);
    return reinterpret_cast<WindowId>(dialog);
}

int Win32DialogHost::RunSheet(const SheetOptions& options, std::span<DialogLogic* const> pages, WindowId owner) {
    return RunSheet(options, pages, owner, {});
}

int Win32DialogHost::RunSheet(const SheetOptions& options, std::span<DialogLogic* const> pages, WindowId owner,
                              std::span<Win32DialogExtension* const> extensions) {
    // Each page keeps &states[i], so the reserve before the pushes keeps the vector from moving
    // the records.
    std::vector<State> states;
    states.reserve(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Pages past the end of `extensions` get none.
        Win32DialogExtension* extension = i < extensions.size() ? extensions[i] : nullptr;
        states.push_back(State{pages[i], extension, this, false, true, options.wizard});
    }
    // Each page is made on its own: an array of page records would be walked
    // with the stride its first record names, which differs between versions
    // of the common controls.
    std::vector<HPROPSHEETPAGE> handles;
    for (std::size_t i = 0; i < states.size(); ++i) {
        State& state = states[i];
        PROPSHEETPAGEA p{};
        p.dwSize = PROPSHEETPAGEA_V1_SIZE;   // understood by every version of the common controls
        p.dwFlags = PSP_DEFAULT;
        // The page keeps its own copy of the title.
        if (i < options.pageTitles.size() && !options.pageTitles[i].empty()) {
            p.dwFlags |= PSP_USETITLE;
            p.pszTitle = options.pageTitles[i].c_str();
        }
        p.hInstance = module_;
        p.pszTemplate = MAKEINTRESOURCEA(state.logic->TemplateId());
        p.pfnDlgProc = PageProc;
        p.lParam = reinterpret_cast<LPARAM>(&state);
        // A page that fails to be made is skipped and caught by the check below.
        if (HPROPSHEETPAGE handle = ::CreatePropertySheetPageA(&p)) handles.push_back(handle);
    }
    // All pages or none: one failure, or an empty page list, gives -1 with no sheet shown.
    if (handles.size() != pages.size() || handles.empty()) {
        // The sheet takes the pages it is given; those made are freed here.
        for (HPROPSHEETPAGE handle : handles) ::DestroyPropertySheetPage(handle);
        return -1;
    }
    PROPSHEETHEADERA header{};
    // The version 1 header, as for the pages.
    header.dwSize = PROPSHEETHEADERA_V1_SIZE;
    const PFNPROPSHEETCALLBACK callback = SheetCallbackFor(options);
    header.dwFlags = (options.wizard ? PSH_WIZARD : 0) | (options.noApplyButton ? PSH_NOAPPLYNOW : 0) |
                     (callback != nullptr ? PSH_USECALLBACK : 0);
    header.hwndParent = ToHwnd(owner);
    header.hInstance = module_;
    header.pszCaption = options.caption.c_str();
    header.nPages = static_cast<UINT>(handles.size());
    // An out-of-range start page falls back to the first; for example, startPage 5 with 3 pages
    // starts at 0.
    header.nStartPage = options.startPage >= 0 && static_cast<std::size_t>(options.startPage) < handles.size()
                            ? static_cast<UINT>(options.startPage)
                            : 0;
    header.phpage = handles.data();
    header.pfnCallback = callback;
    return static_cast<int>(::PropertySheetA(&header));   // destroys the pages
}

// Thread messages have no window and are never a dialog's.
bool PreTranslateDialogMessage(MSG& message) {
    if (message.hwnd == nullptr) return false;
    const HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
    // Only windows whose top-level ancestor carries the modeless mark are routed, so modal dialogs
    // and sheets keep their own loops.
    if (root == nullptr || ::GetPropA(root, kModelessProperty) == nullptr) return false;
    return ::IsDialogMessageA(root, &message) != FALSE;
}

}  // namespace platform::win32
