// The TV window stand-in's behaviour: it takes the panel's commands, tunes
// the simulated broadcast of Broadcast.h, runs the auto scans and the fully
// scan on a window timer, stores what a TV window program stores in the
// settings file, and answers the panel and the scan state dialog.  It
// records, takes snapshots, time-shifts (holding the time-shift file and
// starting the playback window stand-in) and plays files back.  The window
// around it only forwards WM_COMMAND and WM_TIMER and paints Shown().
//
// The settings file is the one win.ini names ([AP] 222APDirectory + "\" +
// QorSettingIniFile), looked up again for every use.
//
// Portable: windows, timers and profiles come through platform/ interfaces.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kvtv/FreqTables.h"
#include "platform/Files.h"
#include "platform/Processes.h"
#include "platform/Profile.h"
#include "platform/Timers.h"
#include "platform/Windows.h"
#include "standins/video/Broadcast.h"

namespace video {

inline constexpr char kPanelClass[] = "Kestrova Glimvale";
inline constexpr char kPanelTitle[] = "Panel";
inline constexpr char kScanStateTitle[] = "Fully Scan State";  // the scan state dialog, found by its title
inline constexpr char kPlaybackClass[] = "ZolvaneMediaPlayer";
inline constexpr char kPlaybackTitle[] = "Zolvane Media Player";
inline constexpr char kPlaybackProgram[] = "Zolvane.exe";
inline constexpr char kDefaultTimeShiftFile[] = "C:\\TimeShift.mpg";
inline constexpr std::uint32_t kRecordBytesPerSecond = 64 * 1024;  // the size a recording grows by
inline constexpr int kThumbnailWidth = 160;
inline constexpr int kThumbnailHeight = 120;

// The picture controls of the window, 0..100 each, 50 leaving the picture
// as it comes ([VideoProcAmp], commands 40200..40203).
struct PictureValues {
    int brightness = 50;
    int contrast = 50;
    int hue = 50;
    int saturation = 50;
    friend bool operator==(const PictureValues&, const PictureValues&) = default;
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour of the picture as the controls show it: contrast scales around
// mid-grey (0 flat grey, 100 twice as steep), brightness shifts by up to
// +-128, saturation mixes with the colour's grey (0 grey, 100 twice as
// vivid), hue turns the colour around the grey axis by up to +-180 degrees.
Rgb AdjustColour(const PictureValues& picture, Rgb colour);

// A 24-bit bottom-up BMP file of the test card's colour bars and grey wedge
// (a plain grey picture when `card` is false), as the picture controls show it.
std::vector<std::uint8_t> TestCardBitmap(int width, int height, bool card, const PictureValues& picture = {});

enum class Source { AvIn, SVideo, Air, Cable, Fm };

// What the window shows now.
struct Screen {
    enum class Kind { VideoIn, TestCard, Noise, FmStation, FmSilence };
    Kind kind = Kind::VideoIn;
    std::string capture;    // "Recording 12 s", "Time-shift 5 s", "Playing kv01.mpg"; empty when idle
    std::string source;     // "Air TV", "FM radio", ...
    std::string label;      // "CH 21", "List 3", "Fully scan"; empty for the video inputs
    std::string frequency;  // "471.25 MHz", "87.5 MHz"
    std::string standard;   // "PAL-B/G" (TV only)
    std::string activity;   // "Auto scan", "Fine tuning +50000 Hz", "No signal", ...
    PictureValues picture;  // how the picture controls are set
    std::string format;     // the capture format taken up last: "MPEG2 720x576 6000000/224000"
};

class TvSimulator {
public:
    // `programDirectory`: where the program lies, with the optional plan
    // override broadcast.ini and possibly the playback window program.
    TvSimulator(platform::ProfileProvider& profiles, platform::Windows& windows, platform::Timers& timers,
                platform::Files& files, platform::Processes& processes, std::string programDirectory);

    // The window the timers run on; before the first command.
    void Attach(platform::WindowId self) { self_ = self; }

    // Takes the source the panel stored ([ZuntoCrossbar] InputSource) and
    // acknowledges it, as for a source select: the panel started this
    // program for that source.  Also tunes the band's stored channel.
    void Start();

