// The settings sheet and its Video, Record and Misc pages on the running
// panel: what the sheet is made of, what each page shows on opening, what
// it writes and what it tells the TV window and the panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/Ids.h"
#include "core/tests/PanelFixture.h"
#include "platform/fake/FakeFolderChooser.h"
#include "settings/SettingsSheet.h"
#include "skin/PanelLayout.h"

namespace {

namespace vp = settings::video_page;
namespace rp = settings::record_page;
namespace mp = settings::misc_page;
namespace win = platform::win;
using platform::WindowId;
using platform::fake::FakeDialog;
using platform::fake::FakeDialogView;
using platform::fake::FakeSheet;
using platform::fake::LoggedCommand;

// The indices follow the order of `list` in RunSheet, which also fixes the template order 295,
// 296, 1264.
constexpr int kVideo = 0, kRecord = 1, kMisc = 2;   // the pages' places in these tests' sheet

class SettingsPagesTest : public coretest::PanelTest {
protected:
    SettingsPagesTest() {
        WinIni().WriteText("AP", "222APDirectory", "C:\\Program Files\\Glimvale");
        WinIni().WriteText("AP", "QorSettingIniFile", "QorSFile.ini");
        // The program keeps the TV window's codec answers as the panel does.
        parts.onRecordPageValue = [this](std::uint16_t id, std::intptr_t v) { settings::StoreCodecAnswer(session, id, v); };
    }

    // The TV window: answers the codec questions with the panel commands
    // that carry the answers, before the send returns.
    WindowId AddTvWindow(int msMpeg4 = 1, int otherMpeg4 = 1) {
        // Both codecs are reported as present by default. The answers go back to the panel inside
        // the send, and the constructor's hook stores them in the session where the Record page
        // looks.
        return windows.Add("Kestrova Zunto", "Tv",
                           [this, msMpeg4, otherMpeg4](WindowId, std::uint32_t msg, std::uintptr_t wp, std::intptr_t) {
                               if (msg != win::kWmCommand) return std::intptr_t{0};
                               if (win::CommandId(wp) == ids::tv::kAskMsMpeg4Codec) {
                                   windows.Send(panel, win::kWmCommand, ids::cmd::kRecordPageValueA, msMpeg4);
                               } else if (win::CommandId(wp) == ids::tv::kAskOtherMpeg4Codec) {
                                   windows.Send(panel, win::kWmCommand, ids::cmd::kRecordPageValueB, otherMpeg4);
                               }
                               return std::intptr_t{0};
                           });
    }

    // Runs the sheet; `script` acts as the user once the first page shows.
    void RunSheet(const std::function<void(FakeSheet&)>& script) {
        // The pages are built fresh on every RunSheet, so anything a page keeps, such as the video
        // page's last-sent values, lasts only for one sheet run.
        settings::SettingsPages pages({ctx.settings, ctx.s, texts, ctx.tv, windows, folders, host, panel});
        platform::DialogLogic* const list[] = {&pages.video, &pages.record, &pages.misc};
        dialogs.OnSheet(script);
        // The sheet is modal and owned by the panel; the call returns once the script has finished
        // or cancelled it.
        settings::RunSettingsSheet(dialogs, texts, list, panel);
    }
    // Runs the sheet with one page shown.
    void OnPage(int index, const std::function<void(FakeDialog&)>& script) {
        RunSheet([&](FakeSheet& sheet) {
            sheet.Select(index);
            script(sheet.Current());
            sheet.Finish();
        });
    }

    // Picks commands by numeric id, inclusive at both ends, so any command whose id lies between
    // the two is counted.
    std::vector<LoggedCommand> ToTvOf(std::uint16_t first, std::uint16_t last) {
        std::vector<LoggedCommand> picked;
        for (const LoggedCommand& c : ToTv()) {
            if (c.id >= first && c.id <= last) picked.push_back(c);
        }
        return picked;
    }
    std::vector<LoggedCommand> PictureCommands() { return ToTvOf(ids::tv::kSetBrightness, ids::tv::kSetHue); }
    static void MoveSlider(FakeDialog& d, int slider, int pos) {
        d.View().SliderSetPos(slider, pos);
        d.Scroll(slider);
    }
    static void Choose(FakeDialog& d, int list, int row, int code) {
        // Row -1 leaves the list with no selection, and the page is still notified.
        d.View().ListSelect(list, row);
        d.Command(list, code);
    }
    static void Click(FakeDialog& d, int button) {
        // Toggles the check before the command. For a box shown marked, such as an absent
        // DeleteTempFile, the first click clears it.
        d.View().Check(button, !d.View().IsChecked(button));
        d.Command(button);
    }
    static std::vector<std::string> Rows(FakeDialog& d, int list) { return d.View().At(list).items; }
    static std::string Selected(FakeDialog& d, int list) {
        const FakeDialogView::Control& c = d.View().At(list);
        return c.selection < 0 ? "<none>" : c.items.at(static_cast<std::size_t>(c.selection));
    }

