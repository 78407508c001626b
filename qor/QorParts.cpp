#include "qor/QorParts.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <cstring>

#include "common/Ids.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Win32DialogHost.h"
#include "qor/resource.h"
#include "settings/AudioDialog.h"
#include "skin/AboutDialog.h"

namespace qor {
namespace {

constexpr UINT kTrayId = ids::kTrayIconId;

// The menus and accelerators of the resources carry the panel's commands.
static_assert(IDM_OPENTV == ids::cmd::kOpenTv && IDM_CLOSE == ids::cmd::kClose && IDM_ABOUT == ids::cmd::kAbout);
static_assert(IDM_EDIT == ids::cmd::kFileEdit && IDM_SAVEAS == ids::cmd::kFileSaveAs &&
              IDM_DELETE == ids::cmd::kFileDelete && IDM_EMAIL == ids::cmd::kFileEmail &&
              IDM_DELETEALL == ids::cmd::kFileDeleteAll);
static_assert(IDI_TRAY == ids::kTrayIconId);

// The Audio settings dialog's template carries the ids its logic uses.
namespace ad = settings::audio_dialog;
static_assert(IDD_AUDIO == ad::kTemplate && IDC_AUDIO_SOUNDCARD_GROUP == ad::kSoundCardGroup &&
              IDC_AUDIO_RECEPTION_GROUP == ad::kReceptionGroup && IDOK == ad::kClose);
static_assert(IDC_AUDIO_BALANCE_LABEL == ad::kBalanceLabel && IDC_AUDIO_BALANCE == ad::kBalance &&
              IDC_AUDIO_BALANCE_VALUE == ad::kBalanceValue && IDC_AUDIO_BASS_LABEL == ad::kBassLabel &&
              IDC_AUDIO_BASS == ad::kBass && IDC_AUDIO_BASS_VALUE == ad::kBassValue &&
              IDC_AUDIO_TREBLE_LABEL == ad::kTrebleLabel && IDC_AUDIO_TREBLE == ad::kTreble &&
              IDC_AUDIO_TREBLE_VALUE == ad::kTrebleValue && IDC_AUDIO_VOLUME_LABEL == ad::kVolumeLabel &&
              IDC_AUDIO_VOLUME == ad::kVolume && IDC_AUDIO_VOLUME_VALUE == ad::kVolumeValue);
static_assert(IDC_AUDIO_DEFAULT == ad::kDefault && IDC_AUDIO_AUTODETECT == ad::kAutoDetect &&
              IDC_AUDIO_MONO == ad::kMono && IDC_AUDIO_STEREO == ad::kStereo &&
              IDC_AUDIO_LANGUAGE_A == ad::kLanguageA && IDC_AUDIO_LANGUAGE_B == ad::kLanguageB &&
              IDC_AUDIO_LANGUAGE_C == ad::kLanguageC && IDC_AUDIO_ENTER == ad::kEnter);

skin::ModeLabel ModeLabelOf(core::LcdLabel label) {
    switch (label) {
        case core::LcdLabel::Fm: return skin::ModeLabel::Fm;
        case core::LcdLabel::VideoIn: return skin::ModeLabel::VideoIn;
        default: return skin::ModeLabel::Channel;
    }
}

}  // namespace

QorParts::~QorParts() { RemoveTrayIcon(); }

void QorParts::Bind(core::PanelContext& ctx) {
    ctx_ = &ctx;
    // A layout load, a skin load and a region read hundreds of keys of the
    // panel INI: each reads the file once and takes the keys from that text.
    panelIni_ = std::make_unique<platform::ini::SnapshotProfile>(
        ctx.panelIni, [&ctx] { return ctx.profiles.ReadWholeText(ctx.panelIniPath); });
    const skin::SkinServices services{*panelIni_, ctx.winIni, ctx.settings, graphics_,  view_,
                                      region_,      tooltips_,  ctx.windows,  ctx.timers, ctx.clock};
    skin_ = std::make_unique<skin::PanelSkin>(services, ctx.s);
    pointer_ = std::make_unique<SkinPointerParts>(*skin_);
    events_ = std::make_unique<core::PanelEvents>(ctx, *pointer_, view_);
    channelWindows_.Attach(*skin_, ctx, *events_);
    captureWindows_.Attach(*skin_);
    fileWindows_.Attach(*skin_, ctx, *events_, view_);
}

skin::PanelSkin& QorParts::FreshSkin() {
    panelIni_->Refresh();
    return Skin();
}

skin::PanelSkin& QorParts::Skin() {
    if (view_.Window() == nullptr && host_.Panel() != nullptr) {
        view_.SetWindow(host_.Panel());
        skin_->SetPanelWindow(reinterpret_cast<platform::WindowId>(host_.Panel()));
    }
    return *skin_;
}

// --- Layout and skin ---------------------------------------------------------------

void QorParts::LoadPanelLayout() { FreshSkin().LoadPanelLayout(); }
void QorParts::LoadMovedButtons(int mode) { FreshSkin().LoadMovedButtons(mode); }

core::PanelSize QorParts::BasePanelSize() {
    const skin::Size size = Skin().BasePanelSize();
    return {size.w, size.h};
}

void QorParts::ApplyRegion(int state) { FreshSkin().ApplyRegion(state); }
void QorParts::LoadSkin(int state) { FreshSkin().LoadSkin(state); }
void QorParts::CreateTooltips() { Skin().CreateTooltips(); }
void QorParts::RecreateTooltips() { Skin().RecreateTooltips(); }
void QorParts::SetChannelTooltips(const std::string& down, const std::string& up) {
    Skin().SetChannelTooltips(down, up);
}
void QorParts::ChangeSkin() { FreshSkin().ChangeSkin(); }
void QorParts::ReleaseSkin() { Skin().ReleaseSkin(); }
void QorParts::DestroyTooltipWindow() { Skin().DestroyTooltips(); }

// --- LCD -------------------------------------------------------------------------------

void QorParts::DrawVolumeBar() { Skin().DrawVolumeBar(); }
void QorParts::DrawMuteButton(bool muted) { Skin().DrawMuteButton(muted); }
void QorParts::DrawModeLabel(core::LcdLabel label) { Skin().DrawModeLabel(ModeLabelOf(label)); }
void QorParts::DrawSourceIndicator(core::Source source) {
    Skin().DrawSourceIndicator(skin::IndicatorForInputSource(static_cast<int>(source)));
}
void QorParts::DrawChannelNumber(int channel) { Skin().DrawChannelNumber(channel); }
void QorParts::DrawFmFrequency(int frequency) { Skin().DrawFmFrequency(frequency); }
void QorParts::DrawClock() { Skin().DrawClock(); }
void QorParts::DrawCaptureTime(int seconds) { Skin().DrawCaptureTime(seconds); }
void QorParts::DrawFileSize(int value) { Skin().DrawFileSize(value); }
void QorParts::RepaintPanel() {
    Skin();
    view_.Repaint();
}

// --- Tray icon and About box ---------------------------------------------------------------

void QorParts::AddTrayIcon() {
    NOTIFYICONDATAA nid{};
    nid.cbSize = sizeof nid;
    nid.hWnd = host_.Panel();
    nid.uID = kTrayId;
    nid.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    nid.uCallbackMessage = core::kTrayMessage;
    nid.hIcon = LoadIconA(host_.Instance(), MAKEINTRESOURCEA(IDI_TRAY));
    const std::string& tip = Skin().Texts().Text(skin::TextGroup::Tray, "IDS_PRODUCT");
    std::strncpy(nid.szTip, tip.c_str(), 63);  // the tip holds 63 characters
    nid.szTip[63] = '\0';
    trayAdded_ = Shell_NotifyIconA(NIM_ADD, &nid) != FALSE;
}

void QorParts::RemoveTrayIcon() {
    if (!trayAdded_) return;
    NOTIFYICONDATAA nid{};
    nid.cbSize = sizeof nid;
    nid.hWnd = host_.Panel();
    nid.uID = kTrayId;
    Shell_NotifyIconA(NIM_DELETE, &nid);
    trayAdded_ = false;
}

static_assert(IDD_ABOUT == skin::about_dialog::kDialogId && IDC_ABOUT_TEXT == skin::about_dialog::kNotice &&
                  IDOK == skin::about_dialog::kOk,
              "the About box's resources and its logic name the same controls");

void QorParts::ShowAboutBox() {
    skin::AboutDialog logic(Skin().Texts());
    platform::win32::Win32DialogHost host(host_.Instance());
    host.RunModal(logic, reinterpret_cast<platform::WindowId>(host_.Panel()));
}

// --- Window messages ------------------------------------------------------------------------

void QorParts::ButtonRepeatTimer() { events_->RepeatTimer(); }

bool QorParts::Handle(HWND w, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (!skin_) return false;
    if (view_.Window() == nullptr) {
        view_.SetWindow(w);
        skin_->SetPanelWindow(reinterpret_cast<platform::WindowId>(w));
    }
    result = 0;
    switch (msg) {
        case WM_PAINT: {
            {
                platform::win32::Win32PanelView::PaintScope paint(view_, w);
                skin_->Paint();
            }
            // The list windows follow the panel.
            channelWindows_.Place();
            fileWindows_.Place();
            return true;
        }
        case WM_MOVE:
            channelWindows_.Place();
            fileWindows_.Place();
            return false;
        case WM_NOTIFY:
            return channelWindows_.HandleNotify(*reinterpret_cast<const NMHDR*>(lp), result) ||
                   fileWindows_.HandleNotify(*reinterpret_cast<const NMHDR*>(lp), result);
        case WM_MOUSEMOVE:
            if (!trackingLeave_) {
                // A jump of the pointer onto another program's window brings
                // no move here even with the capture: ask to be told.
                TRACKMOUSEEVENT track{};
                track.cbSize = sizeof track;
                track.dwFlags = TME_LEAVE;
                track.hwndTrack = w;
                trackingLeave_ = TrackMouseEvent(&track) != FALSE;
            }
            events_->MouseMove(GET_X_LPARAM(lp), GET_Y_LPARAM(lp), (wp & MK_LBUTTON) != 0);
            return true;
        case WM_MOUSELEAVE:
            trackingLeave_ = false;
            events_->PointerLeft();
            return true;
        case WM_LBUTTONDOWN:
            events_->ButtonDown(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
            return true;
        case WM_LBUTTONUP:
            events_->ButtonUp(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
            return true;
        case WM_KEYDOWN:
            events_->KeyDown(static_cast<int>(wp));
            return true;
        case core::kTrayMessage:
            events_->Tray(lp);
            return true;
        case WM_QUERYNEWPALETTE:
        case WM_PALETTECHANGED:
            return true;  // the skin keeps no palette
        default:
            return false;
    }
}

// The Audio settings dialog, modal on the panel; its sliders need the
// trackbar class.
void QorParts::ShowAudioDialog() {
    if (ctx_ == nullptr) return;
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    settings::AudioDialog dialog({ctx_->settings, ctx_->s, channelWindows_.Texts(), ctx_->mixer, ctx_->tv, *this});
    ctx_->dialogs.RunModal(dialog, ctx_->panel);
}

// The Audio settings dialog keeps nothing between two openings: each one
// reads the stored values afresh, so there is no flag to clear.
void QorParts::ClearAudioDialogFlag() {}

// --- Not carried by the program yet --------------------------------------
// The settings dialogs.  The core still applies every gate and state
// change around these calls.
void QorParts::ShowSettingsSheet() {}
void QorParts::ClearTvPageFlag() {}
void QorParts::StoreRecordPageValue(std::uint16_t, std::intptr_t) {}

}  // namespace qor
