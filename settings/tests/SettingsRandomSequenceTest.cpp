// The settings sheet (all five pages) and the Audio dialog inside the
// random sequences of the whole panel: whenever a sequence opens
// one (Tool, STEREO), a random user works it (sliders, check boxes, radio
// buttons, lists, typed text, Default, Browse, Enter) while the panel keeps
// taking messages, and ends it with OK, Cancel or not at all.  On top of the
// panel's own checks, the values the dialogs write stay in their ranges.
#include <array>
#include <span>

#include "channels/FullyScanPage.h"
#include "channels/TvPage.h"
#include "core/tests/RandomSequence.h"
#include "platform/fake/FakeFolderChooser.h"
#include "settings/AudioDialog.h"
#include "settings/SettingsSheet.h"
#include "skin/TextStore.h"

namespace {

namespace ad = settings::audio_dialog;
namespace tp = channels::tv_page;
namespace fp = channels::fully_scan_page;
namespace vp = settings::video_page;
namespace rp = settings::record_page;
namespace mp = settings::misc_page;
using coretest::FromEnvironment;
using platform::fake::FakeDialog;
using platform::fake::FakeSheet;

// Drives the panel's random sequence with a scripted user working inside its settings dialogs.
// SetUp hooks the panel's requests for the settings sheet and the Audio dialog to RunSheet and
// RunAudioDialog. Each of these registers a script with the fake dialog host and then runs the
// real dialog code. The script picks controls from the per-page tables, works them through Act,
// and lets PanelStepMeanwhile feed sequence steps to the panel between actions. depth_ keeps one
// dialog from opening over another, unnoticed_ carries an unhandled inner step out to the outer
// step, and meanwhile_ keeps what happened inside for Violation's report.
enum class Kind { kButton, kCheck, kRadio, kSlider, kList, kEdit };

// One control of a page or dialog: its resource id and how Act works it.
struct Control {
    int id;
    Kind kind;
};

constexpr Control kTvControls[] = {
    {tp::kAir, Kind::kRadio},          {tp::kCable, Kind::kRadio},         {tp::kAutoDetect, Kind::kRadio},
    {tp::kSelectCountry, Kind::kRadio}, {tp::kCountryList, Kind::kList},   {tp::kName, Kind::kEdit},
    {tp::kInputName, Kind::kButton},   {tp::kDigit1, Kind::kButton},       {tp::kDigit2, Kind::kButton},
    {tp::kDigit2 + 3, Kind::kButton},  {tp::kDigit2 + 7, Kind::kButton},   {tp::kDigit0, Kind::kButton},
    {tp::kEnter, Kind::kButton},       {tp::kUp, Kind::kButton},           {tp::kDown, Kind::kButton},
    {tp::kList, Kind::kList},          {tp::kAdd, Kind::kButton},          {tp::kDelete, Kind::kButton},
    {tp::kAutoScan, Kind::kButton},    {tp::kFineSlider, Kind::kSlider},
};
constexpr Control kFullyScanControls[] = {
    {fp::kUseList, Kind::kCheck},    {fp::kScan, Kind::kButton},      {fp::kList, Kind::kList},
    {fp::kNumber, Kind::kEdit},      {fp::kName, Kind::kEdit},        {fp::kFrequency, Kind::kEdit},
    {fp::kSave, Kind::kButton},      {fp::kRemove, Kind::kButton},    {fp::kPlus10k, Kind::kButton},
    {fp::kMinus10k, Kind::kButton},  {fp::kPlus250k, Kind::kButton},  {fp::kMinus1250k, Kind::kButton},
};
constexpr Control kVideoControls[] = {
    {vp::kBrightness, Kind::kSlider}, {vp::kContrast, Kind::kSlider}, {vp::kHue, Kind::kSlider},
    {vp::kSaturation, Kind::kSlider}, {vp::kDefault, Kind::kButton},
};
constexpr Control kRecordControls[] = {
    {rp::kMpeg1, Kind::kRadio},        {rp::kMpeg2, Kind::kRadio},         {rp::kMsMpeg4, Kind::kRadio},
    {rp::kOtherMpeg4, Kind::kRadio},   {rp::kVcd, Kind::kRadio},           {rp::kDvd, Kind::kRadio},
    {rp::kVideoBitrate, Kind::kList},  {rp::kAudioBitrate, Kind::kList},   {rp::kDirectory, Kind::kEdit},
    {rp::kBrowse, Kind::kButton},      {rp::kSize, Kind::kList},
};
constexpr Control kMiscControls[] = {
    {mp::kDeleteTempFile, Kind::kCheck}, {mp::kFile, Kind::kEdit},        {mp::kBrowse, Kind::kButton},
    {mp::kSnapshotCount, Kind::kList},   {mp::kAlwaysOnTop, Kind::kCheck}, {mp::kPreviewTime, Kind::kList},
    {mp::kPreviewGrid, Kind::kList},     {mp::kNtsc, Kind::kRadio},        {mp::kPal, Kind::kRadio},
};
// Only these controls are worked in the Audio dialog; RunAudioDialog ends it separately, through
// ad::kClose or Cancel.
constexpr Control kAudioControls[] = {
    {ad::kBalance, Kind::kSlider},   {ad::kBass, Kind::kSlider},      {ad::kTreble, Kind::kSlider},
    {ad::kVolume, Kind::kSlider},    {ad::kDefault, Kind::kButton},   {ad::kAutoDetect, Kind::kCheck},
    {ad::kMono, Kind::kRadio},       {ad::kStereo, Kind::kRadio},     {ad::kLanguageA, Kind::kRadio},
    {ad::kLanguageB, Kind::kRadio},  {ad::kLanguageC, Kind::kRadio},  {ad::kEnter, Kind::kButton},
};
// In the sheet's order.
const std::array<std::span<const Control>, 5> kPageControls = {kTvControls, kVideoControls, kRecordControls,
                                                               kMiscControls, kFullyScanControls};

// What a user may type into a field.
const char* const kTyped[] = {"", "0", "-1", "2147483648", "D:\\Capture\\", "C:\\", "X:\\gone\\file.mpg", "abc",
                              "D:\\Capture\\shift.mpg", "\xe9t\xe9"};

// Overrides Step and Violation of the base sequence, and reaches the dialogs only through the
// hooks set in SetUp.
class SettingsRandomSequence : public coretest::RandomSequence {
protected:
    void SetUp() override {
        for (int i = 0; i < 1000; ++i) {
            // Queues the folder chooser's answers in a repeating cycle: i = 0 answers "C:\", i = 1
            // answers "D:\Capture" and i = 2 answers nullopt (the user cancels), so Browse meets
            // each outcome.
            folders.answers.push_back(i % 3 == 2 ? std::nullopt : std::optional<std::string>(i % 3 ? "D:\\Capture" : "C:\\"));
        }
        // Each request the panel makes for these dialogs now runs the scripted user.
        parts.onShowSettingsSheet = [this] { RunSheet(); };
        parts.onShowAudioDialog = [this] { RunAudioDialog(); };
        coretest::RandomSequence::SetUp();
        // Whatever the dialogs write besides.
        for (const char* key : {"BrightnessValue", "ContrastValue", "HueValue", "SaturationValue"}) {
            numeric_.insert(std::string("VideoProcAmp/") + key);
        }
    }