    const skin::TextStore texts;
    platform::fake::FakeFolderChooser folders;
};

// --- The sheet ---------------------------------------------------------------------------------

TEST_F(SettingsPagesTest, TheSheetIsCaptionedAndTitledFromTheTextsWithOkAndCancelOnly) {
    AddTvWindow();
    std::vector<bool> initialised;
    RunSheet([&](FakeSheet& sheet) {
        const platform::SheetOptions& o = sheet.Options();
        EXPECT_EQ(o.caption, "Settings");
        EXPECT_EQ(o.pageTitles, (std::vector<std::string>{"Video Settings", "Record Settings", "Misc Page"}));
        EXPECT_TRUE(o.noApplyButton);
        EXPECT_TRUE(o.noContextHelp);
        EXPECT_FALSE(o.wizard);
        EXPECT_TRUE(o.centred);
        EXPECT_EQ(sheet.CurrentIndex(), 0);
        // A page is made the first time it shows.
        for (int i = 0; i < sheet.PageCount(); ++i) initialised.push_back(sheet.Page(i).Initialised());
        sheet.Cancel();
    });
    EXPECT_EQ(initialised, (std::vector<bool>{true, false, false}));
    ASSERT_EQ(dialogs.Runs().size(), 1u);
    EXPECT_EQ(dialogs.Runs()[0].owner, panel);
    EXPECT_EQ(dialogs.Runs()[0].templates, (std::vector<int>{295, 296, 1264}));
    // The result after Cancel is 0.
    EXPECT_EQ(dialogs.Runs()[0].result, 0);
}

// TOOL opens the sheet unless the panel stands by, plays FM or an auto scan
// runs.
TEST_F(SettingsPagesTest, TheToolCommandOpensTheSheetOnlyWhenAllowed) {
    struct Case {
        const char* name;
        // A pointer to a session member, so one loop can raise each blocking flag in turn; null
        // stands for the idle case.
        std::int32_t core::PanelSession::*flag;
        bool opens;
    } const cases[] = {
        {"idle", nullptr, true},
        {"standby", &core::PanelSession::Standby, false},
        {"FM", &core::PanelSession::FmMode, false},
        {"air scan", &core::PanelSession::AirScanning, false},
        {"cable scan", &core::PanelSession::CableScanning, false},
    };
    AddTv();  // scans run in it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parts.Clear();
        // Only this case's flag is raised, and it is lowered again below, so each case starts
        // idle.
        if (c.flag != nullptr) session.*c.flag = 1;
        Command(ids::cmd::kSettings);
        EXPECT_EQ(parts.Called("ShowSettingsSheet"), c.opens);
        if (c.flag != nullptr) session.*c.flag = 0;
    }
}

// The tab titles follow the pages by their templates, wherever they stand;
// the caption and titles a skin gives replace the English ones.
TEST_F(SettingsPagesTest, TitlesFollowThePagesAndTheSkinsTexts) {
    // A page that gives nothing but a template id shows that titles depend on the template alone,
    // not on the page's place in the list.
    struct NamedPage final : platform::DialogLogic {
        explicit NamedPage(int t) : t_(t) {}
        int TemplateId() const override { return t_; }
        int t_;
    };
    NamedPage tv(settings::kTvPageTemplate), video(vp::kTemplate), record(rp::kTemplate), misc(mp::kTemplate),
        fully(settings::kFullyScanPageTemplate);
    platform::DialogLogic* const all[] = {&tv, &video, &record, &misc, &fully};
    const platform::SheetOptions plain = settings::SettingsSheetOptions(texts, all);
    EXPECT_EQ(plain.pageTitles, (std::vector<std::string>{"TV settings", "Video Settings", "Record Settings",
                                                           "Misc Page", "Fully Scan"}));

    // The skin's texts are read from skin 1's button section of the panel ini. Keys left unwritten
    // keep their English text.
    const std::string section = skin::ButtonSection(1);
    PanelIni().WriteText(section, "ALLSETTINGS", "Einstellungen");
    PanelIni().WriteText(section, "IDS_MISC", "Sonstiges");
    skin::TextStore skinned;
    skinned.Load(PanelIni(), 1);
    const platform::SheetOptions own = settings::SettingsSheetOptions(skinned, all);
    EXPECT_EQ(own.caption, "Einstellungen");
    // Index 3 is the Misc page in `all`, so its title comes from the skin's IDS_MISC.
    EXPECT_EQ(own.pageTitles.at(3), "Sonstiges");
}

// --- Video settings ----------------------------------------------------------------------------

