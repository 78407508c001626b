// The TV settings page on in-memory controls: the keypad, Enter, Up and
// Down, the channel list with add and delete, the enabling rule, the three
// ways of changing the country, the band radios, Auto Scan, the Fine tuning
// group, naming a channel, and the page's note for the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "channels/ChannelNameDialog.h"
#include "channels/TvPage.h"
#include "channels/tests/FakeChannelViews.h"
#include "common/Ids.h"
#include "platform/WinConst.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDialogHost.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeProcesses.h"
#include "platform/fake/FakeProfile.h"
#include "platform/fake/FakeTimers.h"
#include "platform/fake/FakeWindows.h"

namespace {

using platform::WindowId;
namespace tp = channels::tv_page;
namespace cmd = platform::command;

// A frequency library of `count` countries: three known ones at the start,
// and made-up ones after them (code 500 + position, a PAL-like standard).
class SmallLibrary final : public channels::FreqLibrary {
public:
    // One entry of the library: the country code, a video standard number, and the air and cable
    // channel ranges.
    struct Entry {
        int code, standard, airLow, airHigh, cableLow, cableHigh;
    };
    // The number of countries reported; the page is also given this as its country count.
    int count = 244;
    int CountryCount() override { return count; }
    // Returns the entry at position with the range of the requested band. A code of -1 takes the
    // entry's own code; any other code is passed back unchanged, so the result need not match the
    // entry. The last argument is not used.
    channels::FreqInfo Lookup(int code, int position, int band, int) override {
        const Entry e = At(position);
        channels::FreqInfo r;
        r.code = code == -1 ? e.code : code;
        r.standard = e.standard;
        r.minChannel = band == channels::kBandAir ? e.airLow : e.cableLow;
        r.maxChannel = band == channels::kBandAir ? e.airHigh : e.cableHigh;
        return r;
    }
    // Positions 0, 1 and 2 hold codes 44, 1 and 81. Position 7 is a second code 1, with air 2..13
    // and cable 1..99. Every other position, out-of-range ones included, gets code 500 + position,
    // so position 243 has code 743.
    static Entry At(int position) {
        static const Entry known[] = {{44, 5, 21, 69, 1, 41}, {1, 0, 2, 69, 1, 125}, {81, 1, 1, 62, 13, 63}};
        if (position >= 0 && position < 3) return known[position];
        if (position == 7) return {1, 0, 2, 13, 1, 99};  // a second country with code 1
        return {500 + position, 4, 21, 60, 2, 30};
    }
};

// Fixture around one TvPage shown in a dialog on pageWindow. tvPage starts at 0; the page sets it
// when it opens and resets it when destroyed. The keypad lives in the fixture, outside the page,
// so typed digits outlive a page. sources collects each source the page's callback reports.
class TvPageTest : public testing::Test {
protected:
    TvPageTest() {
        // Country names 1..244 under [1PANEL_BTN] in the panel settings, so the list item at
        // position k is "Country k+1".
        std::string names = "[1PANEL_BTN]\r\n";
        for (int k = 1; k <= 244; ++k) names += std::to_string(k) + "=Country " + std::to_string(k) + "\r\n";
        panelIni.SetText(names);
        Seed();
    }

    // Resets the settings and the session to one known state. Looping tests call it again so that
    // each case starts alike.
    void Seed() {
        // A country with air 21..69 and cable 1..41, cable channels 3, 5 and 40 found.
        settings.SetText(
            "[ZUNTO]\r\nCountryCode=44\r\nDEFAULTCOUNTRY=44\r\nMinair=21\r\nMaxair=69\r\nMin=1\r\nMax=41\r\n"
            "CodePos=0\r\nDefCodePos=0\r\nMinFreq=45000000\r\nMaxFreq=863250000\r\n"
            "[TVTuner]\r\nTVChannelAir=30\r\nTVChannelCable=5\r\n"
            "[CHANNELLIST]\r\nALREADYSCAN=TRUE\r\n3=TRUE\r\n5=TRUE\r\n7=FALSE\r\n40=TRUE\r\n"
            "[CHANNELLISTAIR]\r\nALREADYSCAN=TRUE\r\n21=TRUE\r\n30=TRUE\r\n69=TRUE\r\n"
            "[Cable channel Name]\r\n5=News\r\n"
            "[Air channel Name]\r\n30=Sport\r\n"
            "[CHANNELAIRFREQ]\r\n30=546000000\r\n"
            "[CHANNELCABLEFREQ]\r\n5=112250000\r\n");
        // Cable band (AirMode 0), on channel 5, which is listed and named "News".
        s = {};
        s.AirMode = 0;
        s.ChannelNow = 5;
    }