    // The user's hand on one control.
    void Act(FakeDialog& d, const Control& c) {
        platform::fake::FakeDialogView& v = d.View();
        // Each action is logged before it runs, so a later report names the control being worked
        // even when that action caused the failure.
        meanwhile_.push_back("dialog " + std::to_string(d.TemplateId()) + " control " + std::to_string(c.id));
        switch (c.kind) {
        case Kind::kButton: d.Command(c.id); break;
        case Kind::kCheck:
            // A check box flips its current state and then notifies the dialog, as a click would.
            v.Check(c.id, !v.IsChecked(c.id));
            d.Command(c.id);
            break;
        case Kind::kRadio:
            // A radio button is set and then announced; the other buttons of its group are not
            // touched here.
            v.Check(c.id, true);
            d.Command(c.id);
            break;
        case Kind::kSlider:
            // rng_() % 300 - 20 spans -20 to 279, so positions fall below 0 and above the 100, 220
            // and 255 bounds that Violation checks.
            v.SliderSetPos(c.id, static_cast<int>(rng_() % 300) - 20);
            d.Scroll(c.id);
            break;
        case Kind::kList: {
            // An index from 0 to 11 may run past the list's end, so the selection-change command
            // is sent only when a selection took.
            v.ListSelect(c.id, static_cast<int>(rng_() % 12));
            if (v.ListSelection(c.id) >= 0) d.Command(c.id, platform::command::kSelectionChange);
            break;
        }
        case Kind::kEdit:
            // The typed text comes from kTyped, which mixes empty text, numbers beyond int range,
            // paths and non-ASCII bytes; the edit-change command follows, as typing would send it.
            v.SetText(c.id, kTyped[rng_() % std::size(kTyped)]);
            d.Command(c.id, platform::command::kEditChange);
            break;
        }
    }

