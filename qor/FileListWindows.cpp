/*
 * Builds and drives the captured files list as a popup list view owned by the panel, so the list's
 * notifications arrive at the panel's WM_NOTIFY and reach HandleNotify. Create needs the skin from
 * Attach: it adds the columns with the skin's texts, makes a thumbnail image list, and records the
 * window in the session, which Destroy clears again. Add, Order and Selected know each item by the
 * id stored in its lParam, and every list method does nothing while no window exists. The save
 * dialog and the panel's change of shape when the list opens or closes go through the panel window
 * and the skin.
 */
#include "qor/FileListWindows.h"

#include <commdlg.h>

#include <algorithm>
#include <map>
#include <vector>

#include "common/Ids.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Win32Graphics.h"
#include "qor/Win32PanelHost.h"
#include "qor/resource.h"

namespace qor {

namespace {

namespace cf = capturefiles;

// The menu resource and the core must use the same menu id, so a mismatch stops the build instead
// of showing a wrong or missing menu.
static_assert(IDR_FILEMENU == cf::kFileMenu);

// Size of the save dialog's name buffer, counting the closing null, so at most 259 characters of
// the initial name are kept.
constexpr std::size_t kPathCapacity = 260;

// Most list view messages use only some of their parameters, so the rest default to zero.
LRESULT Send(HWND w, UINT msg, WPARAM wp = 0, LPARAM lp = 0) { return SendMessageA(w, msg, wp, lp); }

// LVM_SORTITEMS compares the items' ids by their place in the wanted order.
int CALLBACK CompareByRank(LPARAM a, LPARAM b, LPARAM ranks) {
    // ranks is the address of the map built in Order, which exists only during the LVM_SORTITEMS
    // call that invokes this function.
    const auto& rank = *reinterpret_cast<const std::map<int, int>*>(ranks);
    const auto ra = rank.find(static_cast<int>(a)), rb = rank.find(static_cast<int>(b));
    // An id missing from the order ranks 0 and so ties with the first wanted id; e.g. order {7, 3}
    // gives 7→0 and 3→1, and an unlisted 9 also gets 0.
    const int x = ra == rank.end() ? 0 : ra->second, y = rb == rank.end() ? 0 : rb->second;
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

// Destroy releases both the window and the image list that the window does not own.
FileListWindows::~FileListWindows() { Destroy(); }

void FileListWindows::Create() {
    // A second call while the window exists does nothing; without a skin there is no placement or
    // header text, so no window is made.
    if (list_ != nullptr || skin_ == nullptr) return;
    // The list view class must be registered before CreateWindowExA can use WC_LISTVIEWA.
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    RECT panel{};
    GetWindowRect(host_.Panel(), &panel);
    // The placement is computed from the panel's top-left corner on the screen, so the list sits
    // at a fixed spot relative to the panel.
    const skin::Placement at = skin_->Layout().FileListPlacement(panel.left, panel.top);
    // A popup owned by the panel: the panel gets its notifications.  The
    // image list is ours to destroy.
    list_ = CreateWindowExA(0, WC_LISTVIEWA, "",
                            WS_POPUP | WS_BORDER | LVS_ICON | LVS_ALIGNLEFT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS,
                            at.x, at.y, at.w, at.h, host_.Panel(), nullptr, host_.Instance(), nullptr);
    // If creation fails no image list is made and Exists stays false.
    if (list_ == nullptr) return;
    // The cursor is set on the window class, so it applies to list views of this class in the
    // process, not only to this window.
    SetClassLongPtrA(list_, GCLP_HCURSOR,
                     reinterpret_cast<LONG_PTR>(LoadCursorA(host_.Instance(), MAKEINTRESOURCEA(IDC_NORMAL))));
    // The session keeps the handle as a number; Destroy sets it back to 0.
    s_.FileListWindow = reinterpret_cast<std::uintptr_t>(list_);

    for (int i = 0; i < cf::kColumnCount; ++i) {
        const cf::ColumnInfo& c = cf::kColumns[static_cast<std::size_t>(i)];
        // pszText needs a writable pointer, so each header is copied into a local string; the
        // control copies the text when the column is inserted.
        std::string header = skin_->Texts().Text(skin::TextGroup::FileBrowser, c.headerKey);
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM | LVCF_FMT;
        column.fmt = LVCFMT_LEFT;
        column.cx = c.width;
        column.iSubItem = i;
        column.pszText = header.data();
        Send(list_, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    // One image per thumbnail at the thumbnail size, 24-bit colour, room for 16 at first and
    // growing by 16; LVS_SHAREIMAGELISTS leaves its destruction to Destroy.
    images_ = ImageList_Create(cf::kThumbnailWidth, cf::kThumbnailHeight, ILC_COLOR24, 16, 16);
    Send(list_, LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(images_));
}

void FileListWindows::Show(bool shown) {
    if (list_ == nullptr) return;
    // The panel may have moved while the list was hidden, so the placement is refreshed before
    // showing.
    if (shown) Place();
    // Shown without activation so the keyboard stays with the panel.
    ShowWindow(list_, shown ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void FileListWindows::Destroy() {
    if (list_ != nullptr) {
        DestroyWindow(list_);
        list_ = nullptr;
        s_.FileListWindow = 0;
    }
    // The image list is destroyed after the window that draws from it.
    if (images_ != nullptr) {
        ImageList_Destroy(images_);
        images_ = nullptr;
    }
}

void FileListWindows::Clear() {
    if (list_ == nullptr) return;
    Send(list_, LVM_DELETEALLITEMS);
    // Removing the thumbnails too makes image indexes start again at 0 for the next fill.
    if (images_ != nullptr) ImageList_RemoveAll(images_);
}

void FileListWindows::HoldRedraw(bool hold) {
    if (list_ == nullptr) return;
    // Painting is held off while many items are added; on release the whole list is invalidated
    // because nothing was drawn during the hold.
    Send(list_, WM_SETREDRAW, hold ? FALSE : TRUE);
    if (!hold) InvalidateRect(list_, nullptr, TRUE);
}

void FileListWindows::Add(int id, const cf::FileItem& item) {
    if (list_ == nullptr) return;
    int image = I_IMAGENONE;
    // With no image list or no thumbnail path the item shows no image.
    if (images_ != nullptr && !item.thumbnail.empty()) {
        // Scaled to the image list's size as it is loaded; a picture that
        // cannot be loaded leaves the item without one.
        platform::win32::GdiObject<HBITMAP> picture(platform::win32::LoadCheckedBitmapFile(
            item.thumbnail, cf::kThumbnailWidth, cf::kThumbnailHeight, 0));
        if (picture) image = ImageList_Add(images_, picture.get(), nullptr);
        // ImageList_Add gives -1 on failure, which becomes I_IMAGENONE.
        if (image < 0) image = I_IMAGENONE;
    }
    std::string name = item.Name();
    LVITEMA row{};
    row.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    // Inserting at the current count appends the item at the end.
    row.iItem = static_cast<int>(Send(list_, LVM_GETITEMCOUNT));
    row.pszText = name.data();
    row.iImage = image;
    // The caller's id travels with the item and is what Order ranks and Selected returns.
    row.lParam = id;
    const int index = static_cast<int>(Send(list_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row)));
    if (index < 0) return;
    // Column 0 is the name; item.columns is read at indexes 1 to kColumnCount - 1, so it needs
    // that many entries.
    for (int column = 1; column < cf::kColumnCount; ++column) {
        std::string text = item.columns[static_cast<std::size_t>(column)];
        LVITEMA sub{};
        sub.iSubItem = column;
        sub.pszText = text.data();
        Send(list_, LVM_SETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&sub));
    }
}

void FileListWindows::Order(const std::vector<int>& ids) {
    if (list_ == nullptr) return;
    std::map<int, int> rank;
    // Each id's rank is its position in ids; a repeated id keeps its last position.
    for (std::size_t i = 0; i < ids.size(); ++i) rank[ids[i]] = static_cast<int>(i);
    Send(list_, LVM_SORTITEMS, reinterpret_cast<WPARAM>(&rank), reinterpret_cast<LPARAM>(&CompareByRank));
    // Icon positions are laid out again in the new order.
    Send(list_, LVM_ARRANGE, LVA_DEFAULT);
}

std::vector<int> FileListWindows::Selected() {
    std::vector<int> ids;
    if (list_ == nullptr) return ids;
    // Starting at -1 searches from the first item; each found index becomes the start of the next
    // search until -1 comes back.
    int index = -1;
    while ((index = static_cast<int>(Send(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(index),
                                          MAKELPARAM(LVNI_SELECTED, 0)))) >= 0) {
        LVITEMA row{};
        row.mask = LVIF_PARAM;
        row.iItem = index;
        if (Send(list_, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&row))) ids.push_back(static_cast<int>(row.lParam));
    }
    return ids;
}

void FileListWindows::SetMode(cf::ViewMode mode) {
    if (list_ == nullptr) return;
    // Every mode other than List and Details, LargeIcons among them, uses the icon view.
    DWORD view = LVS_ICON;
    if (mode == cf::ViewMode::List) view = LVS_LIST;
    if (mode == cf::ViewMode::Details) view = LVS_REPORT;
    const LONG_PTR style = GetWindowLongPtrA(list_, GWL_STYLE);
    // Only the view bits are replaced; the other style bits stay.
    SetWindowLongPtrA(list_, GWL_STYLE, (style & ~static_cast<LONG_PTR>(LVS_TYPEMASK)) | view);
    if (mode == cf::ViewMode::LargeIcons) Send(list_, LVM_ARRANGE, LVA_DEFAULT);
    InvalidateRect(list_, nullptr, TRUE);
}

std::optional<std::string> FileListWindows::AskSavePath(const cf::SaveRequest& request) {
    // "name\0pattern\0" for each filter, and one more "\0" at the end.
    std::string filter;
    for (const auto& [name, pattern] : request.filters) {
        filter += name;
        filter += '\0';
        filter += pattern;
        filter += '\0';
    }
    // E.g. one filter ("A", "*.a") gives "A\0*.a\0\0", the double null that ends the list.
    filter += '\0';
    std::vector<char> file(kPathCapacity, '\0');
    // The rest of the buffer stays zero, so the copied name is always null-terminated.
    std::copy_n(request.initialFile.begin(), std::min(request.initialFile.size(), kPathCapacity - 1), file.begin());

    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = host_.Panel();
    ofn.lpstrFilter = filter.c_str();
    // Filter indexes count from 1, so the first filter is preselected.
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = request.initialDirectory.c_str();
    ofn.lpstrTitle = request.title.c_str();
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_EXPLORER;
    // Cancel or a dialog error gives no path.
    if (!GetSaveFileNameA(&ofn)) return std::nullopt;
    return std::string(file.data());
}

void FileListWindows::FileListOpenChanged(bool open) {
    if (skin_ == nullptr) return;
    // Open loads moved-button set 1, closed loads set 0.
    skin_->LoadMovedButtons(open ? 1 : 0);
    skin_->EnterCurrentState();
    InvalidateRect(host_.Panel(), nullptr, FALSE);
    // The panel is repainted at once so the dynamic parts and tooltips that follow are drawn over
    // the new shape.
    UpdateWindow(host_.Panel());
    skin_->RedrawDynamicParts();
    skin_->RecreateTooltips();
}

void FileListWindows::Place() {
    if (list_ == nullptr || skin_ == nullptr) return;
    RECT panel{};
    GetWindowRect(host_.Panel(), &panel);
    const skin::Placement at = skin_->Layout().FileListPlacement(panel.left, panel.top);
    // Only position and size change; z-order and activation stay.
    SetWindowPos(list_, nullptr, at.x, at.y, at.w, at.h, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FileListWindows::ToFront() {
    // After a click in the list the panel is brought back to the front so its keys keep working.
    SetForegroundWindow(host_.Panel());
    SetFocus(host_.Panel());
}

bool FileListWindows::HandleNotify(const NMHDR& header, LRESULT& result) {
    // Notifications from other windows return false so the caller can offer them elsewhere.
    if (list_ == nullptr || header.hwndFrom != list_ || ctx_ == nullptr) return false;
    result = 0;
    switch (header.code) {
        case LVN_DELETEALLITEMS:
            result = TRUE;  // no LVN_DELETEITEM for each item
            return true;
        case LVN_ITEMACTIVATE:
            // Double click or Enter: open the selected item.
            ctx_->PostToSelf(ids::cmd::kFileEdit);
            ToFront();
            return true;
        case LVN_COLUMNCLICK:
            // The clicked column's index is the sort key handed to the core.
            ctx_->captureFiles.SortBy(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
            ToFront();
            return true;
        case NM_RCLICK: {
            // A right click with nothing selected shows no menu but is still treated as handled.
            if (Send(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), MAKELPARAM(LVNI_SELECTED, 0)) < 0) return true;
            if (input_ == nullptr || skin_ == nullptr) return true;
            std::vector<platform::MenuItemText> items;
            for (const cf::MenuText& m : cf::kMenuTexts) {
                items.push_back({m.command, skin_->Texts().Text(skin::TextGroup::FileBrowser, m.key)});
            }
            input_->PopupMenu(ctx_->panel, cf::kFileMenu, items);
            return true;
        }
        case LVN_KEYDOWN:
            // Keys pressed in the list act as on the panel.
            if (events_ != nullptr) events_->ListKeyDown(reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey);
            return true;
        default:
            // Other codes are left to default handling, with result still 0.
            return false;
    }
}

}  // namespace qor
