/*
 * Implements the dialog view by sending messages to the dialog's child controls, looking each
 * control up by id with GetDlgItem on every call. Before any list, slider or list-view message,
 * the control's window class is read and compared, so an id of the wrong class returns early
 * without sending anything. List boxes and combo boxes share one code path: a table of message
 * numbers is picked by class, and a pointer to a member of that table picks the message to send.
 * The only state is the dialog handle and the modeless flag, which decides how Close ends the
 * dialog.
 */
#include "platform/win32/Win32DialogView.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace platform::win32 {

// Asks for the length first and sizes the buffer one larger for the terminator; the count
// GetWindowTextA actually copied, not the length, sets the result, since the reported length can
// exceed what is copied. A zero length or a failed copy gives an empty string.
std::string WindowText(HWND window) {
    if (window == nullptr) return {};
    const int length = ::GetWindowTextLengthA(window);
    if (length <= 0) return {};
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    const int got = ::GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    return std::string(text.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
}

namespace {

enum class Kind { Other, ListBox, ComboBox, Trackbar, ListView };

// ComboLBox is the drop-down list owned by a combo box; it answers LB_ messages, so it counts as a
// list box. Class names are compared without regard to case, and a control whose class name can't
// be read is Other.
Kind KindOf(HWND control) {
    if (control == nullptr) return Kind::Other;
    char name[64] = {};
    if (::GetClassNameA(control, name, sizeof name) == 0) return Kind::Other;
    if (::lstrcmpiA(name, "ListBox") == 0 || ::lstrcmpiA(name, "ComboLBox") == 0) return Kind::ListBox;
    if (::lstrcmpiA(name, "ComboBox") == 0) return Kind::ComboBox;
    if (::lstrcmpiA(name, TRACKBAR_CLASSA) == 0) return Kind::Trackbar;
    if (::lstrcmpiA(name, WC_LISTVIEWA) == 0) return Kind::ListView;
    return Kind::Other;
}

// The messages of one kind of list.
struct ListMessages {
    // One message number per operation, so List::Send can name an operation by member pointer
    // whatever the control's kind.
    UINT reset, add, getCount, setSelection, getSelection, getTextLength, getText;
};

constexpr ListMessages kListBox{LB_RESETCONTENT, LB_ADDSTRING, LB_GETCOUNT, LB_SETCURSEL,
                                LB_GETCURSEL,    LB_GETTEXTLEN, LB_GETTEXT};
constexpr ListMessages kComboBox{CB_RESETCONTENT, CB_ADDSTRING,    CB_GETCOUNT, CB_SETCURSEL,
                                 CB_GETCURSEL,    CB_GETLBTEXTLEN, CB_GETLBTEXT};

// The list control with the id and its messages; no control when the id
// names no list.
struct List {
    HWND control = nullptr;
    const ListMessages* messages = nullptr;

    explicit operator bool() const { return control != nullptr; }
    // For example, which = &ListMessages::add sends LB_ADDSTRING to a list box and CB_ADDSTRING to
    // a combo box. messages is null whenever control is, so callers test the List before sending.
    LRESULT Send(UINT ListMessages::*which, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageA(control, messages->*which, wParam, lParam);
    }
};

// Any class other than a list box or combo box, or a missing id, gives an empty List that tests
// false.
List ListOf(HWND dialog, int id) {
    const HWND control = ::GetDlgItem(dialog, id);
    switch (KindOf(control)) {
    case Kind::ListBox: return {control, &kListBox};
    case Kind::ComboBox: return {control, &kComboBox};
    default: return {};
    }
}

// Null for a missing id or a control of another class, so the slider methods send nothing then.
HWND TrackbarOf(HWND dialog, int id) {
    const HWND control = ::GetDlgItem(dialog, id);
    return KindOf(control) == Kind::Trackbar ? control : nullptr;
}

HWND ListViewOf(HWND dialog, int id) {
    const HWND control = ::GetDlgItem(dialog, id);
    return KindOf(control) == Kind::ListView ? control : nullptr;
}

// An image list of the icons at one size; null when none could be made.
HIMAGELIST IconList(HINSTANCE module, std::span<const int> iconIds, int size) {
    // The list starts with room for one image per id and grows by 4; 32-bit colour with a mask
    // keeps the icons' transparency.
    HIMAGELIST list = ::ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, static_cast<int>(iconIds.size()), 4);
    if (list == nullptr) return nullptr;
    for (const int id : iconIds) {
        auto icon = static_cast<HICON>(::LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, 0));
        // A missing icon keeps its place, so later images keep their numbers.
        if (icon == nullptr) icon = static_cast<HICON>(::LoadImageA(nullptr, IDI_APPLICATION, IMAGE_ICON, size, size, LR_SHARED));
        ::ImageList_ReplaceIcon(list, -1, icon);
        // ImageList_ReplaceIcon with index -1 appends a copy of the icon, so the loaded icon is no
        // longer needed once added.
        if (icon != nullptr) ::DestroyIcon(icon);
    }
    return list;
}

