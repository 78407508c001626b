/*
 * Puts the panel's channel LCD and channel list on screen: the LCD through the skin, and the list
 * as a popup list view owned by the panel, placed from the skin's layout relative to the panel.
 * Create makes the list once there is a skin, Fill replaces its items and its one icon, Place and
 * Show keep it beside the panel, and Destroy frees the window and the image list, also on
 * destruction. HandleNotify takes the list's notifications, which reach the panel as its owner,
 * and hands right clicks, keys and activations to the channel logic.
 */
#include "qor/ChannelWindows.h"

#include <commctrl.h>

#include "channels/ChannelNameDialog.h"
#include "qor/Win32PanelHost.h"
#include "qor/resource.h"

namespace qor {

namespace {

// The image list and the icon loaded into it are both 16 by 16 pixels.
constexpr int kIconSize = 16;

// The resources carry the ids the portable logic uses.
static_assert(IDI_CHANNEL_TV == channels::kIconTvChannel && IDI_CHANNEL_FM == channels::kIconFmStation);
// The build fails when these resource ids drift from the constants the portable channel logic
// reads; the name and scan dialogs' OK and Cancel ids double as save and close, start and stop.
static_assert(IDD_SCANSTATE == channels::scan_dialog::kTemplate);
static_assert(IDD_CHANNELNAME == channels::name_dialog::kTemplate &&
              IDC_NAME_KEY_LABEL == channels::name_dialog::kKeyLabel &&
              IDC_NAME_LABEL == channels::name_dialog::kNameLabel && IDC_NAME_KEY == channels::name_dialog::kKey &&
              IDC_NAME_FIELD == channels::name_dialog::kName && IDOK == channels::name_dialog::kSave &&
              IDCANCEL == channels::name_dialog::kClose);
static_assert(IDC_SCAN_NOTE == channels::scan_dialog::kNote &&
              IDC_SCAN_FREQUENCY_LABEL == channels::scan_dialog::kFrequencyLabel &&
              IDC_SCAN_STATE_LABEL == channels::scan_dialog::kStateLabel &&
              IDC_SCAN_FREQUENCY == channels::scan_dialog::kFrequency &&
              IDC_SCAN_STATE == channels::scan_dialog::kState && IDOK == channels::scan_dialog::kStartScan &&
              IDCANCEL == channels::scan_dialog::kStopScan);

}  // namespace

ChannelWindows::~ChannelWindows() {
    // Destroy clears each handle it frees, so an earlier call leaves nothing for this one to free.
    Destroy();
}

// --- The LCD ---------------------------------------------------------------------------

void ChannelWindows::DrawChannelNumber(int channel) {
    // Without a skin the LCD draws do nothing.
    if (skin_ != nullptr) skin_->DrawChannelNumber(channel);
}

void ChannelWindows::DrawFmFrequency(int frequency, int places) {
    if (skin_ != nullptr) skin_->DrawFmFrequency(frequency, places);
}

// --- The list window ------------------------------------------------------------------------

void ChannelWindows::Create() {
    // Only one list is made, and not before the skin exists, since its placement comes from the
    // skin's layout.
    if (list_ != nullptr || skin_ == nullptr) return;
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES};
    // The list-view class must be registered before CreateWindowExA can use WC_LISTVIEWA.
    InitCommonControlsEx(&icc);
    RECT panel{};
    GetWindowRect(host_.Panel(), &panel);
    const skin::Placement at = skin_->Layout().ChannelListPlacement(panel.left, panel.top);
    // A popup owned by the panel: the panel gets its notifications.
    list_ = CreateWindowExA(0, WC_LISTVIEWA, "",
                            WS_POPUP | WS_BORDER | LVS_SMALLICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                                LVS_SHAREIMAGELISTS,
                            at.x, at.y, at.w, at.h, host_.Panel(), nullptr, host_.Instance(), nullptr);
    if (list_ == nullptr) return;
    // The cursor is set on the window class, so it holds for every list view of the process.
    SetClassLongPtrA(list_, GCLP_HCURSOR,
                     reinterpret_cast<LONG_PTR>(LoadCursorA(host_.Instance(), MAKEINTRESOURCEA(IDC_NORMAL))));
    s_.ChannelListWindow = reinterpret_cast<std::uintptr_t>(list_);
}