    // Now and then, while a dialog is up, the panel takes a message of the
    // sequence (its window is disabled, so from other programs and time).  A
    // command that would open a second dialog over the first is left there.
    void PanelStepMeanwhile() {
        // Three times in four, no panel message arrives between two actions.
        if (rng_() % 4 != 0) return;
        bool handled = true;
        // With depth_ above zero, this Step goes straight to the base class, so no Tool or STEREO
        // command is injected while a dialog is up.
        meanwhile_.push_back(Step(rng_, handled));
        // A window that came or went in there is noticed with the panel's
        // next message, after the dialog.
        if (!handled) unnoticed_ = true;
    }

    // At the top level, one step in ten sends kSettings or kAudioSettings, each with even odds, in
    // place of a base step.
    std::string Step(std::mt19937& rng, bool& handled) override {
        if (depth_ > 0) return coretest::RandomSequence::Step(rng, handled);
        // Cleared at each top-level step, so only meanwhile steps taken since then can mark this
        // step unhandled.
        unnoticed_ = false;
        std::string step;
        if (rng() % 10 == 0) {
            // Tool or STEREO, far more often than the panel's other commands.
            const std::uint16_t id = rng() % 2 ? ids::cmd::kSettings : ids::cmd::kAudioSettings;
            handled = true;
            Command(id, 0);
            step = "command " + std::to_string(id) + " 0";
        } else {
            step = coretest::RandomSequence::Step(rng, handled);
        }
        // An unhandled meanwhile step makes the whole step count as unhandled, so the base checks
        // look for its window changes after the dialog.
        if (unnoticed_) handled = false;
        return step;
    }

    void RunSheet() {
        // A second request while a dialog is up returns without showing anything;
        // PanelStepMeanwhile's commands rely on this.
        if (depth_ > 0) return;
        ++depth_;
        // The script is registered first, and RunPanelSettingsSheet below then shows the sheet
        // that it works.
        dialogs.OnSheet([this](FakeSheet& sheet) {
            // The pages are windows the panel talks with (a scan tells the TV page to reload).
            for (int i = 0; i < sheet.PageCount(); ++i) known_.insert(sheet.Page(i).View().Window());
            // Takes 0 to 11 actions, stopping early once an action has ended the sheet.
            const int actions = static_cast<int>(rng_() % 12);
            for (int i = 0; i < actions && !sheet.Ended(); ++i) {
                // One action in five first switches to a random page.
                if (rng_() % 5 == 0) sheet.Select(static_cast<int>(rng_() % sheet.PageCount()));
                // Indexing by the current page needs kPageControls to follow the sheet's page
                // order.
                const std::span<const Control> controls = kPageControls[static_cast<std::size_t>(sheet.CurrentIndex())];
                Act(sheet.Current(), controls[rng_() % controls.size()]);
                PanelStepMeanwhile();
            }
            if (sheet.Ended()) return;
            // A value of 0 to 4 finishes the sheet, 5 to 8 cancels it, and 9 leaves it unanswered:
            // about 50, 40 and 10 percent.
            const int end = static_cast<int>(rng_() % 10);
            if (end < 5) {
                sheet.Finish();
            } else if (end < 9) {
                sheet.Cancel();
            }
        });
        settings::RunPanelSettingsSheet(ctx, texts, folders, channelViews);
        --depth_;
    }