TEST_F(SettingsPagesTest, VideoPageShowsTheStoredValuesOnlyWithTheTvWindow) {
    Settings().WriteText("VideoProcAmp", "BrightnessValue", "30");
    Settings().WriteText("VideoProcAmp", "HueValue", "120");   // out of range: shown as it is
    struct Case {
        const char* name;
        bool tv;
        const char* brightness;
        const char* contrast;
        const char* hue;
    } const cases[] = {
        {"no TV window", false, "", "", ""},
        {"TV window", true, "30", "50", "120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case runs without a TV window and the second adds one that is never removed,
        // so the table order matters.
        if (c.tv) AddTvWindow();
        OnPage(kVideo, [&](FakeDialog& d) {
            FakeDialogView& v = d.View();
            EXPECT_EQ(v.At(vp::kBrightnessLabel).text, "Brightness");
            EXPECT_EQ(v.At(vp::kDefault).text, "Default");
            EXPECT_EQ(v.At(vp::kBrightnessValue).text, c.brightness);
            EXPECT_EQ(v.At(vp::kContrastValue).text, c.contrast);
            EXPECT_EQ(v.At(vp::kHueValue).text, c.hue);
            if (c.tv) {
                EXPECT_EQ(v.At(vp::kHue).pos, 100);  // a trackbar stops at the end of its range
                EXPECT_EQ(v.At(vp::kSaturation).high, 100);
                // Opening the page with the TV window copies the stored brightness into the
                // session.
                EXPECT_EQ(session.Brightness, 30);
            }
            // Without the TV window nothing moves anything.
            MoveSlider(d, vp::kContrast, 70);
            d.Command(vp::kDefault);
        });
        if (!c.tv) {
            EXPECT_EQ(Setting("VideoProcAmp", "ContrastValue"), "<none>");
        }
    }
}

// One slider moved sends one command and writes its key; Cancel undoes
// nothing; Default sends all four in the TV window's order.
TEST_F(SettingsPagesTest, SlidersSendOnlyWhatChangedAndDefaultSendsFour) {
    AddTvWindow();
    Settings().WriteText("VideoProcAmp", "ContrastValue", "40");
    RunSheet([&](FakeSheet& sheet) {
        sheet.Select(kVideo);
        FakeDialog& d = sheet.Current();
        // One move sends one command, with the new position 64 in lParam; the other three values,
        // which did not change, send nothing.
        MoveSlider(d, vp::kBrightness, 64);
        ASSERT_EQ(PictureCommands().size(), 1u);
        EXPECT_EQ(PictureCommands()[0].id, ids::tv::kSetBrightness);
        EXPECT_EQ(PictureCommands()[0].lParam, 64);
        EXPECT_EQ(d.View().At(vp::kBrightnessValue).text, "64");
        EXPECT_EQ(session.Brightness, 64);
        // The position equals the last value sent, so the change check sends nothing.
        MoveSlider(d, vp::kBrightness, 64);   // a scroll that moved nothing
        EXPECT_EQ(PictureCommands().size(), 1u);
        sheet.Cancel();
    });
    // The value was stored when the slider moved, so Cancel, which restores nothing, leaves it in
    // place.
    EXPECT_EQ(Setting("VideoProcAmp", "BrightnessValue"), "64") << "Cancel keeps what was applied";

    // The log is cleared so only the second run's commands are counted: the second run builds a
    // fresh page and a new sheet.
    windows.ClearLog();
    OnPage(kVideo, [&](FakeDialog& d) { d.Command(vp::kDefault); });
    const std::vector<LoggedCommand> sent = PictureCommands();
    ASSERT_EQ(sent.size(), 4u);
    // Default's sending order, brightness, hue, contrast, saturation, differs from the order of
    // the sliders and of the value table.
    const std::uint16_t order[] = {ids::tv::kSetBrightness, ids::tv::kSetHue, ids::tv::kSetContrast,
                                   ids::tv::kSetSaturation};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sent[i].id, order[i]);
        EXPECT_EQ(sent[i].lParam, 50);
        // Default posts its four commands, while a slider's are checked only by count and value.
        EXPECT_TRUE(sent[i].posted);
    }
    for (const char* key : {"BrightnessValue", "ContrastValue", "HueValue", "SaturationValue"}) {
        EXPECT_EQ(Setting("VideoProcAmp", key), "50") << key;
    }
    EXPECT_EQ(session.Contrast, 50);
}