    // Opens the page and clears the window log, so later checks see only what a test's own clicks
    // send.
    void Open() {
        dialog.Init();
        windows.ClearLog();
    }
    platform::fake::FakeDialogView& View() { return dialog.View(); }
    std::string Text(int id) { return View().At(id).text; }
    std::vector<std::string> Items(int id) { return View().At(id).items; }
    std::string Selected(int id) {
        const auto& c = View().At(id);
        return c.selection < 0 ? "<none>" : c.items[static_cast<std::size_t>(c.selection)];
    }
    std::string Setting(const char* section, const std::string& key) {
        return settings.ReadText(section, key, "<none>", 100);
    }
    std::vector<platform::fake::LoggedCommand> ToTv() { return windows.CommandsTo(tvWindow); }
    std::vector<platform::fake::LoggedCommand> ToPanel() { return windows.CommandsTo(panel); }
    void Click(int id) { dialog.Command(id, cmd::kClicked); }
    // Maps digits to keypad buttons. 0 and 1 have their own ids, and 2..9 run on from kDigit2, so
    // 7 is kDigit2 + 5.
    void Digits(std::initializer_list<int> digits) {
        for (int d : digits) Click(d == 0 ? tp::kDigit0 : d == 1 ? tp::kDigit1 : tp::kDigit2 + d - 2);
    }