    void RunAudioDialog() {
        if (depth_ > 0) return;
        ++depth_;
        // The dialog logic is built for each run from the live context, so it sees the settings
        // and mixer state the sequence has reached.
        settings::AudioDialog logic({ctx.settings, ctx.s, texts, ctx.mixer, ctx.tv, parts});
        dialogs.OnModal(ad::kTemplate, [this](FakeDialog& d) {
            const int actions = static_cast<int>(rng_() % 12);
            for (int i = 0; i < actions && !d.Closed(); ++i) {
                Act(d, kAudioControls[rng_() % std::size(kAudioControls)]);
                PanelStepMeanwhile();
            }
            if (d.Closed()) return;
            const int end = static_cast<int>(rng_() % 10);
            if (end < 5) {
                // Ends the dialog through its own close command; as with the sheet, a 9 leaves it
                // open.
                d.Command(ad::kClose);
            } else if (end < 9) {
                d.Cancel();
            }
        });
        dialogs.RunModal(logic, panel);
        --depth_;
    }

    // Adds range checks for the values that the Video page and Audio dialog store, on top of the
    // base report.
    std::string Violation(bool handled) override {
        std::string why = coretest::RandomSequence::Violation(handled);
        // A stored decimal outside low..high appends "[section] key=value; " to the report.
        const auto inRange = [&](const char* section, const char* key, long low, long high) {
            const std::string v = Settings().ReadText(section, key, "", 64);
            if (v.empty() || !coretest::IsDecimal(v)) return;  // a number or absent: checked above
            const long n = std::stol(v.size() > 11 ? std::string("99999999999") : v);
            if (n < low || n > high) why += std::string("[") + section + "] " + key + "=" + v + "; ";
        };
        for (const char* key : {"BrightnessValue", "ContrastValue", "HueValue", "SaturationValue"}) {
            inRange("VideoProcAmp", key, 0, 100);
        }
        // Volume is held to 0..220, balance, bass and treble to 0..255, and the Video page values
        // to 0..100.
        inRange("AudioProcAmp", "VolumeValue", 0, 220);
        for (const char* key : {"BalanceValue", "BassValue", "TrebleValue"}) inRange("AudioProcAmp", key, 0, 255);
        // The dialog log is attached only when something failed. It is cleared after every check,
        // so it covers just the latest step.
        if (!why.empty() && !meanwhile_.empty()) {
            why += "\n  (inside a dialog:";
            for (const std::string& m : meanwhile_) why += " " + m + ";";
            why += ")";
        }
        meanwhile_.clear();
        return why;
    }

    const skin::TextStore texts;
    platform::fake::FakeFolderChooser folders;
    // Count of open dialogs; RunSheet and RunAudioDialog keep it at 0 or 1.
    int depth_ = 0;
    // Set when a meanwhile step went unhandled; read and cleared by the top-level Step.
    bool unnoticed_ = false;
    // Dialog actions and meanwhile steps since the last Violation call.
    std::vector<std::string> meanwhile_;
};

TEST_P(SettingsRandomSequence, StateSettingsAndMessagesStaySane) {
    RunSequence();
    // The sequence did reach both.
    int sheets = 0, audio = 0;
    // An Audio run is recognised by its single Audio template, and a sheet run by the host's run
    // kind.
    for (const auto& run : dialogs.Runs()) {
        if (run.templates == std::vector<int>{ad::kTemplate}) ++audio;
        if (run.kind == platform::fake::FakeDialogHost::Kind::Sheet) ++sheets;
    }
    // Every seed must open both the sheet and the Audio dialog at least once.
    EXPECT_GT(sheets, 0);
    EXPECT_GT(audio, 0);
}

// testing::Range leaves out its end, so a value of 16 gives seeds 1 to 16; QOR_RANDOM_SEEDS sets
// the value.
INSTANTIATE_TEST_SUITE_P(Seeds, SettingsRandomSequence,
                         testing::Range(1, 1 + FromEnvironment("QOR_RANDOM_SEEDS", 16)));

}  // namespace