void ChannelWindows::Show(bool shown) {
    if (list_ == nullptr) return;
    // Placed again first, since the panel may have moved while the list was hidden;
    // SW_SHOWNOACTIVATE leaves the focus where it was.
    if (shown) Place();
    ShowWindow(list_, shown ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void ChannelWindows::Destroy() {
    if (list_ != nullptr) {
        DestroyWindow(list_);
        list_ = nullptr;
        s_.ChannelListWindow = 0;
    }
    if (images_ != nullptr) {
        ImageList_Destroy(images_);
        images_ = nullptr;
        imageIcon_ = 0;
    }
}

void ChannelWindows::Fill(int icon, const std::vector<std::string>& items) {
    if (list_ == nullptr) return;
    // Drawing stays off while the items are replaced and comes back on, with a full repaint, at
    // the end.
    SendMessageA(list_, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list_, LVM_DELETEALLITEMS, 0, 0);
    // The image list is rebuilt only when there is none yet or a different icon id is asked for.
    if (images_ == nullptr || imageIcon_ != icon) {
        HIMAGELIST made = ImageList_Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 1, 1);
        if (made != nullptr) {
            HICON picture = static_cast<HICON>(
                LoadImageA(host_.Instance(), MAKEINTRESOURCEA(icon), IMAGE_ICON, kIconSize, kIconSize, 0));
            if (picture != nullptr) {
                ImageList_AddIcon(made, picture);
                DestroyIcon(picture);
            }
            // With LVS_SHAREIMAGELISTS the list view never destroys its image list, so this class
            // does; the new one is set before the old one is destroyed, so the list never holds a
            // freed one.
            SendMessageA(list_, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(made));
            if (images_ != nullptr) ImageList_Destroy(images_);
            images_ = made;
            imageIcon_ = icon;
        }
    }
    // Room for all items is reserved before the inserts; every item uses image 0, the only icon.
    SendMessageA(list_, LVM_SETITEMCOUNT, static_cast<WPARAM>(items.size()), 0);
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iImage = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        item.iItem = static_cast<int>(i);
        item.pszText = const_cast<char*>(items[i].c_str());
        SendMessageA(list_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    SendMessageA(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
}

std::string ChannelWindows::ItemText(int index) {
    // Texts longer than 259 characters come back cut to fit this buffer.
    char text[260] = {};
    LVITEMA item{};
    item.iSubItem = 0;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list_, LVM_GETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return text;
}

void ChannelWindows::Place() {
    if (list_ == nullptr || skin_ == nullptr) return;
    RECT panel{};
    GetWindowRect(host_.Panel(), &panel);
    const skin::Placement at = skin_->Layout().ChannelListPlacement(panel.left, panel.top);
    // Position and size are recomputed from the panel's screen rectangle; the list's z-order and
    // activation are left as they are.
    SetWindowPos(list_, nullptr, at.x, at.y, at.w, at.h, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool ChannelWindows::HandleNotify(const NMHDR& header, LRESULT& result) {
    // Only this list's notifications are handled, and only once ctx_ is set; others return false
    // for the caller to handle.
    if (list_ == nullptr || header.hwndFrom != list_ || ctx_ == nullptr) return false;
    result = 0;
    switch (header.code) {
        case LVN_DELETEALLITEMS:
            // Nothing is kept per item: no LVN_DELETEITEM for each of them
            // (under Wine those notifications were most of a refill's time).
            result = TRUE;
            return true;
        case NM_RCLICK: {
            // A right click with an entry selected names it.
            const int index = static_cast<int>(SendMessageA(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                                            MAKELPARAM(LVNI_SELECTED, 0)));
            if (index >= 0) ctx_->channels.EditName(ItemText(index), ctx_->dialogs, Texts());
            return true;
        }
        case LVN_KEYDOWN:
            // Keys pressed in the list act as on the panel.
            if (events_ != nullptr) events_->ListKeyDown(reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey);
            return true;
        case LVN_ITEMACTIVATE: {
            // The item is the one selected: a double click selects it first,
            // and Enter acts on the selection (not every list view fills in
            // the item of a keyboard activation).
            const int index = static_cast<int>(SendMessageA(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                                            MAKELPARAM(LVNI_SELECTED, 0)));
            if (index >= 0) ctx_->channels.ActivateItem(ItemText(index));
            return true;
        }
        default:
            return false;
    }
}

// --- The panel around the list ----------------------------------------------------------------

void ChannelWindows::ChannelListOpenChanged(bool open) {
    if (skin_ == nullptr) return;
    // The skin's state changes first, then the list moves, then the panel is repainted at once and
    // the dynamic parts drawn over that paint; the tooltips are made again for the changed layout.
    skin_->SetChannelListOpen(open);
    skin_->EnterCurrentState();
    Place();
    InvalidateRect(host_.Panel(), nullptr, FALSE);
    UpdateWindow(host_.Panel());
    skin_->RedrawDynamicParts();
    skin_->RecreateTooltips();
}

// --- Scan confirmations ---------------------------------------------------------------------------

const skin::TextStore& ChannelWindows::Texts() {
    // Without a skin the default texts are used, so the name dialog still gets its strings.
    return skin_ != nullptr ? skin_->Texts() : defaults_;
}

bool ChannelWindows::Confirm(const std::string& text, const std::string& caption) {
    // MB_TOPMOST puts the box above windows that are not topmost, and the panel owns it.
    return MessageBoxA(host_.Panel(), text.c_str(), caption.c_str(), MB_OKCANCEL | MB_TOPMOST) == IDOK;
}

}  // namespace qor