// LB_ERR, CB_ERR and the out-of-space codes are all negative.
int IndexOrNone(LRESULT r) { return r < 0 ? -1 : static_cast<int>(r); }

}  // namespace

void Win32DialogView::SetText(int id, const std::string& text) { ::SetDlgItemTextA(dialog_, id, text.c_str()); }

std::string Win32DialogView::GetText(int id) { return WindowText(::GetDlgItem(dialog_, id)); }

void Win32DialogView::Enable(int id, bool on) {
    const HWND control = ::GetDlgItem(dialog_, id);
    if (control != nullptr) ::EnableWindow(control, on ? TRUE : FALSE);
}

void Win32DialogView::Check(int id, bool on) { ::CheckDlgButton(dialog_, id, on ? BST_CHECKED : BST_UNCHECKED); }

bool Win32DialogView::IsChecked(int id) { return ::IsDlgButtonChecked(dialog_, id) == BST_CHECKED; }

void Win32DialogView::ListReset(int id) {
    if (const List list = ListOf(dialog_, id)) list.Send(&ListMessages::reset);
}

// The result is the index the string landed at, which in a sorted list need not be the end.
int Win32DialogView::ListAdd(int id, const std::string& text) {
    const List list = ListOf(dialog_, id);
    if (!list) return -1;
    return IndexOrNone(list.Send(&ListMessages::add, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

// Redraw is switched off for the reset and all additions, then back on with a full invalidation,
// so the control paints once instead of once per item.
void Win32DialogView::ListFill(int id, const std::vector<std::string>& items) {
    const List list = ListOf(dialog_, id);
    if (!list) return;
    ::SendMessageA(list.control, WM_SETREDRAW, FALSE, 0);
    list.Send(&ListMessages::reset);
    // Each string's length plus its terminator: items "ab" and "c" give 3 + 2 = 5 bytes to
    // reserve.
    std::size_t bytes = 0;
    for (const std::string& item : items) bytes += item.size() + 1;
    // Room for every item at once (a combo box takes the same message).
    ::SendMessageA(list.control, list.messages == &kListBox ? LB_INITSTORAGE : CB_INITSTORAGE, items.size(), bytes);
    for (const std::string& item : items) list.Send(&ListMessages::add, 0, reinterpret_cast<LPARAM>(item.c_str()));
    ::SendMessageA(list.control, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list.control, nullptr, TRUE);
}

void Win32DialogView::ListSelect(int id, int index) {
    const List list = ListOf(dialog_, id);
    if (!list) return;
    // An error from the count is negative, so no index passes the test below and the selection is
    // cleared.
    const LRESULT count = list.Send(&ListMessages::getCount);
    // With 3 items, index 2 is kept while 3 or -5 become -1, which clears the selection for both
    // LB_SETCURSEL and CB_SETCURSEL.
    const int chosen = (index >= 0 && index < count) ? index : -1;
    list.Send(&ListMessages::setSelection, static_cast<WPARAM>(chosen));
}

int Win32DialogView::ListSelection(int id) {
    const List list = ListOf(dialog_, id);
    if (!list) return -1;
    return IndexOrNone(list.Send(&ListMessages::getSelection));
}

std::string Win32DialogView::ListItemText(int id, int index) {
    const List list = ListOf(dialog_, id);
    if (!list || index < 0) return {};
    const LRESULT length = list.Send(&ListMessages::getTextLength, static_cast<WPARAM>(index));
    // A negative length is the control's error for an index outside the list.
    if (length < 0) return {};
    // Room for the text the control reported and its terminator, and at least
    // for an item's data word: an owner-drawn list without strings copies that.
    std::vector<char> text(std::max(static_cast<std::size_t>(length), sizeof(ULONG_PTR)) + 1, '\0');
    const LRESULT got =
        list.Send(&ListMessages::getText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    if (got < 0) return {};
    // got is the count copied without the terminator; it is held below the buffer's size so the
    // last byte stays a terminator, e.g. a 5-character item on a 64-bit build gets a 9-byte buffer
    // and a 5-byte string.
    return std::string(text.data(), static_cast<std::size_t>(got) < text.size() ? static_cast<std::size_t>(got)
                                                                                  : text.size() - 1);
}

void Win32DialogView::SliderSetRange(int id, int low, int high) {
    const HWND trackbar = TrackbarOf(dialog_, id);
    if (trackbar == nullptr) return;
    ::SendMessageA(trackbar, TBM_SETRANGEMIN, FALSE, low);
    ::SendMessageA(trackbar, TBM_SETRANGEMAX, TRUE, high);
}

void Win32DialogView::SliderSetPos(int id, int pos) {
    const HWND trackbar = TrackbarOf(dialog_, id);
    if (trackbar != nullptr) ::SendMessageA(trackbar, TBM_SETPOS, TRUE, pos);
}

int Win32DialogView::SliderPos(int id) {
    const HWND trackbar = TrackbarOf(dialog_, id);
    // A missing or non-trackbar control reads as 0, the same as a real position 0.
    return trackbar == nullptr ? 0 : static_cast<int>(::SendMessageA(trackbar, TBM_GETPOS, 0, 0));
}

// EndDialog ends only a modal dialog; a modeless one is destroyed instead and result is unused.
void Win32DialogView::Close(int result) {
    if (modeless_) ::DestroyWindow(dialog_);
    else ::EndDialog(dialog_, result);
}

void Win32DialogView::SetCaption(const std::string& text) { ::SetWindowTextA(dialog_, text.c_str()); }

std::string Win32DialogView::Caption() { return WindowText(dialog_); }

// With no callback, WM_TIMER messages carrying timerId go to the dialog procedure; starting an id
// that already runs replaces that timer's period.
void Win32DialogView::StartTimer(int timerId, unsigned periodMs) {
    ::SetTimer(dialog_, static_cast<UINT_PTR>(timerId), periodMs, nullptr);
}

void Win32DialogView::StopTimer(int timerId) { ::KillTimer(dialog_, static_cast<UINT_PTR>(timerId)); }

void Win32DialogView::Show(int id, bool shown) {
    if (const HWND control = ::GetDlgItem(dialog_, id)) ::ShowWindow(control, shown ? SW_SHOW : SW_HIDE);
}

bool Win32DialogView::IsShown(int id) {
    const HWND control = ::GetDlgItem(dialog_, id);
    return control != nullptr && (::GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32DialogView::ListViewReset(int id) {
    if (const HWND list = ListViewOf(dialog_, id)) ::SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
}

void Win32DialogView::ListViewSetIcons(int id, std::span<const int> iconIds) {
    const HWND list = ListViewOf(dialog_, id);
    if (list == nullptr) return;
    // The icons are loaded from the module that owns the dialog window.
    const auto module = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(dialog_, GWLP_HINSTANCE));
    // Large icons go to the normal image list at SM_CXICON and small ones to the small list at
    // SM_CXSMICON; both lists hold the same icons in the same order, so one image index names the
    // same icon in every view mode.
    const struct {
        WPARAM which;
        int size;
    } kLists[] = {{LVSIL_NORMAL, ::GetSystemMetrics(SM_CXICON)}, {LVSIL_SMALL, ::GetSystemMetrics(SM_CXSMICON)}};
    for (const auto& l : kLists) {
        HIMAGELIST images = IconList(module, iconIds, l.size);
        // When one size can't be made the other is still set, and the list view keeps its earlier
        // list for the failed size.
        if (images == nullptr) continue;
        // The list view owns the list it is given; the one it had goes.
        const auto old = reinterpret_cast<HIMAGELIST>(
            ::SendMessageA(list, LVM_SETIMAGELIST, l.which, reinterpret_cast<LPARAM>(images)));
        // LVM_SETIMAGELIST answers with the list it held before, so calling this twice frees the
        // lists made by the first call.
        if (old != nullptr && old != images) ::ImageList_Destroy(old);
    }
}

void Win32DialogView::ListViewAddColumn(int id, const std::string& title, int width) {
    const HWND list = ListViewOf(dialog_, id);
    if (list == nullptr) return;
    const HWND header = reinterpret_cast<HWND>(::SendMessageA(list, LVM_GETHEADER, 0, 0));
    // The new column's index is the header's current item count, so columns are appended left to
    // right: with two columns present the title goes in as sub-item 2 at position 2. Without a
    // header the count is 0.
    const int count = header ? static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(title.c_str());
    column.cx = width;
    column.iSubItem = count < 0 ? 0 : count;
    ::SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column.iSubItem), reinterpret_cast<LPARAM>(&column));
}

int Win32DialogView::ListViewInsert(int id, int index, const std::string& text, int image) {
    const HWND list = ListViewOf(dialog_, id);
    if (list == nullptr) return -1;
    const int count = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    LVITEMA item{};
    // LVIF_IMAGE is set only for image >= 0, so -1 leaves the item without an image.
    item.mask = LVIF_TEXT | (image >= 0 ? LVIF_IMAGE : 0);
    // An index below 0 or past the end appends: with 4 items, index 9 and index -1 both become 4.
    item.iItem = (index < 0 || index > count) ? count : index;
    item.pszText = const_cast<char*>(text.c_str());
    item.iImage = image;
    // The result is the index the control used, which a sorted list view can differ from the one
    // asked for.
    return IndexOrNone(::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

void Win32DialogView::ListViewSetItemText(int id, int item, int column, const std::string& text) {
    const HWND list = ListViewOf(dialog_, id);
    // Column 0 sets the item's own label and higher columns its sub-items; a negative item or
    // column sends nothing.
    if (list == nullptr || item < 0 || column < 0) return;
    LVITEMA it{};
    it.iSubItem = column;
    it.pszText = const_cast<char*>(text.c_str());
    ::SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&it));
}

std::string Win32DialogView::ListViewItemText(int id, int item, int column) {
    const HWND list = ListViewOf(dialog_, id);
    if (list == nullptr || item < 0 || column < 0) return {};
    if (item >= ::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) return {};
    // The control copies what fits and gives the length copied: grow until
    // the text ends short of the buffer.
    for (std::size_t size = 256;; size *= 2) {
        std::vector<char> text(size, '\0');
        LVITEMA it{};
        it.iSubItem = column;
        it.pszText = text.data();
        it.cchTextMax = static_cast<int>(size);
        const LRESULT got =
            ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&it));
        if (got < 0) return {};
        // Stops once the copy leaves a byte spare: a 300-character text fills 256 bytes (got 255),
        // so the loop retries at 512 and returns there with got 300. At 1 MiB (2^20 bytes) it
        // returns what fit rather than growing further.
        if (static_cast<std::size_t>(got) + 1 < size || size >= (1u << 20)) {
            return std::string(text.data(), std::min(static_cast<std::size_t>(got), size - 1));
        }
    }
}

int Win32DialogView::ListViewCount(int id) {
    const HWND list = ListViewOf(dialog_, id);
    return list == nullptr ? 0 : static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
}

void Win32DialogView::ListViewSelect(int id, int item) {
    const HWND list = ListViewOf(dialog_, id);
    if (list == nullptr) return;
    LVITEMA state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = 0;
    ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    // An out-of-range item stops here, leaving nothing selected or focused.
    if (item < 0 || item >= ::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) return;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&state));
    ::SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), FALSE);
}

int Win32DialogView::ListViewSelection(int id) {
    const HWND list = ListViewOf(dialog_, id);
    if (list == nullptr) return -1;
    // Searching from -1 starts before the first item, so the result is the lowest selected index,
    // or -1 when none is selected.
    return IndexOrNone(::SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void Win32DialogView::ListViewSetMode(int id, ListViewMode mode) {
    const HWND list = ListViewOf(dialog_, id);
    if (list == nullptr) return;
    const LONG style = ::GetWindowLongA(list, GWL_STYLE);
    ::SetWindowLongA(list, GWL_STYLE, (style & ~LVS_TYPEMASK) | static_cast<LONG>(mode));
}

ListViewMode Win32DialogView::ListViewGetMode(int id) {
    const HWND list = ListViewOf(dialog_, id);
    if (list == nullptr) return ListViewMode::Icon;
    // The masked view bits are cast back to ListViewMode by the same correspondence.
    return static_cast<ListViewMode>(::GetWindowLongA(list, GWL_STYLE) & LVS_TYPEMASK);
}

}  // namespace platform::win32