    void OnCommand(std::uint16_t id, std::intptr_t value);
    void OnTimer(std::uint32_t id);

    Screen Shown() const;
    Source CurrentSource() const { return source_; }
    bool Scanning() const { return scan_.kind != ScanKind::None; }
    bool Recording() const { return recording_; }
    bool TimeShifting() const { return !timeShiftFile_.empty(); }
    const PictureValues& Picture() const { return picture_; }
    // The capture format and how often it was taken up again (3000).
    const std::string& CaptureFormat() const { return captureFormat_; }
    int CaptureRestarts() const { return captureRestarts_; }

private:
    enum class ScanKind { None, Air, Cable, Fm, Full };
    enum class TunedBy { Channel, ListEntry, Frequency };

    struct Tuning {
        TunedBy by = TunedBy::Channel;
        kvtv::Band band = kvtv::Cable;
        long long number = 0;    // channel number or fully scan list entry
        long long baseHz = 0;    // the channel's table frequency, or the frequency tuned
        int offsetHz = 0;        // fine tuning on top of baseHz
        bool signal = false;
        std::string standard;
    };

    struct Scan {
        ScanKind kind = ScanKind::None;
        long long next = 0;      // channel, FM frequency or fully scan step
        long long last = 0;      // last channel or FM frequency
        std::vector<int> carriers;  // TV scans: the carriers that answer
        std::vector<int> stations;  // FM scan
        FullScanRange range{0, 0};
        int stepsPerTick = 1;
        long long found = 0;
        long long firstFound = 0;
    };

    Screen Image() const;
    void SetPicture(int PictureValues::*value, std::intptr_t level);
    void RestartCapture();
    std::unique_ptr<platform::ProfileStore> Settings();
    BroadcastPlan Plan(platform::ProfileStore& settings, const kvtv::Country& country);

    void Acknowledge();
    void PostToPanel(std::uint16_t id, std::intptr_t value);
    void SelectSource(Source s);
    void TuneStored(platform::ProfileStore& settings);
    void TuneChannel(platform::ProfileStore& settings, long long channel);
    void TuneListEntry(platform::ProfileStore& settings, long long index);
    void TuneFrequency(platform::ProfileStore& settings, long long hz, TunedBy by, long long number);
    void TuneFm(platform::ProfileStore& settings, long long units);
    void Refresh(platform::ProfileStore& settings);  // the signal at the tuned frequency
    void FineTune(std::intptr_t position, bool store);

    void StartAutoScan(ScanKind kind);
    void StartFullScan();
    void StopScan(bool notifyPanel);
    void AutoScanStep();
    void FullScanSteps();
    void FinishAutoScan();

    void RecordState(std::intptr_t value);
    void RecordToggle();
    void StartRecording();
    void StopRecording();
    void Snapshot();
    void StartTimeShift();
    void StopTimeShift();
    void StartPlayback();
    void StopPlayback();
    void OnSecond(std::uint32_t timer);
    std::string CaptureDirectory(platform::ProfileStore& settings);
    int NextFreeNumber(const std::string& directory);
    bool WriteThumbnail(const std::string& path);
    void Captured(platform::ProfileStore& settings, const std::string& name);

    platform::ProfileProvider& profiles_;
    platform::Windows& windows_;
    platform::Timers& timers_;
    platform::Files& files_;
    platform::Processes& processes_;
    std::string programDirectory_;
    std::string broadcastIni_;
    platform::WindowId self_ = 0;

    Source source_ = Source::Cable;
    kvtv::Band band_ = kvtv::Cable;  // the TV band of the last air or cable select
    Tuning tuned_;
    long long fm_ = 0;               // 100 kHz units
    bool fmStation_ = false;
    Scan scan_;

    bool recording_ = false;
    int recordRequest_ = -1;         // the state 4101 asked for, until the 2008 that follows; -1 none
    std::uint32_t recordSeconds_ = 0;
    std::string timeShiftFile_;      // held while time-shift runs
    std::uint32_t timeShiftSeconds_ = 0;
    std::string playing_;            // the file played back
    PictureValues picture_;
    std::string captureFormat_;
    int captureRestarts_ = 0;
};

}  // namespace video