    platform::fake::FakeClock clock;
    platform::fake::FakeWindows windows;
    platform::fake::FakeTimers timers{clock};
    platform::fake::FakeProcesses processes;
    platform::fake::FakeFiles files;
    platform::fake::MemoryProfile settings;
    platform::fake::MemoryProfile panelIni;
    platform::fake::MemoryProfile winIni;
    core::PanelSession s;
    // The windows are added in member initialisers, so they exist before tv, the features and the
    // page are built from them; declaration order decides this.
    WindowId panel = windows.Add("Kestrova Glimvale", "Panel");
    WindowId tvWindow = windows.Add("Kestrova Zunto", "Tv");
    WindowId pageWindow = windows.Add("#32770", "");
    WindowId tvPage = 0;
    SmallLibrary library;
    channels::FreqLibrary* libraryPointer = &library;
    channels::testing::FakeChannelViews views;
    platform::fake::FakeDialogHost dialogs;
    skin::TextStore texts;
    channels::TvKeypad keypad;
    std::vector<core::Source> sources;
    tvlink::TvLink tv{windows, processes, clock, winIni, files, s.TvWindow};
    channels::Channels channelFeatures{{s, settings, tv, windows, timers, panel, libraryPointer, views, views, views}};
    // The page is given tvPage, the library and its count, the callback that records sources, the
    // dialog host and the shared keypad.
    channels::TvPage page{{s, settings, panelIni, tv, windows, clock, panel, tvPage, &library, library.count,
                           channelFeatures, views, [this](core::Source src) { sources.push_back(src); }, dialogs,
                           texts, keypad}};
    // Declared last, so it wraps a page that is already fully built.
    platform::fake::FakeDialog dialog{page, pageWindow};
};

// --- Opening --------------------------------------------------------------------------

TEST_F(TvPageTest, OpeningShowsTheBandTheCountryAndTheFoundChannels) {
    // DEFAULTCOUNTRY 1 differs from CountryCode 44, so the page should open in Select Country,
    // showing the name chosen last, Country 3.
    settings.WriteText("ZUNTO", "DEFAULTCOUNTRY", "1");
    settings.WriteText("ZUNTO", "DEFAULTNAME", "Country 3");
    Open();
    EXPECT_EQ(tvPage, pageWindow) << "the panel knows the page for 1095";
    EXPECT_EQ(Text(tp::kAutoScan), "Auto Scan");
    EXPECT_EQ(Text(tp::kChannelNow), "5");
    EXPECT_TRUE(View().At(tp::kCable).checked);
    EXPECT_FALSE(View().At(tp::kAir).checked);
    EXPECT_EQ(Text(tp::kName), "News");
    EXPECT_EQ(Text(tp::kMin), "1");
    EXPECT_EQ(Text(tp::kMax), "41");
    EXPECT_EQ(Text(tp::kCountryCode), "44");
    // Channel 7 is FALSE, so it is left out. The row for channel 5 is selected because it is
    // ChannelNow.
    EXPECT_EQ(Items(tp::kList), (std::vector<std::string>{"3", "5", "40"})) << "only channels marked TRUE";
    EXPECT_EQ(Selected(tp::kList), "5");
    // The slider runs up to 1000; position 500 means no offset, as the fine tuning test shows.
    EXPECT_EQ(View().At(tp::kFineSlider).high, 1000);
    // The default country differs from the one in use: Select Country, the
    // list open on the name chosen last.
    EXPECT_TRUE(View().At(tp::kSelectCountry).checked);
    EXPECT_TRUE(View().At(tp::kCountryList).enabled);
    EXPECT_EQ(Selected(tp::kCountryList), "Country 3");
}

// Every country of the library is offered, the last two included, and the
// last one can be chosen.
TEST_F(TvPageTest, TheCountryListHoldsEveryCountryOfTheLibrary) {
    Open();
    const auto items = Items(tp::kCountryList);
    ASSERT_EQ(items.size(), 244u);
    EXPECT_EQ(items.front(), "Country 1");
    EXPECT_EQ(items.back(), "Country 244");
    // After Seed, DEFAULTCOUNTRY equals CountryCode, so the page opens in Auto Detect with the
    // country list disabled.
    EXPECT_TRUE(View().At(tp::kAutoDetect).checked) << "DEFAULTCOUNTRY is the code in use";
    EXPECT_FALSE(View().At(tp::kCountryList).enabled);

    // Choosing the last row, position 243, stores its name and position and shows code 743 from
    // the library.
    View().At(tp::kCountryList).selection = 243;
    dialog.Command(tp::kCountryList, tp::kComboSelEndOk);
    EXPECT_EQ(Setting("ZUNTO", "DEFAULTNAME"), "Country 244");
    EXPECT_EQ(Setting("ZUNTO", "CodePos"), "243");
    EXPECT_EQ(Text(tp::kCountryCode), "743");
}

TEST_F(TvPageTest, ADefaultCountryOfZeroBecomesTheCodeInUse) {
    // A stored default of 0 is replaced by the code in use, 44, and Auto Detect is checked.
    settings.WriteText("ZUNTO", "DEFAULTCOUNTRY", "0");
    Open();
    EXPECT_EQ(Setting("ZUNTO", "DEFAULTCOUNTRY"), "44");
    EXPECT_TRUE(View().At(tp::kAutoDetect).checked);
}

TEST_F(TvPageTest, WithoutTheTvWindowThePageOnlySetsItsTexts) {
    // With no TV window the page still sets its texts but fills no list. Auto Scan, the keypad and
    // Enter then send nothing and store nothing.
    windows.Remove(tvWindow);
    Open();
    EXPECT_EQ(Text(tp::kAutoScan), "Auto Scan");
    EXPECT_TRUE(Items(tp::kList).empty());
    Click(tp::kAutoScan);
    Digits({1, 2});
    Click(tp::kEnter);
    EXPECT_TRUE(ToPanel().empty());
    EXPECT_EQ(Text(tp::kTyped), "");
    EXPECT_EQ(Setting("TVTuner", "TVChannelCable"), "5");
}

// --- Enabling ---------------------------------------------------------------------------

TEST_F(TvPageTest, TheFullyScanListAndVideoInputDisableTheChannelControls) {
    // The controls the enabling rule covers; kDigit2 + 4 is the 6 button.
    const int ruled[] = {tp::kAir,   tp::kCable, tp::kAutoDetect, tp::kSelectCountry, tp::kList,      tp::kName,
                         tp::kInputName, tp::kAutoScan, tp::kDigit1, tp::kDigit2 + 4, tp::kDigit0,   tp::kEnter,
                         tp::kUp,    tp::kDown,  tp::kAdd,        tp::kDelete,        tp::kFineSave, tp::kFineDefault,
                         tp::kFineSlider, tp::kCountryList};
    struct Case {
        const char* name;
        const char* useFullScan;
        int videoIn;
        bool enabled;
    } cases[] = {
        {"fully scan list in use", "TRUE", 0, false},
        {"video input", "FALSE", 1, false},
        {"band list", "FALSE", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.WriteText("vemla", "UseFullScan", c.useFullScan);
        // DEFAULTCOUNTRY 1 puts the page in Select Country, where the country list would otherwise
        // be enabled, so a disabled list here comes from the rule.
        settings.WriteText("ZUNTO", "DEFAULTCOUNTRY", "1");  // Select Country: the list is enabled
        s.VideoInMode = c.videoIn;
        // A new page per case, so that Init applies the rule to this case's settings and session.
        channels::TvPage fresh{{s, settings, panelIni, tv, windows, clock, panel, tvPage, &library, library.count,
                                channelFeatures, views, {}, dialogs, texts, keypad}};
        platform::fake::FakeDialog d{fresh, pageWindow};
        d.Init();
        for (int id : ruled) EXPECT_EQ(d.View().At(id).enabled, c.enabled) << "control " << id;
        // A page notification applies the rule again.
        settings.WriteText("vemla", "UseFullScan", "FALSE");
        s.VideoInMode = 0;
        // The rule's conditions are now cleared, so a notification with code -200 must enable Auto
        // Scan again.
        d.Notify(0, -200);
        EXPECT_TRUE(d.View().At(tp::kAutoScan).enabled);
    }
}

// --- Keypad, Enter, Up and Down -------------------------------------------------------------

TEST_F(TvPageTest, TheKeypadTakesAtMostThreeDigitsUpTo125) {
    struct Case {
        std::vector<int> digits;
        const char* shown;
        int tuned;  // 0: Enter tunes nothing
    } cases[] = {
        {{1, 2, 6}, "12", 12},
        {{1, 2, 5}, "125", 125},
        {{1, 2, 5, 9}, "125", 125},
        {{9, 9, 9}, "99", 99},
        {{1, 1, 9}, "119", 119},
        {{0}, "0", 0},
        {{0, 0, 7}, "7", 7},
    };
    // Max 125 under [ZUNTO] lets the keypad reach 125. A digit that would pass 125, or a fourth
    // digit, is dropped: 1,2,6 shows 12, 9,9,9 shows 99, and 1,2,5,9 keeps 125. Leading zeros
    // vanish, so 0,0,7 shows 7, and a lone 0 tunes nothing.
    settings.WriteText("ZUNTO", "Max", "125");  // a cable band as far as the keypad goes
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        windows.ClearLog();
        for (int d : c.digits) Digits({d});
        EXPECT_EQ(Text(tp::kTyped), c.shown);
        Click(tp::kEnter);
        const auto sent = ToTv();
        if (c.tuned == 0) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        // One tune command carrying the channel goes to the TV window. The page, the settings, the
        // session and the channel drawing all follow it.
        EXPECT_EQ(sent[0], (platform::fake::LoggedCommand{ids::tv::kTuneChannel, c.tuned, true}));
        EXPECT_EQ(Text(tp::kChannelNow), std::to_string(c.tuned));
        EXPECT_EQ(Setting("TVTuner", "TVChannelCable"), std::to_string(c.tuned));
        EXPECT_EQ(s.ChannelNow, c.tuned);
        EXPECT_EQ(views.draws.back(), "ch " + std::to_string(c.tuned));
        EXPECT_EQ(Text(tp::kTyped), c.shown) << "the typed field keeps its text";
        // Enter resets the keypad's number and state. The cases run without reopening the page, so
        // each one depends on this reset.
        EXPECT_EQ(keypad.number, 0);
        EXPECT_EQ(keypad.state, 0);
    }
    // A number beyond the band is not tuned.
    settings.WriteText("ZUNTO", "Max", "41");
    windows.ClearLog();
    Digits({9, 9});
    Click(tp::kEnter);
    EXPECT_TRUE(ToTv().empty());
    EXPECT_EQ(s.ChannelNow, 7);
    EXPECT_EQ(Setting("TVTuner", "TVChannelCable"), "7");
    // Enter on a listed channel selects its row by its whole text.
    Digits({4, 0});
    Click(tp::kEnter);
    EXPECT_EQ(Selected(tp::kList), "40");
    Digits({4});
    Click(tp::kEnter);
    EXPECT_EQ(Selected(tp::kList), "<none>") << "channel 4 is not the row 40";
}

TEST_F(TvPageTest, AHalfTypedNumberOutlivesThePage) {
    // The digit 1 typed on the first page carries into a second page that shares the same keypad,
    // so pressing 3 there gives 13.
    Open();
    Digits({1});
    channels::TvPage again{{s, settings, panelIni, tv, windows, clock, panel, tvPage, &library, library.count,
                            channelFeatures, views, {}, dialogs, texts, keypad}};
    platform::fake::FakeDialog d{again, pageWindow};
    d.Init();
    d.Command(tp::kDigit2 + 1, cmd::kClicked);  // 3
    EXPECT_EQ(d.View().At(tp::kTyped).text, "13");
}

// Up goes down a number, Down up a number; at or beyond either end of the
// band's range they wrap, so no channel outside it is ever sent.
TEST_F(TvPageTest, UpAndDownWalkTheWholeRangeAndWrap) {
    // Each case gives a starting channel, a button and the expected channel on the air band
    // 21..69. Up from 21 wraps to 69 and Down from 69 wraps to 21. From outside the range, Up from
    // 8 or 75 goes to 69, and Down from 8 or 70 goes to 21.
    struct Case {
        int from;
        int button;
        int to;
    } cases[] = {
        {30, tp::kUp, 29},   {30, tp::kDown, 31}, {21, tp::kUp, 69}, {69, tp::kDown, 21},
        {8, tp::kUp, 69},    {8, tp::kDown, 21},  {70, tp::kDown, 21}, {75, tp::kUp, 69},
        {25, tp::kUp, 24},   // not listed, still reached
    };
    s.AirMode = 1;
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.button == tp::kUp ? " up" : " down"));
        windows.ClearLog();
        s.ChannelNow = c.from;
        Click(c.button);
        // Exactly one tune command, carrying the new channel.
        EXPECT_EQ(ToTv(), (std::vector<platform::fake::LoggedCommand>{{ids::tv::kTuneChannel, c.to, true}}));
        EXPECT_EQ(Setting("TVTuner", "TVChannelAir"), std::to_string(c.to));
        EXPECT_EQ(Text(tp::kChannelNow), std::to_string(c.to));
        EXPECT_EQ(s.ChannelNow, c.to);
    }
    // TvPageStep on its own, with 5 below 21..69. true gives 21, as Down does from 8, and false
    // gives 69, as Up does.
    EXPECT_EQ(channels::TvPageStep(5, true, 21, 69), 21);
    EXPECT_EQ(channels::TvPageStep(5, false, 21, 69), 69);
}

