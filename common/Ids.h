// Every identifier the panel shares with its windows and with the outside
// programs, named once: the panel's own commands (WM_COMMAND to the panel
// window), what it sends the TV window, the playback window and the schedule
// program, what its dialogs exchange, and the panel's timers.  The logic,
// the button table, the key map, the resource headers and the stand-ins all
// take the numbers from here.
#pragma once

#include <cstdint>

namespace ids {

// --- Commands to the panel window ---------------------------------------------
namespace cmd {
inline constexpr std::uint16_t kDestroy = 105;              // from outside: destroy the panel
inline constexpr std::uint16_t kShowHidePanel = 32771;      // tray double-click
inline constexpr std::uint16_t kClose = 32772;              // tray "Close", device check
inline constexpr std::uint16_t kFileEdit = 32775;           // file-list menu: Edit (open)
inline constexpr std::uint16_t kFileSaveAs = 32776;
inline constexpr std::uint16_t kFileDelete = 32777;
inline constexpr std::uint16_t kFileEmail = 32778;
inline constexpr std::uint16_t kFileDeleteAll = 32779;
inline constexpr std::uint16_t kAbout = 40002;
inline constexpr std::uint16_t kVolumeDown = 40005;
inline constexpr std::uint16_t kVolumeUp = 40006;
inline constexpr std::uint16_t kChannelDown = 40007;
inline constexpr std::uint16_t kChannelUp = 40008;
inline constexpr std::uint16_t kHidePanel = 40009;
inline constexpr std::uint16_t kSourceAvIn = 40010;
inline constexpr std::uint16_t kSourceSVideo = 40011;
inline constexpr std::uint16_t kSourceAir = 40012;
inline constexpr std::uint16_t kAddChannel = 40014;
inline constexpr std::uint16_t kRemoveChannel = 40015;
inline constexpr std::uint16_t kRecord = 40016;
inline constexpr std::uint16_t kPlay = 40017;
inline constexpr std::uint16_t kStandby = 40018;
inline constexpr std::uint16_t kForward = 40029;
inline constexpr std::uint16_t kBack = 40030;
inline constexpr std::uint16_t kPause = 40031;
inline constexpr std::uint16_t kStop = 40032;
inline constexpr std::uint16_t kSourceCable = 40034;
inline constexpr std::uint16_t kMute = 40037;
inline constexpr std::uint16_t kTimeShift = 40038;
inline constexpr std::uint16_t kSourceFm = 40039;
inline constexpr std::uint16_t kSnapshot = 40040;
inline constexpr std::uint16_t kScheduleRecording = 40041;
inline constexpr std::uint16_t kPreview = 40042;
inline constexpr std::uint16_t kSettings = 40043;
inline constexpr std::uint16_t kScan = 40044;
inline constexpr std::uint16_t kNextSkin = 40045;
inline constexpr std::uint16_t kDigit0 = 40100;             // 40100 + d for digit d
inline constexpr std::uint16_t kDigit9 = 40109;
inline constexpr std::uint16_t kScanProgress = 40110;       // from the TV window: channel or FM frequency
inline constexpr std::uint16_t kScanEnded = 40111;
inline constexpr std::uint16_t kRecall = 40112;
inline constexpr std::uint16_t kAcknowledge = 40113;        // the TV window took a source or transport command
inline constexpr std::uint16_t kRecordingState = 40114;
inline constexpr std::uint16_t kPreviewEnded = 40115;
inline constexpr std::uint16_t kSchedulerClosed = 40116;
inline constexpr std::uint16_t kFileList = 40117;
inline constexpr std::uint16_t kFileListEmail = 40118;
inline constexpr std::uint16_t kFileListView = 40119;
inline constexpr std::uint16_t kFileListPaint = 40120;
inline constexpr std::uint16_t kFileListMovieEdit = 40121;
inline constexpr std::uint16_t kTeletext = 40122;
inline constexpr std::uint16_t kAudioSettings = 40123;
inline constexpr std::uint16_t kCapturedFile = 40124;
inline constexpr std::uint16_t kFileListClosed = 40125;
inline constexpr std::uint16_t kFileSize = 40201;
inline constexpr std::uint16_t kTimeShiftKnob = 40301;
inline constexpr std::uint16_t kCaptureTime = 40311;
inline constexpr std::uint16_t kCaptureEnded = 40312;
inline constexpr std::uint16_t kClockTick = 40313;          // also the clock timer's id
inline constexpr std::uint16_t kSnapshotDone = 40314;
inline constexpr std::uint16_t kTimeShiftTime = 40315;
inline constexpr std::uint16_t kChannelList = 40316;
inline constexpr std::uint16_t kOtherBand = 40318;          // key C
inline constexpr std::uint16_t kCycleSource = 40319;        // key I
inline constexpr std::uint16_t kSoundAdjust = 40320;        // key A
inline constexpr std::uint16_t kPictureAdjust = 40321;      // key V
inline constexpr std::uint16_t kAudioReception = 40322;     // key S
inline constexpr std::uint16_t kUpKey = 40323;
inline constexpr std::uint16_t kDownKey = 40324;
inline constexpr std::uint16_t kFullScreen = 40325;         // key F
inline constexpr std::uint16_t kListWindows = 40326;
inline constexpr std::uint16_t kPlaybackKnob = 40327;
inline constexpr std::uint16_t kScheduleQuery = 42222;
inline constexpr std::uint16_t kSchedulerPresent = 42223;
inline constexpr std::uint16_t kChannelChanged = 42224;
inline constexpr std::uint16_t kAudioModes = 42225;
inline constexpr std::uint16_t kFmSupport = 42227;          // also asked of the TV window
inline constexpr std::uint16_t kReselectSource = 42228;
inline constexpr std::uint16_t kOpenTv = 44000;             // tray "Open the TV"
inline constexpr std::uint16_t kWebsite = 44001;
inline constexpr std::uint16_t kRefreshChannelList = 44002;
inline constexpr std::uint16_t kTimeShiftStartQuery = 46101;
inline constexpr std::uint16_t kAudioDialogClosed = 46102;
inline constexpr std::uint16_t kTvPageClosed = 46103;
inline constexpr std::uint16_t kRecordPageValueA = 46203;
inline constexpr std::uint16_t kRecordPageValueB = 46204;
inline constexpr std::uint16_t kMixerVolume = 51222;
}  // namespace cmd

// --- Commands to the TV window ("Kestrova Zunto", "Tv") ------------------------------
namespace tv {
inline constexpr std::uint16_t kSelectAvIn = 2001;
inline constexpr std::uint16_t kSelectAir = 2002;
inline constexpr std::uint16_t kSelectCable = 2003;
inline constexpr std::uint16_t kSelectSVideo = 2004;
inline constexpr std::uint16_t kCableScan = 2005;           // lParam 1 start, 0 stop
inline constexpr std::uint16_t kAirScan = 2006;
inline constexpr std::uint16_t kRecordToggle = 2008;
inline constexpr std::uint16_t kDigitsTyped = 2009;
inline constexpr std::uint16_t kVolume = 2010;
inline constexpr std::uint16_t kMute = 2011;
inline constexpr std::uint16_t kUnmute = 2012;
inline constexpr std::uint16_t kShowBrightness = 2013;
inline constexpr std::uint16_t kShowContrast = 2014;
inline constexpr std::uint16_t kShowHue = 2015;
inline constexpr std::uint16_t kShowSaturation = 2016;
inline constexpr std::uint16_t kTuneFm = 2017;              // 100 kHz units
inline constexpr std::uint16_t kCountryChange = 2020;       // sent, lParam country code (second of three)
inline constexpr std::uint16_t kPreview = 2021;
inline constexpr std::uint16_t kChannelRemoved = 2022;
inline constexpr std::uint16_t kChannelAdded = 2023;
inline constexpr std::uint16_t kCaptureSettingsChanged = 3000;  // lParam 1: take up the [vemla] capture keys again
inline constexpr std::uint16_t kTeletext = kCaptureSettingsChanged;  // sent before the Teletext program starts
inline constexpr std::uint16_t kSnapshot = 3001;
inline constexpr std::uint16_t kTimeShiftStart = 3005;
inline constexpr std::uint16_t kTimeShiftStop = 3007;
inline constexpr std::uint16_t kPlaybackStart = 3010;
inline constexpr std::uint16_t kPlaybackStop = 3011;
inline constexpr std::uint16_t kRecordState = 4101;
inline constexpr std::uint16_t kCountryChangeBegin = 7788;  // sent, lParam country code (first of three)
inline constexpr std::uint16_t kCountryChangeEnd = 7790;    // sent, lParam country code (last of three)
inline constexpr std::uint16_t kAskMsMpeg4Codec = 7791;     // answered by the panel command 46203
inline constexpr std::uint16_t kAskOtherMpeg4Codec = 7792;  // answered by the panel command 46204
inline constexpr std::uint16_t kTuneChannel = 8000;         // channel number, or fully scan list index
inline constexpr std::uint16_t kFineTune = 8001;            // slider position 0..1000
inline constexpr std::uint16_t kSaveFineTune = 8002;
inline constexpr std::uint16_t kSetBrightness = 40200;
inline constexpr std::uint16_t kSetContrast = 40201;
inline constexpr std::uint16_t kSetSaturation = 40202;
inline constexpr std::uint16_t kSetHue = 40203;
inline constexpr std::uint16_t kSelectFm = 40206;
inline constexpr std::uint16_t kBass = 40210;
inline constexpr std::uint16_t kTreble = 40211;
inline constexpr std::uint16_t kBalance = 40212;
inline constexpr std::uint16_t kMinimize = 40214;
inline constexpr std::uint16_t kAudioReception = 45000;   // lParam: reception mode bits
inline constexpr std::uint16_t kAskAudioModes = 42226;    // answered by the panel command 42225
inline constexpr std::uint16_t kBassChanged = 4006;
inline constexpr std::uint16_t kTrebleChanged = 4007;
inline constexpr std::uint16_t kFmScan = 45001;             // lParam 1 start, 0 stop
inline constexpr std::uint16_t kFullScan = 45791;           // from the scan state dialog
inline constexpr std::uint16_t kTuneFrequency = 55555;      // Hz / 10000
inline constexpr std::uint16_t kTuneListIndex = 55556;      // fully scan list index
inline constexpr std::uint16_t kSkinChanged = 55557;
}  // namespace tv

// --- From the TV window to the scan state dialog ----------------------------------
namespace scan {
inline constexpr std::uint16_t kFrequencyNow = 47000;       // Hz / 10000
inline constexpr std::uint16_t kFound = 47001;              // non-zero: signal found
inline constexpr std::uint16_t kReloadFullScanList = 47002; // to the settings sheet
inline constexpr std::uint16_t kReloadTvPageList = 1095;    // to the TV settings page
}  // namespace scan

// --- Timers on the TV window stand-in -------------------------------------------------
namespace tvtimer {
inline constexpr std::uint32_t kScanStep = 1;               // one step of an auto or fully scan
inline constexpr std::uint32_t kNoise = 2;                  // redraws the noise of a channel without signal
inline constexpr std::uint32_t kRecordTick = 3;             // one second of a recording
inline constexpr std::uint32_t kTimeShiftTick = 4;          // one second of time-shift
}  // namespace tvtimer

// --- The playback window ("ZolvaneMediaPlayer", "Zolvane Media Player") -----------
namespace playback {
inline constexpr std::uint16_t kPlay = 40026;
inline constexpr std::uint16_t kStop = 40027;
inline constexpr std::uint16_t kPause = 40028;
inline constexpr std::uint16_t kToTheEnd = 40029;
inline constexpr std::uint16_t kToTheStart = 40030;
inline constexpr std::uint16_t kSeek = 4005;                // lParam: position on the bar
inline constexpr std::uint16_t kKnobDrag = 4006;
inline constexpr std::uint16_t kTimeShiftSecond = 46001;
inline constexpr std::uint16_t kTimeShiftMinute = 46002;
inline constexpr std::uint16_t kTimeShiftHour = 46003;
}  // namespace playback

// --- The schedule program's window (messages, not WM_COMMAND) ------------------------
namespace schedule {
inline constexpr std::uint32_t kRecordingEnded = 42224;     // a recording stopped or could not start
inline constexpr std::uint32_t kRecordingAllowed = 40040;
inline constexpr std::uint32_t kFmSupport = 40042;
}  // namespace schedule

// --- Window messages of the panel's own ----------------------------------------------
inline constexpr std::uint32_t kTrayMessage = 2024;
inline constexpr unsigned kTrayIconId = 108;

// --- Timers on the panel window ---------------------------------------------------
namespace timer {
inline constexpr std::uint32_t kButtonRepeat = 117;
inline constexpr std::uint32_t kNumberEntry = 118;
inline constexpr std::uint32_t kChannelDown = 120;
inline constexpr std::uint32_t kChannelUp = 121;
inline constexpr std::uint32_t kPictureEnd = 122;
inline constexpr std::uint32_t kPictureDown = 123;
inline constexpr std::uint32_t kPictureUp = 124;
inline constexpr std::uint32_t kFmUp = 125;
inline constexpr std::uint32_t kFmDown = 126;
inline constexpr std::uint32_t kTimeShiftBar = 127;
inline constexpr std::uint32_t kSeekSettle = 128;
inline constexpr std::uint32_t kSoundEnd = 129;
inline constexpr std::uint32_t kSoundUp = 130;
inline constexpr std::uint32_t kSoundDown = 131;
inline constexpr std::uint32_t kDeviceCheck = 222;
inline constexpr std::uint32_t kRecordReady = 2110;
inline constexpr std::uint32_t kClock = cmd::kClockTick;
}  // namespace timer

}  // namespace ids
