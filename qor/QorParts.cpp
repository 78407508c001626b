/*
 * Builds the panel's skin, pointer handling and event dispatch on Win32 and answers the core's
 * requests for layout, LCD drawing, the tray icon, the About box and the settings dialogs. Bind
 * must run first: it makes an INI snapshot, the skin, the pointer parts and PanelEvents, and
 * attaches them to the channel, capture and file windows; until then Handle returns false. Skin
 * ties the view and the skin to the panel window on first use once that window exists, and
 * FreshSkin also re-reads the INI snapshot before each load that reads many keys. Handle turns
 * panel window messages into skin and PanelEvents calls and keeps both list windows placed beside
 * the panel.
 */
#include "qor/QorParts.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <cstring>

#include "common/Ids.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Win32DialogHost.h"
#include "platform/win32/Win32FolderChooser.h"
#include "qor/res/settingspages.h"
#include "qor/resource.h"
#include "settings/AudioDialog.h"
#include "settings/SettingsSheet.h"
#include "skin/AboutDialog.h"

namespace qor {
namespace {

// The tray icon's id is the same number as the icon resource, as checked below.
constexpr UINT kTrayId = ids::kTrayIconId;

// The menus and accelerators of the resources carry the panel's commands.
static_assert(IDM_OPENTV == ids::cmd::kOpenTv && IDM_CLOSE == ids::cmd::kClose && IDM_ABOUT == ids::cmd::kAbout);
// The file menu's commands must match too, so its choices post commands the core acts on.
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

// The settings sheet's pages carry the ids their logic uses.
namespace vp = settings::video_page;
static_assert(IDD_VIDEO_PAGE == vp::kTemplate && IDC_VIDEO_GROUP == vp::kGroup && IDC_VIDEO_DEFAULT == vp::kDefault);
static_assert(IDC_VIDEO_BRIGHTNESS_LABEL == vp::kBrightnessLabel && IDC_VIDEO_BRIGHTNESS == vp::kBrightness &&
              IDC_VIDEO_BRIGHTNESS_VALUE == vp::kBrightnessValue && IDC_VIDEO_CONTRAST_LABEL == vp::kContrastLabel &&
              IDC_VIDEO_CONTRAST == vp::kContrast && IDC_VIDEO_CONTRAST_VALUE == vp::kContrastValue &&
              IDC_VIDEO_HUE_LABEL == vp::kHueLabel && IDC_VIDEO_HUE == vp::kHue && IDC_VIDEO_HUE_VALUE == vp::kHueValue &&
              IDC_VIDEO_SATURATION_LABEL == vp::kSaturationLabel && IDC_VIDEO_SATURATION == vp::kSaturation &&
              IDC_VIDEO_SATURATION_VALUE == vp::kSaturationValue);
namespace rp = settings::record_page;
static_assert(IDD_RECORD_PAGE == rp::kTemplate && IDC_RECORD_FORMAT_GROUP == rp::kFormatGroup &&
              IDC_RECORD_MPEG1 == rp::kMpeg1 && IDC_RECORD_MPEG2 == rp::kMpeg2 && IDC_RECORD_MSMPEG4 == rp::kMsMpeg4 &&
              IDC_RECORD_OTHERMPEG4 == rp::kOtherMpeg4 && IDC_RECORD_VCD == rp::kVcd && IDC_RECORD_DVD == rp::kDvd);
static_assert(IDC_RECORD_BITRATE_GROUP == rp::kBitrateGroup && IDC_RECORD_VIDEO_BITRATE_LABEL == rp::kVideoBitrateLabel &&
              IDC_RECORD_VIDEO_BITRATE == rp::kVideoBitrate && IDC_RECORD_AUDIO_BITRATE_LABEL == rp::kAudioBitrateLabel &&
              IDC_RECORD_AUDIO_BITRATE == rp::kAudioBitrate && IDC_RECORD_DIRECTORY_GROUP == rp::kDirectoryGroup &&
              IDC_RECORD_DIRECTORY == rp::kDirectory && IDC_RECORD_BROWSE == rp::kBrowse &&
              IDC_RECORD_CAPTURE_GROUP == rp::kCaptureGroup && IDC_RECORD_SIZE_LABEL == rp::kSizeLabel &&
              IDC_RECORD_SIZE == rp::kSize);
namespace mp = settings::misc_page;
static_assert(IDD_MISC_PAGE == mp::kTemplate && IDC_MISC_TIMESHIFT_GROUP == mp::kTimeShiftGroup &&
              IDC_MISC_DELETE_TEMP == mp::kDeleteTempFile && IDC_MISC_FILE_LABEL == mp::kFileLabel &&
              IDC_MISC_FILE == mp::kFile && IDC_MISC_BROWSE == mp::kBrowse);
static_assert(IDC_MISC_SNAPSHOT_GROUP == mp::kSnapshotGroup && IDC_MISC_SNAPSHOT_LABEL == mp::kSnapshotLabel &&
              IDC_MISC_SNAPSHOT_COUNT == mp::kSnapshotCount && IDC_MISC_TOP_GROUP == mp::kTopGroup &&
              IDC_MISC_ALWAYS_ON_TOP == mp::kAlwaysOnTop && IDC_MISC_PREVIEW_GROUP == mp::kPreviewGroup &&
              IDC_MISC_PREVIEW_TIME_LABEL == mp::kPreviewTimeLabel && IDC_MISC_PREVIEW_TIME == mp::kPreviewTime &&
              IDC_MISC_PREVIEW_GRID_LABEL == mp::kPreviewGridLabel && IDC_MISC_PREVIEW_GRID == mp::kPreviewGrid &&
              IDC_MISC_STANDARD_GROUP == mp::kStandardGroup && IDC_MISC_STANDARD_LABEL == mp::kStandardLabel &&
              IDC_MISC_NTSC == mp::kNtsc && IDC_MISC_PAL == mp::kPal);

// Any label other than Fm and VideoIn shows the Channel label.
skin::ModeLabel ModeLabelOf(core::LcdLabel label) {
    switch (label) {
        case core::LcdLabel::Fm: return skin::ModeLabel::Fm;
        case core::LcdLabel::VideoIn: return skin::ModeLabel::VideoIn;
        default: return skin::ModeLabel::Channel;
    }
}

}  // namespace

// Does nothing when no tray icon was added.
QorParts::~QorParts() { RemoveTrayIcon(); }

void QorParts::Bind(core::PanelContext& ctx) {
    ctx_ = &ctx;
    // A layout load, a skin load and a region read hundreds of keys of the
    // panel INI: each reads the file once and takes the keys from that text.
    panelIni_ = std::make_unique<platform::ini::SnapshotProfile>(
        ctx.panelIni, [&ctx] { return ctx.profiles.ReadWholeText(ctx.panelIniPath); });
    // The skin reads the panel INI only through the snapshot, never through ctx.panelIni directly.
    const skin::SkinServices services{*panelIni_, ctx.winIni, ctx.settings, graphics_,  view_,
                                      region_,      tooltips_,  ctx.windows,  ctx.timers, ctx.clock};
    skin_ = std::make_unique<skin::PanelSkin>(services, ctx.s);
    // The order is needed: the pointer parts use the skin, and PanelEvents uses the pointer parts
    // and the view.
    pointer_ = std::make_unique<SkinPointerParts>(*skin_);
    events_ = std::make_unique<core::PanelEvents>(ctx, *pointer_, view_);
    // The windows are attached after PanelEvents exists, since the channel and file lists forward
    // keys to it.
    channelWindows_.Attach(*skin_, ctx, *events_);
    captureWindows_.Attach(*skin_);
    fileWindows_.Attach(*skin_, ctx, *events_, view_);
}

skin::PanelSkin& QorParts::FreshSkin() {
    // Loads that read many keys first take a new copy of the INI text, so edits since the last
    // load are seen.
    panelIni_->Refresh();
    return Skin();
}

skin::PanelSkin& QorParts::Skin() {
    // The first call after the panel window exists ties the view and the skin to it; before that
    // they have no window.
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
    // The source's numeric value picks the skin's indicator.
    Skin().DrawSourceIndicator(skin::IndicatorForInputSource(static_cast<int>(source)));
}
void QorParts::DrawChannelNumber(int channel) { Skin().DrawChannelNumber(channel); }
void QorParts::DrawFmFrequency(int frequency) { Skin().DrawFmFrequency(frequency); }
void QorParts::DrawClock() { Skin().DrawClock(); }
void QorParts::DrawCaptureTime(int seconds) { Skin().DrawCaptureTime(seconds); }
void QorParts::DrawFileSize(int value) { Skin().DrawFileSize(value); }
void QorParts::RepaintPanel() {
    // Skin is called only so the view is tied to the panel before repainting.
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
    // Clicks on the icon come back to the panel as kTrayMessage, which Handle passes to
    // PanelEvents.
    nid.uCallbackMessage = core::kTrayMessage;
    nid.hIcon = LoadIconA(host_.Instance(), MAKEINTRESOURCEA(IDI_TRAY));
    const std::string& tip = Skin().Texts().Text(skin::TextGroup::Tray, "IDS_PRODUCT");
    // strncpy leaves no null when the text is cut, so the last byte is set by hand.
    std::strncpy(nid.szTip, tip.c_str(), 63);  // the tip holds 63 characters
    nid.szTip[63] = '\0';
    // Remembered so RemoveTrayIcon deletes only an icon that was added.
    trayAdded_ = Shell_NotifyIconA(NIM_ADD, &nid) != FALSE;
}

void QorParts::RemoveTrayIcon() {
    if (!trayAdded_) return;
    NOTIFYICONDATAA nid{};
    nid.cbSize = sizeof nid;
    nid.hWnd = host_.Panel();
    nid.uID = kTrayId;
    // The icon is found by the same window and id it was added with.
    Shell_NotifyIconA(NIM_DELETE, &nid);
    trayAdded_ = false;
}

static_assert(IDD_ABOUT == skin::about_dialog::kDialogId && IDC_ABOUT_TEXT == skin::about_dialog::kNotice &&
                  IDOK == skin::about_dialog::kOk,
              "the About box's resources and its logic name the same controls");

void QorParts::ShowAboutBox() {
    skin::AboutDialog logic(Skin().Texts());
    platform::win32::Win32DialogHost host(host_.Instance());
    // Runs modal on the panel with the skin's texts.
    host.RunModal(logic, reinterpret_cast<platform::WindowId>(host_.Panel()));
}

// --- Window messages ------------------------------------------------------------------------

void QorParts::ButtonRepeatTimer() { events_->RepeatTimer(); }

bool QorParts::Handle(HWND w, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (!skin_) return false;
    // A message may come before any Skin call, so the view is tied to the window the message is
    // for.
    if (view_.Window() == nullptr) {
        view_.SetWindow(w);
        skin_->SetPanelWindow(reinterpret_cast<platform::WindowId>(w));
    }
    result = 0;
    switch (msg) {
        case WM_PAINT: {
            {
                // The inner block ends the paint scope before the list windows are placed.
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
            // Returns false so default processing of WM_MOVE still happens.
            return false;
        case WM_NOTIFY:
            // The channel list is tried first; the file list sees the notification only if the
            // channel list did not take it.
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
                // A leave request ends when WM_MOUSELEAVE arrives, so trackingLeave_ is cleared
                // there and the next move asks again.
                trackingLeave_ = TrackMouseEvent(&track) != FALSE;
            }
            // GET_X_LPARAM keeps the sign, so positions left of or above the panel stay negative
            // while the pointer is captured.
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
            // lp carries the mouse message that happened on the tray icon.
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
    // Before Bind there is no context, so no dialog opens.
    if (ctx_ == nullptr) return;
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    // The texts come from the channel windows, which keep English defaults while no skin exists.
    settings::AudioDialog dialog({ctx_->settings, ctx_->s, channelWindows_.Texts(), ctx_->mixer, ctx_->tv, *this});
    ctx_->dialogs.RunModal(dialog, ctx_->panel);
}

// The settings sheet (command 40043; the core keeps its gates).
void QorParts::ShowSettingsSheet() {
    if (ctx_ == nullptr) return;
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES | ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&icc);
    platform::win32::Win32FolderChooser folders;
    // The folder chooser lives for the whole run of the sheet.
    settings::RunPanelSettingsSheet(*ctx_, channelWindows_.Texts(), folders, channelWindows_);
}

// The TV settings page has closed (46103).
void QorParts::ClearTvPageFlag() {
    // A value of 0 marks the TV page as closed.
    if (ctx_ != nullptr) ctx_->tvPage = 0;
}

// The TV window's answers to the Record page's codec questions (46203, 46204).
void QorParts::StoreRecordPageValue(std::uint16_t command, std::intptr_t value) {
    // The answer is stored in the session according to the command that brought it.
    if (ctx_ != nullptr) settings::StoreCodecAnswer(ctx_->s, command, value);
}

}  // namespace qor