// --- The channel list -----------------------------------------------------------------

TEST_F(TvPageTest, SelectingARowTunesItsChannel) {
    Open();
    // Row 2 is channel 40, which has no name in Seed, so the name field is empty and the fine
    // offset shows 0.
    View().At(tp::kList).selection = 2;
    dialog.Command(tp::kList, cmd::kSelectionChange);
    EXPECT_EQ(ToTv(), (std::vector<platform::fake::LoggedCommand>{{ids::tv::kTuneChannel, 40, true}}));
    EXPECT_EQ(Setting("TVTuner", "TVChannel"), "40");
    EXPECT_EQ(Setting("TVTuner", "TVChannelCable"), "40");
    EXPECT_EQ(Text(tp::kChannelNow), "40");
    EXPECT_EQ(Text(tp::kName), "");
    EXPECT_EQ(Text(tp::kFineOffset), "0");
}

TEST_F(TvPageTest, DeleteMarksTheChannelFalseAndAddBringsItBackWithoutItsName) {
    Open();
    // Delete acts on the selected row, channel 5. Its key stays with FALSE, its name goes, and the
    // row leaves the list.
    Click(tp::kDelete);
    EXPECT_EQ(Setting("CHANNELLIST", "5"), "FALSE") << "the key stays";
    EXPECT_EQ(Setting("Cable channel Name", "5"), "<none>");
    EXPECT_EQ(Items(tp::kList), (std::vector<std::string>{"3", "40"}));

    // A name is written back before Add, to show that Add removes it.
    settings.WriteText("Cable channel Name", "5", "Old");
    Click(tp::kAdd);
    EXPECT_EQ(Setting("CHANNELLIST", "5"), "TRUE");
    EXPECT_EQ(Setting("Cable channel Name", "5"), "<none>") << "an added channel starts without a name";
    EXPECT_EQ(Items(tp::kList), (std::vector<std::string>{"3", "5", "40"}));
}