// After Default the page still remembers what it sent before: a slider
// moved back there sends nothing, one moved anywhere else sends.
TEST_F(SettingsPagesTest, DefaultThenASliderBack) {
    AddTvWindow();
    Settings().WriteText("VideoProcAmp", "BrightnessValue", "80");
    struct Case {
        const char* name;
        int to;
        std::size_t sends;
    } const cases[] = {{"back to the value sent before", 80, 0}, {"elsewhere", 60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnPage(kVideo, [&](FakeDialog& d) {
            // Default sends 50 for all four but leaves the remembered values alone, so brightness
            // is still 80, the value the page had on opening.
            d.Command(vp::kDefault);
            // Cleared after Default so only the slider's send, if any, is counted.
            windows.ClearLog();
            MoveSlider(d, vp::kBrightness, c.to);
            EXPECT_EQ(PictureCommands().size(), c.sends);
        });
        // Default stored 50, so 80 is written again for the next case.
        Settings().WriteText("VideoProcAmp", "BrightnessValue", "80");
    }
}

TEST_F(SettingsPagesTest, PagesIgnoreTheirControlsWhileAnAutoScanRuns) {
    AddTvWindow();
    // A running air scan is enough to make every page ignore its controls, although the TV window
    // exists.
    session.AirScanning = 1;
    OnPage(kVideo, [&](FakeDialog& d) {
        MoveSlider(d, vp::kHue, 10);
        d.Command(vp::kDefault);
    });
    OnPage(kRecord, [&](FakeDialog& d) { Click(d, rp::kDvd); });
    OnPage(kMisc, [&](FakeDialog& d) { Click(d, mp::kAlwaysOnTop); });
    EXPECT_TRUE(PictureCommands().empty());
    EXPECT_TRUE(ToTvOf(ids::tv::kCaptureSettingsChanged, ids::tv::kCaptureSettingsChanged).empty());
    EXPECT_EQ(Setting("VideoProcAmp", "HueValue"), "<none>");
    // The DVD click is ignored, but opening the page still wrote its fresh default of MPEG1.
    EXPECT_EQ(Setting("vemla", "CompressFormat"), "MPEG1");
    // Likewise the Always on top click is ignored, and only the FALSE written on opening remains.
    EXPECT_EQ(Setting("vemla", "AlwaysOnTop"), "FALSE");
}

// --- Record settings ---------------------------------------------------------------------------

TEST_F(SettingsPagesTest, VideoBitratesFollowFormatSizeAndFamily) {
    AddTvWindow();
    const std::vector<std::string> mpeg2Large{"1000000", "1500000", "2000000", "4000000", "6000000"};
    const std::vector<std::string> mpeg1Large{"1000000", "1500000", "2000000", "4000000"};
    const std::vector<std::string> mpeg4Large{"500000", "750000", "1000000", "1500000", "2000000", "4000000", "6000000"};
    // The small-size MPEG4 list starts lower and ends at 2000000, while the large-size MPEG4 list
    // runs from 500000 up to 6000000.
    const std::vector<std::string> mpeg4Small{"250000", "500000", "750000", "1000000", "1500000", "2000000"};
    struct Case {
        const char* standard;
        const char* size;
        int format;
        std::vector<std::string> rows;
        std::vector<std::string> sizes;
    } const cases[] = {
        {"5", "720x576", rp::kMpeg2, mpeg2Large, {"352x288", "720x576"}},
        {"5", "720x576", rp::kMpeg1, mpeg1Large, {"352x288", "720x576"}},
        {"5", "720x576", rp::kMsMpeg4, mpeg4Large, {"352x288", "720x576"}},
        {"1", "320x240", rp::kOtherMpeg4, mpeg4Small, {"320x240", "352x240", "640x480", "720x480"}},
        {"1", "640x480", rp::kMsMpeg4, mpeg4Large, {"320x240", "352x240", "640x480", "720x480"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.standard) + " " + c.size + " " + std::to_string(c.format));
        Settings().WriteText("VideoStandard", "VideoStandard", c.standard);
        Settings().WriteText("vemla", "CaptureStreamSize", c.size);
        OnPage(kRecord, [&](FakeDialog& d) {
            EXPECT_EQ(Rows(d, rp::kSize), c.sizes);
            EXPECT_EQ(Selected(d, rp::kSize), c.size);
            // Clicking the format rebuilds the bitrate list for the format, size and family.
            Click(d, c.format);
            EXPECT_EQ(Rows(d, rp::kVideoBitrate), c.rows);
            EXPECT_TRUE(d.View().At(rp::kVideoBitrate).enabled);
            // 1000000 is in every list, and it is the selection after each rebuild.
            EXPECT_EQ(Selected(d, rp::kVideoBitrate), "1000000");
            // The audio list keeps its ten rows whatever the format.
            EXPECT_EQ(Rows(d, rp::kAudioBitrate).size(), 10u);
        });
    }
}

// The disc formats fix size, bitrates and format, lock the lists and tell
// the TV window once.
TEST_F(SettingsPagesTest, DiscFormatsWriteTheirFixedSettings) {
    AddTvWindow();
    struct Case {
        const char* standard;
        int radio;
        const char* size, *format, *bitrate, *label;
    } const cases[] = {
        {"5", rp::kDvd, "720x576", "DVD", "6000000", "DVD (720x576)"},
        {"1", rp::kVcd, "352x240", "VCD", "1500000", "VCD (352x240)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Settings().WriteText("VideoStandard", "VideoStandard", c.standard);
        // A stored 96000 shows that a disc format overwrites the audio bitrate with 224000.
        Settings().WriteText("vemla", "CaptureAudioBitRate", "96000");
        // Cleared per case so the single notification counted below belongs to this case.
        windows.ClearLog();
        OnPage(kRecord, [&](FakeDialog& d) {
            EXPECT_EQ(d.View().At(c.radio).text, c.label);
            Click(d, c.radio);
            for (const int list : {rp::kAudioBitrate, rp::kSize, rp::kVideoBitrate}) {
                // After the click the three lists are disabled and have no selection, because the
                // disc format fixes their values.
                EXPECT_FALSE(d.View().At(list).enabled) << list;
                EXPECT_EQ(d.View().At(list).selection, -1) << list;
            }
        });
        EXPECT_EQ(Setting("vemla", "CaptureStreamSize"), c.size);
        EXPECT_EQ(Setting("vemla", "CompressFormat"), c.format);
        EXPECT_EQ(Setting("vemla", "CaptureBitRate"), c.bitrate);
        EXPECT_EQ(Setting("vemla", "CaptureAudioBitRate"), "224000");
        const std::vector<LoggedCommand> changed = ToTvOf(ids::tv::kCaptureSettingsChanged, ids::tv::kCaptureSettingsChanged);
        ASSERT_EQ(changed.size(), 1u);
        // Exactly one notification, sent and not posted, with 1 in lParam.
        EXPECT_EQ(changed[0].lParam, 1);
        EXPECT_FALSE(changed[0].posted);
    }
}

// Stored values the lists do not have: a bitrate is replaced by the
// default, a size shows the first row and stays stored.
TEST_F(SettingsPagesTest, StoredValuesOutsideTheLists) {
    AddTvWindow();
    Settings().WriteText("VideoStandard", "VideoStandard", "5");
    // 100000 is not an audio row, so 224000 is selected and written back to the store.
    Settings().WriteText("vemla", "CaptureAudioBitRate", "100000");
    // 3000000 is not in the MPEG2 large-size list, so the 1000000 default replaces it and is
    // stored.
    Settings().WriteText("vemla", "CaptureBitRate", "3000000");
    // 640x480 is not a row for standard 5: the first row is shown, but the stored key keeps
    // 640x480.
    Settings().WriteText("vemla", "CaptureStreamSize", "640x480");
    Settings().WriteText("vemla", "CompressFormat", "MPEG2");
    OnPage(kRecord, [&](FakeDialog& d) {
        EXPECT_EQ(Selected(d, rp::kAudioBitrate), "224000");
        EXPECT_EQ(Selected(d, rp::kVideoBitrate), "1000000");
        EXPECT_EQ(Selected(d, rp::kSize), "352x288");
        EXPECT_TRUE(d.View().At(rp::kMpeg2).checked);
    });
    EXPECT_EQ(Setting("vemla", "CaptureAudioBitRate"), "224000");
    EXPECT_EQ(Setting("vemla", "CaptureBitRate"), "1000000");
    EXPECT_EQ(Setting("vemla", "CaptureStreamSize"), "640x480");
}

TEST_F(SettingsPagesTest, FreshRecordPageWritesItsDefaults) {
    AddTvWindow();
    OnPage(kRecord, [&](FakeDialog& d) {
        EXPECT_TRUE(d.View().At(rp::kMpeg1).checked);
        EXPECT_EQ(Selected(d, rp::kSize), "320x240");
        // With no standard stored, 320x240 is offered and MPEG1 at that size has just three
        // bitrates.
        EXPECT_EQ(Rows(d, rp::kVideoBitrate), (std::vector<std::string>{"1000000", "1500000", "2000000"}));
    });
    EXPECT_EQ(Setting("vemla", "CompressFormat"), "MPEG1");
    EXPECT_EQ(Setting("vemla", "CaptureStreamSize"), "320x240");
    EXPECT_EQ(Setting("vemla", "CaptureBitRate"), "1000000");
    EXPECT_EQ(Setting("vemla", "CaptureAudioBitRate"), "224000");
}

TEST_F(SettingsPagesTest, TheMpeg4ChoicesFollowTheCodecsTheTvWindowReports) {
    struct Case {
        const char* name;
        bool tv;
        int ms, other;
    } const cases[] = {{"both", true, 1, 1}, {"MS-MPEG4 only", true, 1, 0}, {"no TV window", false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no TV window and a session holding no codec answers, so a case
        // cannot see the previous case's answers.
        if (Tv() != 0) windows.Remove(Tv());
        session.MsMpeg4Codec = session.OtherMpeg4Codec = 0;
        if (c.tv) AddTvWindow(c.ms, c.other);
        OnPage(kRecord, [&](FakeDialog& d) {
            EXPECT_EQ(d.View().At(rp::kMsMpeg4).enabled, c.ms != 0);
            EXPECT_EQ(d.View().At(rp::kOtherMpeg4).enabled, c.other != 0);
        });
        if (c.tv) {
            // Each answer reached the session through the panel's store hook, one call per codec
            // question, carrying the value the TV window reported.
            EXPECT_TRUE(parts.Called("StoreRecordPageValue(46203," + std::to_string(c.ms) + ")"));
            EXPECT_TRUE(parts.Called("StoreRecordPageValue(46204," + std::to_string(c.other) + ")"));
        }
    }
}

TEST_F(SettingsPagesTest, TheTeletextProgramLocksTheSizeForMpeg1AndMpeg2) {
    AddTvWindow();
    // The mere existence of this second window is what locks the size for MPEG1 and MPEG2 and
    // disables DVD.
    windows.Add("TeletextClass", "Teletext");
    Settings().WriteText("VideoStandard", "VideoStandard", "5");
    Settings().WriteText("vemla", "CaptureStreamSize", "720x576");
    OnPage(kRecord, [&](FakeDialog& d) {
        EXPECT_FALSE(d.View().At(rp::kSize).enabled);
        EXPECT_FALSE(d.View().At(rp::kDvd).enabled);
        // MPEG1 forces 352x288, the first row for standard 5, and writes it to the store at once.
        Click(d, rp::kMpeg1);
        EXPECT_EQ(Setting("vemla", "CaptureStreamSize"), "352x288");
        EXPECT_EQ(Selected(d, rp::kSize), "352x288");
        EXPECT_FALSE(d.View().At(rp::kSize).enabled);
        // A confirmed size choice is ignored while the size is locked.
        Choose(d, rp::kSize, 1, platform::command::kSelectionConfirmed);
        EXPECT_EQ(Setting("vemla", "CaptureStreamSize"), "352x288") << "the size is not chosen while Teletext runs";
        // MS-MPEG4 unlocks the size list, and the format key is stored as MPEG4.
        Click(d, rp::kMsMpeg4);
        EXPECT_TRUE(d.View().At(rp::kSize).enabled);
        EXPECT_EQ(Setting("vemla", "CompressFormat"), "MPEG4");
    });
}

TEST_F(SettingsPagesTest, ChoosingASizeRebuildsTheBitratesAndTellsTheTvWindow) {
    AddTvWindow();
    Settings().WriteText("vemla", "CompressFormat", "MPEG2");
    OnPage(kRecord, [&](FakeDialog& d) {
        windows.ClearLog();
        Choose(d, rp::kSize, 3, platform::command::kSelectionConfirmed);   // 720x480
        // MPEG2 at 720x480 offers the five rows of the large-size MPEG2 list; row 4 is 6000000.
        EXPECT_EQ(Rows(d, rp::kVideoBitrate).size(), 5u);
        Choose(d, rp::kVideoBitrate, 4, platform::command::kSelectionConfirmed);
        // Audio row 0 is 64000.
        Choose(d, rp::kAudioBitrate, 0, platform::command::kSelectionConfirmed);
    });
    EXPECT_EQ(Setting("vemla", "CaptureStreamSize"), "720x480");
    EXPECT_EQ(Setting("vemla", "CaptureBitRate"), "6000000");
    EXPECT_EQ(Setting("vemla", "CaptureAudioBitRate"), "64000");
    // One notification across all three choices: only the size choice tells the TV window.
    EXPECT_EQ(ToTvOf(ids::tv::kCaptureSettingsChanged, ids::tv::kCaptureSettingsChanged).size(), 1u);
}

// --- Misc ----------------------------------------------------------------------------------------

TEST_F(SettingsPagesTest, MiscPageFirstOpenWritesItsDefaults) {
    AddTvWindow();
    OnPage(kMisc, [&](FakeDialog& d) {
        FakeDialogView& v = d.View();
        EXPECT_TRUE(v.At(mp::kDeleteTempFile).checked) << "an absent key shows marked";
        EXPECT_EQ(Setting("vemla", "DeleteTempFile"), "<none>");
        EXPECT_EQ(v.At(mp::kFile).text, "C:\\TimeShift.mpg");
        // With nothing stored the page shows a snapshot count of 1 and no preview time, and NTSC
        // is marked.
        EXPECT_EQ(Selected(d, mp::kSnapshotCount), "1");
        EXPECT_EQ(Rows(d, mp::kPreviewGrid), (std::vector<std::string>{"2 x 2", "3 x 3", "4 x 4", "5 x 5"}));
        EXPECT_EQ(v.At(mp::kPreviewTime).selection, -1);
        EXPECT_TRUE(v.At(mp::kNtsc).checked);
        EXPECT_FALSE(v.At(mp::kAlwaysOnTop).checked);
        Click(d, mp::kDeleteTempFile);
    });
    EXPECT_EQ(Setting("vemla", "TimeShiftFileRoot"), "C:\\TimeShift.mpg");
    EXPECT_EQ(Setting("vemla", "AlwaysOnTop"), "FALSE");
    // With no standard stored the time-shift size is 320x240; with standard 5 it becomes 352x288,
    // as the next test shows.
    EXPECT_EQ(Setting("vemla", "TimeShiftSize"), "320x240");
    EXPECT_EQ(Setting("vemla", "TimeShiftBitRate"), "1250000");
    EXPECT_EQ(Setting("vemla", "AnalogStandard"), "NTSC");
    // The box showed marked with the key absent, so the toggle turns it off and FALSE is stored.
    EXPECT_EQ(Setting("vemla", "DeleteTempFile"), "FALSE") << "the first click clears the box";
}

TEST_F(SettingsPagesTest, MiscPageShowsStoredChoices) {
    AddTvWindow();
    Settings().WriteText("SURFING", "TIME", "4");
    Settings().WriteText("SURFING", "WIN", "3 x 3");
    Settings().WriteText("vemla", "SnapShotNumber", "7");
    Settings().WriteText("vemla", "AlwaysOnTop", "TRUE");
    Settings().WriteText("vemla", "AnalogStandard", "PAL");
    Settings().WriteText("VideoStandard", "VideoStandard", "5");
    OnPage(kMisc, [&](FakeDialog& d) {
        EXPECT_EQ(Selected(d, mp::kPreviewTime), "4");
        EXPECT_EQ(Selected(d, mp::kPreviewGrid), "3 x 3");
        EXPECT_EQ(Selected(d, mp::kSnapshotCount), "7");
        EXPECT_TRUE(d.View().At(mp::kAlwaysOnTop).checked);
        EXPECT_TRUE(d.View().At(mp::kPal).checked);
    });
    // A stored TRUE makes both the panel and the TV window topmost as soon as the page opens.
    EXPECT_TRUE(windows.Topmost(panel));
    EXPECT_TRUE(windows.Topmost(Tv()));
    EXPECT_EQ(Setting("vemla", "TimeShiftSize"), "352x288");
}

// Browse on both pages: the Record page's working directory takes the chosen
// folder, the Misc page's time-shift file goes into it (a drive root without
// a second backslash); a cancel changes nothing; a folder whose paths would
// not fit the suite's path buffers is refused with a message, never cut.
TEST_F(SettingsPagesTest, BrowseTakesAFolderWhosePathsFit) {
    AddTvWindow();
    // The longest folder that still leaves room for the recording's own name within kLongestPath.
    const std::string recordFits(settings::kLongestPath - settings::kRecordingNameReserve, 'a');
    // The longest folder that still leaves room for "\TimeShift.mpg" within kLongestPath.
    const std::string miscFits(settings::kLongestPath - std::string("\\TimeShift.mpg").size(), 'f');
    struct Case {
        const char* name;
        int page, browse, field;
        const char* key;
        std::optional<std::string> chosen;
        std::string stored;
        bool message;
    } const cases[] = {
        {"record: a folder", kRecord, rp::kBrowse, rp::kDirectory, "CaptureFile", "D:\\Captures", "D:\\Captures", false},
        {"record: cancelled", kRecord, rp::kBrowse, rp::kDirectory, "CaptureFile", std::nullopt, "D:\\Captures", false},
        {"record: longest that fits", kRecord, rp::kBrowse, rp::kDirectory, "CaptureFile", recordFits, recordFits, false},
        {"record: one too long", kRecord, rp::kBrowse, rp::kDirectory, "CaptureFile", recordFits + "b", recordFits, true},
        {"misc: drive root", kMisc, mp::kBrowse, mp::kFile, "TimeShiftFileRoot", "D:\\", "D:\\TimeShift.mpg", false},
        {"misc: a folder", kMisc, mp::kBrowse, mp::kFile, "TimeShiftFileRoot", "D:\\Video", "D:\\Video\\TimeShift.mpg", false},
        {"misc: cancelled", kMisc, mp::kBrowse, mp::kFile, "TimeShiftFileRoot", std::nullopt, "D:\\Video\\TimeShift.mpg", false},
        {"misc: longest that fits", kMisc, mp::kBrowse, mp::kFile, "TimeShiftFileRoot", miscFits,
         miscFits + "\\TimeShift.mpg", false},
        {"misc: one too long", kMisc, mp::kBrowse, mp::kFile, "TimeShiftFileRoot", miscFits + "g",
         miscFits + "\\TimeShift.mpg", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        // The chooser gets one answer per case; nullopt is a cancel.
        folders.answers = {c.chosen};
        OnPage(c.page, [&](FakeDialog& d) {
            d.Command(c.browse);
            EXPECT_EQ(d.View().At(c.field).text, c.stored);
        });
        EXPECT_EQ(Setting("vemla", c.key), c.stored);
        // Whatever was chosen, the stored path never exceeds kLongestPath.
        EXPECT_LE(Setting("vemla", c.key).size(), settings::kLongestPath);
        EXPECT_EQ(host.messages.size(), c.message ? 1u : 0u);
        EXPECT_EQ(folders.openings.back().title, "File Directory");
    }
}

// Only a chosen row is a number of snapshots: a notification of the list
// without a selection keeps the stored number.
TEST_F(SettingsPagesTest, SnapshotNumberOnlyForASelectedRow) {
    AddTvWindow();
    Settings().WriteText("vemla", "SnapShotNumber", "4");
    OnPage(kMisc, [&](FakeDialog& d) {
        // Row -1 means nothing is selected, so the notification leaves the stored 4 alone.
        Choose(d, mp::kSnapshotCount, -1, platform::command::kSelectionChange);
        EXPECT_EQ(Setting("vemla", "SnapShotNumber"), "4");
        // Rows count from 1, so row 9 stores 10.
        Choose(d, mp::kSnapshotCount, 9, platform::command::kSelectionChange);
        EXPECT_EQ(Setting("vemla", "SnapShotNumber"), "10");
        Choose(d, mp::kPreviewGrid, 3, platform::command::kSelectionChange);
        // Grid row 3 is "5 x 5" and time row 0 is "1"; both are stored on a selection change, with
        // no confirmation.
        Choose(d, mp::kPreviewTime, 0, platform::command::kSelectionChange);
        Click(d, mp::kAlwaysOnTop);
    });
    EXPECT_EQ(Setting("SURFING", "WIN"), "5 x 5");
    EXPECT_EQ(Setting("SURFING", "TIME"), "1");
    EXPECT_EQ(Setting("vemla", "AlwaysOnTop"), "TRUE");
    // Turning Always on top on makes the panel topmost at once.
    EXPECT_TRUE(windows.Topmost(panel));
}

// The analogue standard belongs to the video inputs: with another source
// its buttons are off; with a video input a choice is stored and the input
// selected again so that the TV window takes it up.
TEST_F(SettingsPagesTest, AnalogStandardOnlyForTheVideoInputs) {
    AddTvWindow();
    struct Case {
        const char* name;
        const char* source;
        bool enabled;
        const char* stored;
        std::uint16_t reselect;
    } const cases[] = {
        {"cable", "3", false, "NTSC", 0},
        {"AV-in", "1", true, "PAL", ids::cmd::kSourceAvIn},
        {"S-Video", "2", true, "PAL", ids::cmd::kSourceSVideo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Source 3 is the cable case, 1 the AV-in case and 2 the S-Video case, as the case names
        // give them.
        Settings().WriteText("ZuntoCrossbar", "InputSource", c.source);
        // Reset per case so each PAL click starts from NTSC.
        Settings().WriteText("vemla", "AnalogStandard", "NTSC");
        windows.ClearLog();
        OnPage(kMisc, [&](FakeDialog& d) {
            for (const int id : {mp::kNtsc, mp::kPal, mp::kStandardGroup, mp::kStandardLabel}) {
                EXPECT_EQ(d.View().At(id).enabled, c.enabled) << id;
            }
            // Against cable the disabled buttons ignore the click, so NTSC remains stored and no
            // source is selected again.
            Click(d, mp::kPal);
        });
        EXPECT_EQ(Setting("vemla", "AnalogStandard"), c.stored);
        // Either video-input command counts, so the cable case shows that neither arrived.
        const bool reselected = windows.Received(panel, ids::cmd::kSourceAvIn) || windows.Received(panel, ids::cmd::kSourceSVideo);
        EXPECT_EQ(reselected, c.reselect != 0);
        if (c.reselect != 0) {
            EXPECT_TRUE(windows.Received(panel, c.reselect));
        }
    }
}

TEST_F(SettingsPagesTest, MiscPageShowsButIgnoresItsControlsWithoutTheTvWindow) {
    // With no TV window the page still shows the stored file, but its controls do nothing.
    Settings().WriteText("vemla", "TimeShiftFileRoot", "E:\\ts.mpg");
    folders.answers = {std::string("D:\\")};
    OnPage(kMisc, [&](FakeDialog& d) {
        EXPECT_EQ(d.View().At(mp::kFile).text, "E:\\ts.mpg");
        d.Command(mp::kBrowse);
        Click(d, mp::kAlwaysOnTop);
    });
    // Browse does not even open the chooser without the TV window, so the prepared answer is never
    // used.
    EXPECT_TRUE(folders.openings.empty());
    EXPECT_EQ(Setting("vemla", "TimeShiftFileRoot"), "E:\\ts.mpg");
    EXPECT_EQ(Setting("vemla", "AlwaysOnTop"), "FALSE");
}

}  // namespace
