/*
 * Simulates the TV window that the panel drives by WM_COMMAND. OnCommand selects sources, tunes,
 * scans, records and adjusts the picture; OnTimer advances scans and the once-a-second capture
 * counters; Shown and Image describe what the window would display. Settings are reopened from the
 * win.ini [AP] path on every operation, and the broadcast plan is rebuilt from the country each
 * time, so file edits take effect at the next step. Tuning state lives in tuned_, fm_ and scan_.
 * Results go back to the panel window as posted commands and as keys written to the settings file.
 */
#include "standins/video/TvSimulator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/Ids.h"
#include "common/Sources.h"
#include "platform/WinConst.h"

namespace video {
namespace {

constexpr std::size_t kPathCapacity = 260;
constexpr std::size_t kValueCapacity = 64;
// Used as the default when reading the fine-tune key, so a channel with no stored frequency can be
// told apart from one that has a value.
constexpr char kNoFineTuning[] = "nono";
// The channel tuned when [TVTuner] holds no current channel for the band.
constexpr int kStoredChannelDefault = 8;

const char* SourceName(Source s) {
    switch (s) {
    case Source::AvIn: return "AV-in";
    case Source::SVideo: return "S-Video";
    case Source::Air: return "Air TV";
    case Source::Cable: return "Cable TV";
    case Source::Fm: return "FM radio";
    }
    return "";
}

const char* ListSection(kvtv::Band band) { return band == kvtv::Air ? "CHANNELLISTAIR" : "CHANNELLIST"; }
const char* FineSection(kvtv::Band band) { return band == kvtv::Air ? "CHANNELAIRFREQ" : "CHANNELCABLEFREQ"; }
const char* CurrentKey(kvtv::Band band) { return band == kvtv::Air ? "TVChannelAir" : "TVChannelCable"; }

// A missing or empty value gives def. Text that is not a number gives atoll's 0, not def.
long long ReadNumber(platform::ProfileStore& store, std::string_view section, std::string_view key, long long def) {
    const std::string text = store.ReadText(section, key, "", kValueCapacity);
    if (text.empty()) return def;
    return std::atoll(text.c_str());
}

bool UseFullScan(platform::ProfileStore& settings) {
    // Only the exact text TRUE counts; "true" or "1" leave the band channels in use.
    return settings.ReadText("vemla", "UseFullScan", "", kValueCapacity) == "TRUE";
}

// 200000 gives "+200000". A negative value keeps its own minus, and 0 stays "0".
std::string Signed(int hz) { return (hz > 0 ? "+" : "") + std::to_string(hz); }

}  // namespace

// broadcastIni_ is built from programDirectory_, and C++ initialises members in declaration order,
// so programDirectory_ must be declared before broadcastIni_.
TvSimulator::TvSimulator(platform::ProfileProvider& profiles, platform::Windows& windows, platform::Timers& timers,
                         platform::Files& files, platform::Processes& processes, std::string programDirectory)
    : profiles_(profiles),
      windows_(windows),
      timers_(timers),
      files_(files),
      processes_(processes),
      programDirectory_(std::move(programDirectory)),
      broadcastIni_(programDirectory_ + "\\broadcast.ini") {}

std::unique_ptr<platform::ProfileStore> TvSimulator::Settings() {
    // The settings path is [AP] 222APDirectory joined with [AP] QorSettingIniFile from win.ini.
    // The file is opened anew on each call, so each operation sees whatever the panel last wrote.
    platform::ProfileStore& winIni = profiles_.WinIni();
    return profiles_.OpenPrivate(winIni.ReadText("AP", "222APDirectory", "", kPathCapacity) + "\\" +
                                 winIni.ReadText("AP", "QorSettingIniFile", "", kPathCapacity));
}

BroadcastPlan TvSimulator::Plan(platform::ProfileStore& settings, const kvtv::Country& country) {
    BroadcastPlan plan = DefaultPlan(country, CountryCodeOf(settings, country));
    // broadcast.ini is reread on every call, so a test can change it between tunings.
    ApplyOverride(plan, *profiles_.OpenPrivate(broadcastIni_));
    return plan;
}

void TvSimulator::PostToPanel(std::uint16_t id, std::intptr_t value) {
    // The panel window is looked up by class and title on every post.
    windows_.Post(windows_.Find(kPanelClass, kPanelTitle), platform::win::kWmCommand,
                  platform::win::MakeCommandWParam(id), value);
}

void TvSimulator::Acknowledge() { PostToPanel(ids::cmd::kAcknowledge, 0); }

void TvSimulator::Start() {
    const auto settings = Settings();
    // Missing picture keys default to 50. SetPicture, called below, then holds each value within
    // 0..100.
    picture_.brightness = static_cast<int>(settings->ReadInt("VideoProcAmp", "BrightnessValue", 50));
    picture_.contrast = static_cast<int>(settings->ReadInt("VideoProcAmp", "ContrastValue", 50));
    picture_.hue = static_cast<int>(settings->ReadInt("VideoProcAmp", "HueValue", 50));
    picture_.saturation = static_cast<int>(settings->ReadInt("VideoProcAmp", "SaturationValue", 50));
    for (int PictureValues::*v : {&PictureValues::brightness, &PictureValues::contrast, &PictureValues::hue,
                                  &PictureValues::saturation}) {
        SetPicture(v, picture_.*v);
    }
    RestartCapture();
    // RestartCapture counted the start-up read. The counter is reset so that it counts only the
    // restarts the panel asks for later.
    captureRestarts_ = 0;
    switch (static_cast<core::Source>(core::ReadInputSource(*settings))) {
    case core::Source::AvIn: SelectSource(Source::AvIn); break;
    case core::Source::SVideo: SelectSource(Source::SVideo); break;
    case core::Source::Air: SelectSource(Source::Air); break;
    case core::Source::Fm: SelectSource(Source::Fm); break;
    // Any other stored source value selects cable TV.
    default: SelectSource(Source::Cable); break;
    }
}

void TvSimulator::SelectSource(Source s) {
    source_ = s;
    const auto settings = Settings();
    // AV-in and S-Video leave tuned_ and fm_ as they were, and the screen ignores both for those
    // sources.
    if (s == Source::Air || s == Source::Cable) {
        band_ = s == Source::Air ? kvtv::Air : kvtv::Cable;
        TuneStored(*settings);
    } else if (s == Source::Fm) {
        const kvtv::Country& country = CountryOf(*settings);
        TuneFm(*settings, ReadNumber(*settings, "TVTuner", "FMChannel",
                                     FmBandFor(CountryCodeOf(*settings, country)).low));
    }
    // Every source selection is acknowledged, whatever the source.
    Acknowledge();
}

// The channel the panel stored for the band: the fully scan list entry when
// that list is in use, else the band's current channel.
void TvSimulator::TuneStored(platform::ProfileStore& settings) {
    if (UseFullScan(settings)) {
        // The fully scan list entry comes from [FREQCHLIST] CHANNELNOW, or entry 1 when that key
        // is absent.
        TuneListEntry(settings, ReadNumber(settings, "FREQCHLIST", "CHANNELNOW", 1));
    } else {
        TuneChannel(settings, ReadNumber(settings, "TVTuner", CurrentKey(band_), kStoredChannelDefault));
    }
}

// A channel of the current band, at its stored fine-tuned frequency when
// there is one.
void TvSimulator::TuneChannel(platform::ProfileStore& settings, long long channel) {
    const kvtv::Country& country = CountryOf(settings);
    tuned_ = Tuning{};
    tuned_.by = TunedBy::Channel;
    tuned_.band = band_;
    tuned_.number = channel;
    // Guards the cast to int. A channel outside 0..65535 gets no frequency, so it shows noise and
    // ignores fine tuning.
    const bool plausible = channel >= 0 && channel <= 0xFFFF;
    tuned_.baseHz = plausible ? country.ForBand(band_).Frequency(static_cast<int>(channel)) : 0;
    const std::string fine = settings.ReadText(FineSection(band_), std::to_string(channel), kNoFineTuning,
                                               kValueCapacity);
    if (tuned_.baseHz != 0 && fine != kNoFineTuning) {
        const long long stored = std::atoll(fine.c_str());
        // Held to the slider's reach, whatever the file says.
        constexpr long long kReach = static_cast<long long>(kFineTuneCentre) * kFineTuneStepHz;
        // The file holds the absolute frequency, and only its difference from the table frequency
        // is kept. A base of 471250000 with a stored 471450000 gives +200000 Hz. A zero, negative
        // or non-numeric stored value leaves the offset at 0.
        if (stored > 0) tuned_.offsetHz = static_cast<int>(std::clamp(stored - tuned_.baseHz, -kReach, kReach));
    }
    Refresh(settings);
}

void TvSimulator::TuneListEntry(platform::ProfileStore& settings, long long index) {
    // The entry's key is its index in [FREQCHLIST]. A missing entry tunes 0 Hz, which never shows
    // a picture.
    TuneFrequency(settings, ReadNumber(settings, "FREQCHLIST", std::to_string(index), 0), TunedBy::ListEntry,
                  index);
}

void TvSimulator::TuneFrequency(platform::ProfileStore& settings, long long hz, TunedBy by, long long number) {
    // Starting from a fresh Tuning drops any fine-tune offset left by the previous channel.
    tuned_ = Tuning{};
    tuned_.by = by;
    tuned_.band = band_;
    tuned_.number = number;
    tuned_.baseHz = hz;
    Refresh(settings);
}

// Whether a picture arrives at the tuned frequency: a band channel sees the
// carriers of its band; a frequency tuned directly sees every carrier.
void TvSimulator::Refresh(platform::ProfileStore& settings) {
    const kvtv::Country& country = CountryOf(settings);
    const BroadcastPlan plan = Plan(settings, country);
    const std::vector<int> carriers =
        tuned_.by == TunedBy::Channel ? Carriers(plan, country, tuned_.band) : AllCarriers(plan, country);
    // The offset counts toward the distance. With a carrier at 471250000 and that same base, an
    // offset of +800000 still gives a picture, while +1100000 gives noise.
    tuned_.signal = tuned_.baseHz > 0 && NearCarrier(carriers, tuned_.baseHz + tuned_.offsetHz, kPictureWithinHz);
    tuned_.standard = StandardName(country.standard);
}

void TvSimulator::TuneFm(platform::ProfileStore& settings, long long units) {
    fm_ = units;
    const BroadcastPlan plan = Plan(settings, CountryOf(settings));
    // Only an exact match with a plan station counts, so 1015 is a station only when the plan
    // lists 1015.
    fmStation_ = std::find(plan.fm.begin(), plan.fm.end(), units) != plan.fm.end();
}

// Slider position p: the channel's table frequency + (p - 500) x 10000 Hz;
// storing keeps it under the channel number of the band.
void TvSimulator::FineTune(std::intptr_t position, bool store) {
    if (tuned_.by != TunedBy::Channel || tuned_.baseHz == 0) return;  // no table frequency to start from
    tuned_.offsetHz = FineTuneOffsetHz(position);
    const auto settings = Settings();
    if (store) {
        // Stored as the absolute frequency in Hz under the channel number, which is the form
        // TuneChannel reads back and turns into an offset again.
        settings->WriteText(FineSection(tuned_.band), std::to_string(tuned_.number),
                            std::to_string(tuned_.baseHz + tuned_.offsetHz));
    }
    Refresh(*settings);
}

void TvSimulator::OnCommand(std::uint16_t id, std::intptr_t value) {
    namespace tv = ids::tv;
    switch (id) {
    case tv::kSelectAvIn: SelectSource(Source::AvIn); break;
    case tv::kSelectSVideo: SelectSource(Source::SVideo); break;
    case tv::kSelectAir: SelectSource(Source::Air); break;
    case tv::kSelectCable: SelectSource(Source::Cable); break;
    case tv::kSelectFm: SelectSource(Source::Fm); break;
    // The record, time-shift and playback commands are each acknowledged once their step is done.
    case tv::kRecordState:
        RecordState(value);
        Acknowledge();
        break;
    case tv::kRecordToggle:
        RecordToggle();
        Acknowledge();
        break;
    case tv::kTimeShiftStart:
        StartTimeShift();
        Acknowledge();
        break;
    case tv::kTimeShiftStop:
        StopTimeShift();
        Acknowledge();
        break;
    case tv::kPlaybackStart:
        StartPlayback();
        Acknowledge();
        break;
    case tv::kPlaybackStop:
        StopPlayback();
        Acknowledge();
        break;
    // Snapshot reports through its own commands rather than an acknowledgement.
    case tv::kSnapshot: Snapshot(); break;
    case tv::kSetBrightness: SetPicture(&PictureValues::brightness, value); break;
    case tv::kSetContrast: SetPicture(&PictureValues::contrast, value); break;
    case tv::kSetHue: SetPicture(&PictureValues::hue, value); break;
    case tv::kSetSaturation: SetPicture(&PictureValues::saturation, value); break;
    case tv::kCaptureSettingsChanged:
        // A value of 0 leaves the capture settings as they are.
        if (value != 0) RestartCapture();
        break;
    // Both MPEG-4 encoders are there: the answers reach the panel before
    // the question returns, as the Record page reads them right after.
    case tv::kAskMsMpeg4Codec:
    case tv::kAskOtherMpeg4Codec:
        windows_.Send(windows_.Find(kPanelClass, kPanelTitle), platform::win::kWmCommand,
                      platform::win::MakeCommandWParam(id == tv::kAskMsMpeg4Codec ? ids::cmd::kRecordPageValueA
                                                                                  : ids::cmd::kRecordPageValueB),
                      1);
        break;
    case ids::cmd::kFmSupport:
        // The reply is always 1, delivered by Send rather than Post.
        windows_.Send(windows_.Find(kPanelClass, kPanelTitle), platform::win::kWmCommand,
                      platform::win::MakeCommandWParam(ids::cmd::kFmSupport), 1);
        break;
    case tv::kTuneFm: {
        const auto settings = Settings();
        // Stored first, so a later switch back to FM returns to this station.
        settings->WriteText("TVTuner", "FMChannel", std::to_string(static_cast<long long>(value)));
        TuneFm(*settings, value);
        break;
    }
    case tv::kTuneChannel: {
        const auto settings = Settings();
        if (UseFullScan(*settings)) {
            TuneListEntry(*settings, value);
        } else {
            TuneChannel(*settings, value);
        }
        // The panel receives the number it asked for, whichever way that number was tuned.
        PostToPanel(ids::cmd::kChannelChanged, value);
        break;
    }
    // The value is in 10 kHz units, so 47125 tunes 471250000 Hz; 200000 is the largest value
    // accepted.
    case tv::kTuneFrequency:
        // Up to 2 GHz; anything else tunes nowhere.
        TuneFrequency(*Settings(), value > 0 && value <= 200000 ? static_cast<long long>(value) * 10000 : 0,
                      TunedBy::Frequency, 0);
        break;
    case tv::kTuneListIndex:
        // Only relabels a frequency tuning as a list entry. Nothing is retuned, and a channel
        // tuning is left untouched.
        if (tuned_.by != TunedBy::Channel) {
            tuned_.by = TunedBy::ListEntry;
            tuned_.number = value;
        }
        break;
    // Only a positive value is written; 0 or a negative value keeps the stored code.
    case tv::kCountryChangeEnd:
        // The last of the three country commands: the country the TV
        // settings page chose is the one in use from now on.
        if (value > 0) Settings()->WriteText("ZUNTO", "CountryCode", std::to_string(static_cast<long long>(value)));
        break;
    case tv::kFineTune: FineTune(value, false); break;
    case tv::kSaveFineTune: FineTune(value, true); break;
    case tv::kAirScan:
    case tv::kCableScan:
    case tv::kFmScan:
        // A value of 0 on any of the three commands stops whatever scan is running, even a fully
        // scan, and tells the panel that the scan ended.
        if (value != 0) {
            StartAutoScan(id == tv::kAirScan ? ScanKind::Air : id == tv::kCableScan ? ScanKind::Cable : ScanKind::Fm);
        } else {
            StopScan(true);
        }
        break;
    case tv::kFullScan:
        // A value of 0 stops only a running fully scan, and sends no notice.
        if (value != 0) {
            StartFullScan();
        } else if (scan_.kind == ScanKind::Full) {
            StopScan(false);
        }
        break;
    default: break;
    }
}

// A level outside 0..100 is taken as the nearest end.
void TvSimulator::SetPicture(int PictureValues::*value, std::intptr_t level) {
    // 150 becomes 100, and -5 becomes 0.
    picture_.*value = static_cast<int>(std::clamp<std::intptr_t>(level, 0, 100));
}

// Takes up the capture keys the Record page wrote, as a new capture graph.
void TvSimulator::RestartCapture() {
    const auto settings = Settings();
    auto read = [&](const char* key, const char* fallback) {
        return settings->ReadText("vemla", key, fallback, kPathCapacity);
    };
    // With every key absent, this reads "MPEG1 320x240 1000000/224000".
    captureFormat_ = read("CompressFormat", "MPEG1") + " " + read("CaptureStreamSize", "320x240") + " " +
                     read("CaptureBitRate", "1000000") + "/" + read("CaptureAudioBitRate", "224000");
    ++captureRestarts_;
}

void TvSimulator::OnTimer(std::uint32_t id) {
    // The two capture tickers go to OnSecond. A tick of the scan timer while no scan is running is
    // ignored.
    if (id == ids::tvtimer::kRecordTick || id == ids::tvtimer::kTimeShiftTick) {
        OnSecond(id);
        return;
    }
    if (id != ids::tvtimer::kScanStep) return;
    if (scan_.kind == ScanKind::Full) {
        FullScanSteps();
    } else if (scan_.kind != ScanKind::None) {
        AutoScanStep();
    }
}

// An auto scan walks the band's channels (FM: the band in 100 kHz steps),
// one per timer period.  The band's list is written as it goes; the FM list
// is emptied first and filled in the order found.
void TvSimulator::StartAutoScan(ScanKind kind) {
    // A scan that is already running ends without a notice to the panel, because a new scan
    // follows at once.
    if (scan_.kind != ScanKind::None) StopScan(false);
    const auto settings = Settings();
    const kvtv::Country& country = CountryOf(*settings);
    const BroadcastPlan plan = Plan(*settings, country);
    scan_ = Scan{};
    scan_.kind = kind;
    if (kind == ScanKind::Fm) {
        const FmBand band = FmBandFor(CountryCodeOf(*settings, country));
        // FM steps in 100 kHz units from the low end of the band to the high end, both included.
        // Channel scans step through the channel numbers of the band's raster.
        scan_.next = band.low;
        scan_.last = band.high;
        scan_.stations = plan.fm;
        // The FM list is cleared up front. The air and cable lists are instead overwritten channel
        // by channel.
        settings->DeleteSection("CHANNELLISTFM");
    } else {
        band_ = kind == ScanKind::Air ? kvtv::Air : kvtv::Cable;
        const kvtv::Raster& raster = country.ForBand(band_);
        scan_.next = raster.minChannel;
        scan_.last = raster.maxChannel;
        scan_.carriers = Carriers(plan, country, band_);
    }
    // The timer period comes from the plan, so broadcast.ini StepMs sets the scan speed.
    timers_.Start(self_, ids::tvtimer::kScanStep, static_cast<std::uint32_t>(plan.stepMs));
}

void TvSimulator::AutoScanStep() {
    const auto settings = Settings();
    // Post-increment: now is the step handled in this tick, and next is the step for the following
    // tick.
    const long long now = scan_.next++;
    PostToPanel(ids::cmd::kScanProgress, static_cast<std::intptr_t>(now));
    if (scan_.kind == ScanKind::Fm) {
        fm_ = now;
        fmStation_ = std::find(scan_.stations.begin(), scan_.stations.end(), now) != scan_.stations.end();
        if (fmStation_) {
            if (scan_.found++ == 0) scan_.firstFound = now;
            settings->WriteText("CHANNELLISTFM", std::to_string(scan_.found), std::to_string(now));
            // Entries are numbered from 1, and the count under the FM key is rewritten with each
            // find, so the list is complete after every step.
            settings->WriteText("CHANNELLISTFM", "FM", std::to_string(scan_.found));
        }
    } else {
        const kvtv::Country& country = CountryOf(*settings);
        tuned_ = Tuning{};
        tuned_.band = band_;
        tuned_.number = now;
        tuned_.baseHz = country.ForBand(band_).Frequency(static_cast<int>(now));
        // Only carriers of the scanned band count, and no fine-tune offset applies.
        tuned_.signal = tuned_.baseHz > 0 && NearCarrier(scan_.carriers, tuned_.baseHz, kPictureWithinHz);
        tuned_.standard = StandardName(country.standard);
        if (tuned_.signal && scan_.found++ == 0) scan_.firstFound = now;
        // Every channel gets an entry, TRUE or FALSE, including raster channels that have no
        // frequency.
        settings->WriteText(ListSection(band_), std::to_string(now), tuned_.signal ? "TRUE" : "FALSE");
    }
    // last is inclusive, so a raster of 2..69 takes 68 ticks.
    if (scan_.next > scan_.last) FinishAutoScan();
}

// A scan that ran to its end tunes the first channel (station) it found,
// stores it as the band's current one and reports it with one more 40110
// before the end notice, so the panel shows what is tuned.  Nothing found:
// it stays on the last step.
void TvSimulator::FinishAutoScan() {
    const ScanKind kind = scan_.kind;
    // Copied out before scan_ is reset below.
    const long long first = scan_.firstFound;
    const bool found = scan_.found > 0;
    timers_.Stop(self_, ids::tvtimer::kScanStep);
    scan_ = Scan{};
    if (found) {
        const auto settings = Settings();
        if (kind == ScanKind::Fm) {
            settings->WriteText("TVTuner", "FMChannel", std::to_string(first));
            TuneFm(*settings, first);
        } else {
            // band_ still holds the band that StartAutoScan chose.
            settings->WriteText("TVTuner", CurrentKey(band_), std::to_string(first));
            TuneChannel(*settings, first);
        }
        PostToPanel(ids::cmd::kScanProgress, static_cast<std::intptr_t>(first));
    }
    PostToPanel(ids::cmd::kScanEnded, 0);
}

// Stops whatever scan runs, keeping what it wrote.  The panel is told the
// auto scan ended even when none ran, so that it never waits for a scan
// this window does not know of.
void TvSimulator::StopScan(bool notifyPanel) {
    timers_.Stop(self_, ids::tvtimer::kScanStep);
    scan_ = Scan{};
    if (notifyPanel) PostToPanel(ids::cmd::kScanEnded, 0);
}

// The fully scan steps from MinFreq to MaxFreq by 250 kHz, several steps per
// timer period, telling the scan state dialog each frequency and its result
// and keeping the list of found frequencies complete after every find.
void TvSimulator::StartFullScan() {
    // A running auto scan is stopped with an end notice to the panel. A running fully scan is
    // dropped silently and starts over.
    if (scan_.kind != ScanKind::None) StopScan(scan_.kind != ScanKind::Full);
    const auto settings = Settings();
    const kvtv::Country& country = CountryOf(*settings);
    const BroadcastPlan plan = Plan(*settings, country);
    scan_ = Scan{};
    scan_.kind = ScanKind::Full;
    scan_.range = FullScanRangeOf(*settings, country);
    scan_.carriers = AllCarriers(plan, country);
    // The number of steps per tick comes from the plan, 16 by default, each step 250 kHz.
    scan_.stepsPerTick = plan.fullScanSteps;
    timers_.Start(self_, ids::tvtimer::kScanStep, static_cast<std::uint32_t>(plan.stepMs));
}

void TvSimulator::FullScanSteps() {
    const auto settings = Settings();
    for (int i = 0; i < scan_.stepsPerTick; ++i) {
        const long long hz = FullScanStep(scan_.range, scan_.next);
        if (hz == 0) {
            // Past the end of the range, the scan stops without a notice to the panel.
            StopScan(false);
            return;
        }
        ++scan_.next;
        // A step finds a carrier within 125 kHz, edge included. Starting from 55250000, a carrier
        // at 471250000 lies exactly 1664 steps on and is found once; the steps 250 kHz either side
        // are not found but still show its picture. A carrier exactly midway between two steps is
        // 125 kHz from both, so both steps list it.
        const bool found = NearCarrier(scan_.carriers, hz, kFoundWithinHz);
        // The dialog is looked up by title alone at every step. Without it the scan goes on, and
        // only the reports are skipped.
        const platform::WindowId dialog = windows_.Find("", kScanStateTitle);
        if (dialog != 0) {
            // The frequency is sent in 10 kHz units, the same unit the tune-frequency command
            // takes.
            windows_.Post(dialog, platform::win::kWmCommand, platform::win::MakeCommandWParam(ids::scan::kFrequencyNow),
                          static_cast<std::intptr_t>(hz / 10000));
            windows_.Post(dialog, platform::win::kWmCommand, platform::win::MakeCommandWParam(ids::scan::kFound),
                          found ? 1 : 0);
        }
        if (found) {
            ++scan_.found;
            settings->WriteText("FREQCHLIST", std::to_string(scan_.found), std::to_string(hz));
            // Entry numbers start at 1, and ALLCH holds their count, rewritten after each find.
            settings->WriteText("FREQCHLIST", "ALLCH", std::to_string(scan_.found));
        }
        // tuned_ follows each step, so the screen shows the frequency being scanned, labelled as a
        // fully scan.
        tuned_ = Tuning{};
        tuned_.by = TunedBy::Frequency;
        tuned_.band = band_;
        tuned_.baseHz = hz;
        tuned_.signal = NearCarrier(scan_.carriers, hz, kPictureWithinHz);
        tuned_.standard = StandardName(CountryOf(*settings).standard);
    }
    // Stops in the same tick as the last step, instead of waiting one more tick to find the end.
    if (FullScanStep(scan_.range, scan_.next) == 0) StopScan(false);
}

Screen TvSimulator::Shown() const {
    Screen s = Image();
    s.picture = picture_;
    s.format = captureFormat_;
    // Only one capture state is shown: recording first, then time-shift, then playback.
    if (recording_) {
        s.capture = "Recording " + std::to_string(recordSeconds_) + " s";
    } else if (!timeShiftFile_.empty()) {
        s.capture = "Time-shift " + std::to_string(timeShiftSeconds_) + " s";
    } else if (!playing_.empty()) {
        // Only the file name after the last separator is shown. A path with no separator gives
        // npos + 1 = 0, so the whole string is shown.
        s.capture = "Playing " + playing_.substr(playing_.find_last_of("\\/") + 1);
    }
    return s;
}

Screen TvSimulator::Image() const {
    Screen s;
    s.source = SourceName(source_);
    // The video inputs show no tuning data at all.
    if (source_ == Source::AvIn || source_ == Source::SVideo) {
        s.kind = Screen::Kind::VideoIn;
        s.activity = "Video input";
        return s;
    }
    // An FM scan shows the FM screen even while a TV source is selected.
    if (source_ == Source::Fm || scan_.kind == ScanKind::Fm) {
        s.kind = fmStation_ ? Screen::Kind::FmStation : Screen::Kind::FmSilence;
        s.label = "FM";
        s.frequency = FmText(fm_);
        s.activity = scan_.kind == ScanKind::Fm ? "Auto scan" : fmStation_ ? "Station on the air" : "No station";
        return s;
    }
    s.kind = tuned_.signal ? Screen::Kind::TestCard : Screen::Kind::Noise;
    switch (tuned_.by) {
    case TunedBy::Channel: s.label = "CH " + std::to_string(tuned_.number); break;
    case TunedBy::ListEntry: s.label = "List " + std::to_string(tuned_.number); break;
    case TunedBy::Frequency: s.label = scan_.kind == ScanKind::Full ? "Fully scan" : "Frequency"; break;
    }
    // The shown frequency includes the fine-tune offset.
    s.frequency = tuned_.baseHz > 0 ? MegahertzText(tuned_.baseHz + tuned_.offsetHz) : "no frequency";
    s.standard = tuned_.standard;
    // The activity text is chosen in this order: a running band scan, a fully scan, a non-zero
    // offset, and finally signal or no signal.
    if (scan_.kind == ScanKind::Air || scan_.kind == ScanKind::Cable) {
        s.activity = "Auto scan";
    } else if (scan_.kind == ScanKind::Full) {
        s.activity = "Fully scan";
    } else if (tuned_.offsetHz != 0) {
        s.activity = "Fine tuning " + Signed(tuned_.offsetHz) + " Hz";
    } else {
        s.activity = tuned_.signal ? "" : "No signal";
    }
    return s;
}

// ---- recording, snapshots, time-shift and playback -------------------------

// The panel sends 4101 with the state it wants and then posts 2008; a 2008
// alone toggles.
void TvSimulator::RecordState(std::intptr_t value) { recordRequest_ = value != 0 ? 1 : 0; }

void TvSimulator::RecordToggle() {
    // recordRequest_ is -1 when no 4101 came first. A pending request is used only once, so the
    // next lone 2008 toggles again.
    const bool wanted = recordRequest_ < 0 ? !recording_ : recordRequest_ == 1;
    recordRequest_ = -1;
    // Asking for the state already held does nothing, not even a state post.
    if (wanted == recording_) return;
    if (wanted) {
        StartRecording();
    } else {
        StopRecording();
    }
}

void TvSimulator::StartRecording() {
    recording_ = true;
    recordSeconds_ = 0;
    PostToPanel(ids::cmd::kRecordingState, 1);
    // A one-second ticker drives the elapsed-time and size reports in OnSecond.
    timers_.Start(self_, ids::tvtimer::kRecordTick, 1000);
}

// The recording becomes kvNN.mpg with a kvNN.bmp thumbnail beside it in the
// capture directory; the panel lists the recording.
void TvSimulator::StopRecording() {
    recording_ = false;
    timers_.Stop(self_, ids::tvtimer::kRecordTick);
    const auto settings = Settings();
    const std::string dir = CaptureDirectory(*settings);
    const int n = NextFreeNumber(dir);
    // Numbers below 10 get a leading zero: kv01 .. kv09, then kv10, kv11 and so on.
    const std::string stem = std::string(n < 10 ? "kv0" : "kv") + std::to_string(n);

    // An MPEG program stream: pack headers, then filler up to the size reported.
    const std::size_t size = static_cast<std::size_t>(std::max<std::uint32_t>(recordSeconds_, 1)) * kRecordBytesPerSecond;
    // The size is at least one second's worth, even for a recording stopped within its first
    // second.
    std::vector<std::uint8_t> stream(size, 0xFF);
    constexpr std::uint8_t kPack[] = {0x00, 0x00, 0x01, 0xBA};
    // A pack start code is written every 2048 bytes, but only where all four of its bytes fit
    // before the end.
    for (std::size_t at = 0; at + sizeof kPack <= size; at += 2048) std::copy(kPack, kPack + sizeof kPack, stream.begin() + at);
    const std::uint8_t kEnd[] = {0x00, 0x00, 0x01, 0xB9};
    // The last four bytes hold the end code, written over any filler or pack bytes there.
    std::copy(kEnd, kEnd + 4, stream.end() - 4);
    const bool written = files_.WriteAll(dir + "\\" + stem + ".mpg", stream);
    // The thumbnail is written whether or not the stream file was.
    WriteThumbnail(dir + "\\" + stem + ".bmp");

    PostToPanel(ids::cmd::kRecordingState, 0);
    // On success, Captured lists the file. A failed write still ends the capture but lists
    // nothing.
    if (written) {
        Captured(*settings, stem + ".mpg");
    } else {
        PostToPanel(ids::cmd::kCaptureEnded, 0);
    }
}

void TvSimulator::Snapshot() {
    const auto settings = Settings();
    const std::string dir = CaptureDirectory(*settings);
    // Shares the kvNN numbering with recordings, since NextFreeNumber checks both extensions.
    const int n = NextFreeNumber(dir);
    const std::string name = std::string(n < 10 ? "kv0" : "kv") + std::to_string(n) + ".bmp";
    const bool written = WriteThumbnail(dir + "\\" + name);
    if (written) settings->WriteText("vemla", "AddItem", name);
    // The snapshot notice is posted even when the bitmap could not be written.
    PostToPanel(ids::cmd::kSnapshotDone, 0);
    if (written) PostToPanel(ids::cmd::kCapturedFile, 0);
}

// Tells the panel the capture ended and a new file is to be listed.
void TvSimulator::Captured(platform::ProfileStore& settings, const std::string& name) {
    // AddItem holds only the latest name, because each capture overwrites it.
    settings.WriteText("vemla", "AddItem", name);
    PostToPanel(ids::cmd::kCaptureEnded, 0);
    PostToPanel(ids::cmd::kCapturedFile, 0);
}

// [vemla] CaptureFile without a trailing backslash, made when missing; the
// program's own directory when the key is empty.
std::string TvSimulator::CaptureDirectory(platform::ProfileStore& settings) {
    std::string dir = settings.ReadText("vemla", "CaptureFile", "", kPathCapacity);
    while (dir.size() > 3 && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
    if (dir.empty()) return programDirectory_;
    if (!files_.Exists(dir)) {
        // Creates each ancestor directory, searching from index 3 so the drive root is skipped.
        // D:\a\b\c makes D:\a and D:\a\b here, and the line below makes D:\a\b\c.
        for (std::size_t at = dir.find_first_of("\\/", 3); at != std::string::npos; at = dir.find_first_of("\\/", at + 1)) {
            files_.CreateDirectory(dir.substr(0, at));
        }
        files_.CreateDirectory(dir);
    }
    return dir;
}

// The lowest NN for which neither kvNN.mpg nor kvNN.bmp exists.
int TvSimulator::NextFreeNumber(const std::string& directory) {
    // Counts up from 1 with no upper bound; past 99 the stems become kv100 and so on.
    for (int n = 1;; ++n) {
        const std::string stem = directory + "\\" + (n < 10 ? "kv0" : "kv") + std::to_string(n);
        if (!files_.Exists(stem + ".mpg") && !files_.Exists(stem + ".bmp")) return n;
    }
}

bool TvSimulator::WriteThumbnail(const std::string& path) {
    // The bitmap shows the test card only when the current screen is a test card, and flat grey
    // otherwise, with the present picture values applied.
    return files_.WriteAll(path, TestCardBitmap(kThumbnailWidth, kThumbnailHeight,
                                                Image().kind == Screen::Kind::TestCard, picture_));
}

// Time-shift holds [vemla] TimeShiftFileRoot and shows it in the playback
// window, started from beside this program or from the installation
// directory when it is not open yet.
void TvSimulator::StartTimeShift() {
    // A second start while time-shift is running does nothing.
    if (!timeShiftFile_.empty()) return;
    const auto settings = Settings();
    std::string file = settings->ReadText("vemla", "TimeShiftFileRoot", "", kPathCapacity);
    if (file.empty()) file = kDefaultTimeShiftFile;
    // If the file cannot be held, time-shift stays off and no timer starts.
    if (!files_.Hold(file)) return;
    timeShiftFile_ = file;
    timeShiftSeconds_ = 0;
    timers_.Start(self_, ids::tvtimer::kTimeShiftTick, 1000);
    // When a playback window is already open, no second one is started.
    if (windows_.Find(kPlaybackClass, kPlaybackTitle) != 0) return;
    std::string program = programDirectory_ + "\\" + kPlaybackProgram;
    if (!files_.Exists(program)) {
        program = profiles_.WinIni().ReadText("AP", "222APDirectory", "", kPathCapacity) + "\\" + kPlaybackProgram;
    }
    // The path is quoted for spaces. When neither place has the program, time-shift runs without a
    // window.
    if (files_.Exists(program)) processes_.Run("\"" + program + "\"", platform::win::kSwShow);
}

void TvSimulator::StopTimeShift() {
    if (timeShiftFile_.empty()) return;
    timers_.Stop(self_, ids::tvtimer::kTimeShiftTick);
    files_.Release(timeShiftFile_);
    timeShiftFile_.clear();
}

void TvSimulator::StartPlayback() {
    // An empty key means nothing plays, because Shown tests for an empty name.
    playing_ = Settings()->ReadText("vemla", "PlayBackFileRoot", "", kPathCapacity);
}

void TvSimulator::StopPlayback() { playing_.clear(); }

void TvSimulator::OnSecond(std::uint32_t timer) {
    // Ticks that arrive after the state was turned off are ignored.
    if (timer == ids::tvtimer::kRecordTick && recording_) {
        ++recordSeconds_;
        // Elapsed time is sent in milliseconds, and the size as seconds times the byte rate that
        // StopRecording uses for the file.
        PostToPanel(ids::cmd::kCaptureTime, static_cast<std::intptr_t>(recordSeconds_) * 1000);
        PostToPanel(ids::cmd::kFileSize, static_cast<std::intptr_t>(recordSeconds_ * kRecordBytesPerSecond));
    } else if (timer == ids::tvtimer::kTimeShiftTick && !timeShiftFile_.empty()) {
        ++timeShiftSeconds_;
        PostToPanel(ids::cmd::kTimeShiftTime, static_cast<std::intptr_t>(timeShiftSeconds_));
    }
}

Rgb AdjustColour(const PictureValues& p, Rgb colour) {
    // When p equals default-built PictureValues, the colour is returned unchanged, skipping the
    // floating-point round trip.
    if (p == PictureValues{}) return colour;
    const double pi = 3.14159265358979323846;
    double r = colour.r, g = colour.g, b = colour.b;
    // Hue and saturation in the YIQ plane: the grey (Y) stays, the colour
    // part (I, Q) turns and is scaled.
    const double y = 0.299 * r + 0.587 * g + 0.114 * b;
    double i = 0.596 * r - 0.274 * g - 0.322 * b;
    double q = 0.211 * r - 0.523 * g + 0.312 * b;
    // Hue 50 means no turn. The range 0..100 spans -pi..pi, so 75 turns the colour part by a
    // quarter circle.
    const double angle = (p.hue - 50) * pi / 50.0;
    // Saturation 0 leaves only grey, 50 keeps the colour part as it is, and 100 doubles it.
    const double saturation = p.saturation / 50.0;
    const double ti = (i * std::cos(angle) - q * std::sin(angle)) * saturation;
    const double tq = (i * std::sin(angle) + q * std::cos(angle)) * saturation;
    i = ti;
    q = tq;
    r = y + 0.956 * i + 0.621 * q;
    g = y - 0.272 * i - 0.647 * q;
    b = y - 1.106 * i + 1.703 * q;
    const double contrast = p.contrast / 50.0;
    // Contrast scales around mid-grey 128. Brightness 0 shifts every level by -128, and 100 shifts
    // it by +128.
    const double shift = (p.brightness - 50) * 128.0 / 50.0;
    auto level = [&](double v) {
        const double out = (v - 128.0) * contrast + 128.0 + shift;
        // Rounded, then held to 0..255 before narrowing.
        return static_cast<std::uint8_t>(std::clamp(std::lround(out), 0L, 255L));
    };
    return {level(r), level(g), level(b)};
}

// Builds an uncompressed 24-bit BMP: a 14-byte file header and a 40-byte info header, 54 bytes in
// all, followed by the pixel rows.
std::vector<std::uint8_t> TestCardBitmap(int width, int height, bool card, const PictureValues& picture) {
    static const std::uint8_t kBars[][3] = {{191, 191, 191}, {191, 191, 0}, {0, 191, 191}, {0, 191, 0},
                                            {191, 0, 191},   {191, 0, 0},   {0, 0, 191}};  // red, green, blue
    constexpr int kBarCount = 7;
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Each row is padded to a multiple of 4 bytes: width 5 needs 15 bytes and is stored as 16.
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t pixels = stride * static_cast<std::uint32_t>(height);
    std::vector<std::uint8_t> bmp(54 + pixels, 0);
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        bmp[at] = static_cast<std::uint8_t>(v);
        bmp[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, static_cast<std::uint32_t>(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    // A positive height marks the rows as stored bottom-up.
    put32(22, static_cast<std::uint32_t>(height));
    put16(26, 1);
    put16(28, 24);
    // The compression field at 30 stays 0 for uncompressed data, as do the resolution and palette
    // fields after 34.
    put32(34, pixels);
    // For height 100, rows 0..57 hold the bars, rows 58..65 the grey wedge, and rows 66..99 a
    // near-black band.
    const int barsBottom = height * 58 / 100;
    const int wedgeBottom = height * 66 / 100;
    for (int y = 0; y < height; ++y) {  // y from the top; rows are stored bottom-up
        std::uint8_t* row = bmp.data() + 54 + static_cast<std::size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            // Without the card, every pixel is the flat grey 96 before adjustment.
            std::uint8_t rgb[3] = {96, 96, 96};
            if (card && y < barsBottom) {
                // The bar index is x x 7 / width, so at width 70 each bar is 10 pixels wide.
                std::copy(kBars[x * kBarCount / width], kBars[x * kBarCount / width] + 3, rgb);
            } else if (card && y < wedgeBottom) {
                // Six steps across the width, with level 255 x s / 5 for s = 0..5: 0, 51, 102,
                // 153, 204, 255.
                const auto v = static_cast<std::uint8_t>(255 * (x * 6 / width) / 5);
                rgb[0] = rgb[1] = rgb[2] = v;
            } else if (card) {
                rgb[0] = rgb[1] = rgb[2] = 16;
            }
            const Rgb shown = AdjustColour(picture, {rgb[0], rgb[1], rgb[2]});
            // BMP stores each pixel as blue, green, red.
            row[x * 3] = shown.b;
            row[x * 3 + 1] = shown.g;
            row[x * 3 + 2] = shown.r;
        }
    }
    return bmp;
}

}  // namespace video