// Input names the channel of the "Channel now" field (its first three
// characters); with no number there, nothing is written under an empty key.
TEST_F(TvPageTest, InputStoresTheNameOfTheChannelShown) {
    struct Case {
        const char* shown;
        const char* key;
    } cases[] = {{"30", "30"}, {"125", "125"}, {"1234", "123"}, {"", nullptr}, {"--", nullptr}};
    s.AirMode = 1;
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Each case starts with no air names, so the absence check sees only this case's writes.
        settings.DeleteSection("Air channel Name");
        View().SetText(tp::kChannelNow, c.shown);
        View().SetText(tp::kName, "Sport 2");
        Click(tp::kInputName);
        if (c.key == nullptr) {
            EXPECT_EQ(settings.Text().find("[Air channel Name]"), std::string::npos);
        } else {
            EXPECT_EQ(Setting("Air channel Name", c.key), "Sport 2");
            EXPECT_EQ(Setting("Cable channel Name", c.key), "<none>");
        }
    }
}

// A double click on a row opens the channel-name dialog for that channel;
// what it saves shows in the page's name field.
TEST_F(TvPageTest, ADoubleClickOnARowNamesItsChannel) {
    Open();
    // The handler runs while the name dialog is modal. It checks that the dialog opened on the
    // selected channel 5 with its name, then saves a new name and closes.
    dialogs.OnModal(channels::name_dialog::kTemplate, [](platform::fake::FakeDialog& d) {
        EXPECT_EQ(d.View().At(channels::name_dialog::kKey).text, "5");
        EXPECT_EQ(d.View().At(channels::name_dialog::kName).text, "News");
        d.View().SetText(channels::name_dialog::kName, "Evening news");
        d.Command(channels::name_dialog::kSave);
        d.Command(channels::name_dialog::kClose);
    });
    dialog.Command(tp::kList, tp::kListDoubleClick);
    ASSERT_EQ(dialogs.Runs().size(), 1u);
    // The name dialog is owned by the page window.
    EXPECT_EQ(dialogs.Runs()[0].owner, pageWindow);
    EXPECT_EQ(Setting("Cable channel Name", "5"), "Evening news");
    EXPECT_EQ(Text(tp::kName), "Evening news");
}

TEST_F(TvPageTest, AutoScanPassesThroughEvenWhileAScanRunsAnd1095Refills) {
    Open();
    // A cable scan is marked as running before Auto Scan is clicked.
    s.CableScanning = 1;
    Click(tp::kAutoScan);
    // Auto Scan still reaches the panel as kScan, and the list is emptied.
    EXPECT_EQ(ToPanel(), (std::vector<platform::fake::LoggedCommand>{{ids::cmd::kScan, 0, true}}));
    EXPECT_TRUE(Items(tp::kList).empty());
    // Other controls wait for the scan.
    Click(tp::kUp);
    EXPECT_TRUE(ToTv().empty());

    settings.WriteText("CHANNELLIST", "7", "TRUE");
    // Channel 7 was set TRUE in the meantime, so the reload shows it; no row is selected after the
    // reload.
    dialog.Command(ids::scan::kReloadTvPageList, 0);
    EXPECT_EQ(Items(tp::kList), (std::vector<std::string>{"3", "5", "7", "40"}));
    EXPECT_EQ(Selected(tp::kList), "<none>");
}

// --- Band -----------------------------------------------------------------------------

TEST_F(TvPageTest, TheBandRadiosSwitchTheSourceAndTheList) {
    // One row per band radio: what the session, the panel and the source callback receive, and how
    // the list and fields look afterwards. The Air case runs first, so the Cable case also
    // switches back.
    struct Case {
        int button;
        int airMode;
        core::Source source;
        platform::fake::LoggedCommand toPanel;
        std::vector<std::string> rows;
        const char* channel;
        const char* name;
        const char* min;
    } cases[] = {
        {tp::kAir, 1, core::Source::Air, {ids::cmd::kSourceAir, 0, true}, {"21", "30", "69"}, "30", "Sport", "21"},
        {tp::kCable, 0, core::Source::Cable, {ids::cmd::kSourceCable, 0, false}, {"3", "5", "40"}, "5", "News", "1"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        windows.ClearLog();
        sources.clear();
        // The tuned channel is the band's stored TVChannelAir or TVChannelCable from Seed, 30 or
        // 5, and it is also written to TVChannel.
        Click(c.button);
        EXPECT_EQ(s.AirMode, c.airMode);
        EXPECT_EQ(ToPanel(), std::vector<platform::fake::LoggedCommand>{c.toPanel});
        EXPECT_EQ(sources, std::vector<core::Source>{c.source});
        EXPECT_EQ(Items(tp::kList), c.rows);
        EXPECT_EQ(Selected(tp::kList), c.channel);
        EXPECT_EQ(Text(tp::kChannelNow), c.channel);
        EXPECT_EQ(Setting("TVTuner", "TVChannel"), c.channel);
        EXPECT_EQ(Text(tp::kName), c.name);
        EXPECT_EQ(Text(tp::kMin), c.min);
    }
}

// --- Country ----------------------------------------------------------------------------

// The three ways of choosing a country: each seeds channel 8 and every
// channel of both new ranges, tells the TV window the code three times with
// two one-second waits, and drops what belonged to the old country.
TEST_F(TvPageTest, ACountryChangeRebuildsBothChannelTables) {
    // code is the notification sent with control. position is the country list selection set
    // beforehand, with -1 leaving it as is. country is the code sent to the TV window and shown.
    // listsDeleted says whether keys outside the new ranges go. minFreq and defaultName are the
    // expected [ZUNTO] values.
    struct Case {
        const char* name;
        int control;
        int code;        // notification
        int position;    // list selection, -1: keep
        int country;     // code sent
        bool listsDeleted;
        const char* minFreq;
        const char* defaultName;  // "<none>": not written
    } cases[] = {
        {"list selection", tp::kCountryList, tp::kComboSelEndOk, 1, 1, true, "55250000", "Country 2"},
        {"select country", tp::kSelectCountry, cmd::kClicked, 2, 81, true, "1", "Country 3"},
        {"auto detect", tp::kAutoDetect, cmd::kClicked, -1, 44, false, "45000000", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from Seed plus extra keys: a MinFreq of 1, an air name and frequency, a
        // FALSE air channel 22, and a cable channel 200 beyond every range.
        Seed();
        settings.WriteText("ZUNTO", "MinFreq", "1");
        settings.WriteText("Air channel Name", "30", "Sport");
        settings.WriteText("CHANNELAIRFREQ", "30", "546000000");
        settings.WriteText("CHANNELLISTAIR", "ALREADYSCAN", "TRUE");
        settings.WriteText("CHANNELLISTAIR", "22", "FALSE");
        settings.WriteText("CHANNELLIST", "200", "TRUE");  // outside every range
        settings.WriteText("ZUNTO", "DefCodePos", "0");
        settings.DeleteKey("ZUNTO", "DEFAULTNAME");
        // A new page per case. Since DEFAULTCOUNTRY equals CountryCode after Seed, it opens in
        // Auto Detect.
        channels::TvPage fresh{{s, settings, panelIni, tv, windows, clock, panel, tvPage, &library, library.count,
                                channelFeatures, views, {}, dialogs, texts, keypad}};
        platform::fake::FakeDialog d{fresh, pageWindow};
        d.Init();
        windows.ClearLog();
        if (c.position >= 0) d.View().At(tp::kCountryList).selection = c.position;
        // The clock is read before and after the change to measure the waits.
        const auto before = clock.NowMs();
        d.Command(c.control, c.code);

        // The library entry the change should apply: the selected position, or position 0, the
        // entry for code 44, for Auto Detect.
        const auto entry = SmallLibrary::At(c.position >= 0 ? c.position : 0);
        EXPECT_EQ(Setting("TVTuner", "TVChannelAir"), "8");
        EXPECT_EQ(Setting("TVTuner", "TVChannelCable"), "8");
        EXPECT_EQ(d.View().At(tp::kChannelNow).text, "8");
        EXPECT_EQ(Setting("CHANNELLISTAIR", "ALREADYSCAN"), "FALSE");
        EXPECT_EQ(Setting("CHANNELLIST", "ALREADYSCAN"), "FALSE");
        // Every channel of both new ranges must be marked TRUE; ASSERT ends the case at the first
        // gap.
        for (int n = entry.airLow; n <= entry.airHigh; ++n) ASSERT_EQ(Setting("CHANNELLISTAIR", std::to_string(n)), "TRUE");
        for (int n = entry.cableLow; n <= entry.cableHigh; ++n) ASSERT_EQ(Setting("CHANNELLIST", std::to_string(n)), "TRUE");
        EXPECT_EQ(Setting("ZUNTO", "Minair"), std::to_string(entry.airLow));
        EXPECT_EQ(Setting("ZUNTO", "Max"), std::to_string(entry.cableHigh));
        EXPECT_EQ(Setting("VideoStandard", "VideoStandard"), std::to_string(entry.standard));
        EXPECT_EQ(Setting("Air channel Name", "30"), "<none>");
        EXPECT_EQ(Setting("CHANNELAIRFREQ", "30"), "<none>");
        // The list selection case writes a MinFreq of 55250000, Select Country keeps the 1 written
        // above, and Auto Detect writes 45000000.
        EXPECT_EQ(Setting("ZUNTO", "MinFreq"), c.minFreq);
        EXPECT_EQ(Setting("ZUNTO", "DEFAULTNAME"), c.defaultName);
        EXPECT_EQ(Setting("ZUNTO", "CodePos"), std::to_string(c.position >= 0 ? c.position : 0));
        EXPECT_EQ(d.View().At(tp::kCountryCode).text, std::to_string(c.country));
        EXPECT_EQ(ToTv(), (std::vector<platform::fake::LoggedCommand>{{ids::tv::kCountryChangeBegin, c.country, false},
                                                                      {ids::tv::kCountryChange, c.country, false},
                                                                      {ids::tv::kCountryChangeEnd, c.country, false}}));
        // Two one-second waits fall between the three commands, which makes 2000 ms on the clock.
        EXPECT_EQ(clock.NowMs() - before, 2000u);
        // Channel 22 was deleted from the old air list; deleting the lists
        // forgets that, the Auto Detect rebuild marks it found again too.
        EXPECT_EQ(Setting("CHANNELLISTAIR", "22"), "TRUE");
        // Channel 200 goes only when the lists are deleted; Auto Detect keeps it.
        EXPECT_EQ(Setting("CHANNELLIST", "200"), c.listsDeleted ? "<none>" : "TRUE");
        if (c.control == tp::kAutoDetect) {
            EXPECT_FALSE(d.View().At(tp::kCountryList).enabled);
        } else if (c.control == tp::kSelectCountry) {
            EXPECT_TRUE(d.View().At(tp::kCountryList).enabled);
        }
        windows.ClearLog();
    }
}

// Auto Detect takes the detected country's own entry (DefCodePos) when it
// has the default code; otherwise the first entry with that code.  CodePos
// names the entry used.
TEST_F(TvPageTest, AutoDetectUsesTheDetectedCountrysEntry) {
    // Each case gives the stored DefCodePos, the expected CodePos after Auto Detect and the
    // expected cable Max. With DEFAULTCOUNTRY 1, position 7 has code 1 and is used, giving Max 99.
    // Position 0 holds code 44, and an empty value or 900 names no code 1 entry. In those cases
    // the first code 1 entry, position 1 with Max 125, is used.
    struct Case {
        const char* defCodePos;
        const char* codePos;
        const char* max;
    } cases[] = {{"7", "7", "99"}, {"0", "1", "125"}, {"", "1", "125"}, {"900", "1", "125"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defCodePos);
        Seed();
        settings.WriteText("ZUNTO", "DEFAULTCOUNTRY", "1");
        settings.WriteText("ZUNTO", "DefCodePos", c.defCodePos);
        Open();
        Click(tp::kAutoDetect);
        EXPECT_EQ(Setting("ZUNTO", "CodePos"), c.codePos);
        EXPECT_EQ(Setting("ZUNTO", "Max"), c.max);
        EXPECT_EQ(Text(tp::kCountryCode), "1");
    }
}

// After Seed the page opens in Auto Detect. Select Country then only enables the country list,
// leaving the settings and the TV window untouched.
TEST_F(TvPageTest, SelectCountryWithoutAChosenEntryOnlyOpensTheList) {
    Open();
    const std::string before = settings.Text();
    Click(tp::kSelectCountry);
    EXPECT_TRUE(View().At(tp::kCountryList).enabled);
    EXPECT_EQ(settings.Text(), before);
    EXPECT_TRUE(ToTv().empty());
}

// --- Fine tuning ----------------------------------------------------------------------------

TEST_F(TvPageTest, TheFineTuningGroupCommandsTheTvWindow) {
    Open();
    // 505 is five steps above the middle 500 and is shown as +50000. Save sends the slider
    // position. Default sends and saves 500, then puts the slider and the offset back.
    View().At(tp::kFineSlider).pos = 505;
    dialog.Scroll(tp::kFineSlider);
    EXPECT_EQ(Text(tp::kFineOffset), "+50000");
    Click(tp::kFineSave);
    Click(tp::kFineDefault);
    EXPECT_EQ(ToTv(), (std::vector<platform::fake::LoggedCommand>{{ids::tv::kFineTune, 505, false},
                                                                  {ids::tv::kSaveFineTune, 505, false},
                                                                  {ids::tv::kFineTune, 500, false},
                                                                  {ids::tv::kSaveFineTune, 500, false}}));
    EXPECT_EQ(View().At(tp::kFineSlider).pos, 500);
    EXPECT_EQ(Text(tp::kFineOffset), "0");
}

// --- Closing ------------------------------------------------------------------------------------

TEST_F(TvPageTest, ThePanelForgetsThePageWhenItCloses) {
    {
        // The page lives only inside this block. Destroying it at the block's end resets tvPage to
        // 0 and sends kTvPageClosed to the panel.
        channels::TvPage shortLived{{s, settings, panelIni, tv, windows, clock, panel, tvPage, &library,
                                     library.count, channelFeatures, views, {}, dialogs, texts, keypad}};
        platform::fake::FakeDialog d{shortLived, pageWindow};
        d.Init();
        EXPECT_EQ(tvPage, pageWindow);
        windows.ClearLog();
    }
    EXPECT_EQ(tvPage, 0u);
    EXPECT_EQ(ToPanel(), (std::vector<platform::fake::LoggedCommand>{{ids::cmd::kTvPageClosed, 0, true}}));
}

}  // namespace
