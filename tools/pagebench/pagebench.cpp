// pagebench: times how long the TV settings page and the Fully Scan page
// take to fill their lists from the settings files on disk, through our
// profile store.
//
//   pagebench DIRECTORY [ROUNDS]
//
// Writes a settings file with a cable band of 125 channels, all found, and
// a fully scan list of 3,000 entries with names, and a panel INI with 244
// country names, into DIRECTORY.  Then, ROUNDS times each, opens the TV
// settings page (the country list and the channel list) and refills its
// channel list (command 1095), and opens the Fully Scan page (its list of
// 3,000 rows): once with one read of the file per fill (as the program
// runs), once key by key.  Prints the median and the slowest round in ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "channels/FullyScanPage.h"
#include "channels/TableFreqLibrary.h"
#include "channels/TvPage.h"
#include "common/Ids.h"
#include "platform/MemoryDialogView.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDialogHost.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeProcesses.h"
#include "platform/fake/FakeTimers.h"
#include "platform/fake/FakeWindows.h"
#include "platform/ini/IniFileProfile.h"
#include "platform/ini/SnapshotProfile.h"

namespace {

// The LCD and the channel list window: not measured.
class NoViews final : public channels::ChannelDisplay,
                      public channels::ChannelListView,
                      public channels::ChannelListPanel {
public:
    void DrawChannelNumber(int) override {}
    void DrawFmFrequency(int, int) override {}
    bool Exists() override { return false; }
    void Create() override {}
    void Show(bool) override {}
    void Destroy() override {}
    void Fill(int, const std::vector<std::string>&) override {}
    void ChannelListOpenChanged(bool) override {}
};

// Opens in binary mode so the "\r\n" line ends reach the file byte for byte; returns false only
// when the file cannot be opened.
bool WriteFile(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return true;
}

// The two results of one timing: the middle round and the slowest round, both in milliseconds.
struct Figures {
    double median, slowest;
};

// Runs `run` `rounds` times, timing each call on the steady clock, then sorts the times; needs
// rounds >= 1, or the indexing below reads an empty vector.
Figures Time(int rounds, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    // For an even count the upper middle is taken: with 20 rounds, index 10, the 11th smallest
    // time.
    return {ms[ms.size() / 2], ms.back()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pagebench DIRECTORY [ROUNDS]\n");
        return 2;
    }
    const std::string dir = argv[1];
    // atoi gives 0 for text that is not a number, and negative input stays negative; max clamps
    // both to 1 round, so "abc" runs once.
    const int rounds = std::max(1, argc > 2 ? std::atoi(argv[2]) : 20);
    const std::string settingsPath = dir + "/QorSFile.ini";
    const std::string panelPath = dir + "/QorPFile.ini";

    std::string settingsText =
        "[ZUNTO]\r\nCountryCode=44\r\nDEFAULTCOUNTRY=44\r\nMinair=21\r\nMaxair=69\r\nMin=1\r\nMax=125\r\n"
        "CodePos=0\r\nMinFreq=45000000\r\nMaxFreq=863250000\r\n[TVTuner]\r\nTVChannelCable=8\r\n"
        "[vemla]\r\nUseFullScan=TRUE\r\n[CHANNELLIST]\r\nALREADYSCAN=TRUE\r\n";
    // Keys 1 to 125 of [CHANNELLIST], each TRUE, one per channel of the cable band from Min=1 to
    // Max=125.
    for (int n = 1; n <= 125; ++n) settingsText += std::to_string(n) + "=TRUE\r\n";
    settingsText += "[Cable channel Name]\r\n";
    for (int n = 1; n <= 125; ++n) settingsText += std::to_string(n) + "=Channel " + std::to_string(n) + "\r\n";
    settingsText += "[FREQCHLIST]\r\nALLCH=3000\r\n";
    // Entry n lies at 45000000 + n * 250000 Hz: entry 1 at 45250000, entry 3000 at 795000000, both
    // inside MinFreq and MaxFreq.
    for (int n = 1; n <= 3000; ++n) settingsText += std::to_string(n) + "=" + std::to_string(45000000 + n * 250000) + "\r\n";
    settingsText += "[FREQCHLISTNAME]\r\n";
    for (int n = 1; n <= 3000; ++n) settingsText += std::to_string(n) + "=Station " + std::to_string(n) + "\r\n";
    std::string panelText = "[1PANEL_BTN]\r\n";
    for (int k = 1; k <= 244; ++k) panelText += std::to_string(k) + "=Country number " + std::to_string(k) + "\r\n";
    // Exit code 1 when either file cannot be written; 2 is kept for a usage error.
    if (!WriteFile(settingsPath, settingsText) || !WriteFile(panelPath, panelText)) {
        std::fprintf(stderr, "pagebench: cannot write into %s\n", dir.c_str());
        return 1;
    }

    // These two read the files key by key; the pages fall back to them when no snapshot is passed.
    platform::ini::IniFileProfile settings(settingsPath);
    platform::ini::IniFileProfile panelIni(panelPath);
    // Each snapshot wraps a key-by-key profile and gets a function that reads the whole file; only
    // the one-read pass hands them to the pages, while the key-by-key pass passes null.
    platform::ini::SnapshotProfile settingsCopy(settings, [&] { return platform::ini::ReadWholeFile(settingsPath); });
    platform::ini::SnapshotProfile panelCopy(panelIni, [&] { return platform::ini::ReadWholeFile(panelPath); });

    // Fake clock, windows, timers, processes, files and dialogs, so no real window or timer takes
    // part in the times.
    platform::fake::FakeClock clock;
    platform::fake::FakeWindows windows;
    platform::fake::FakeTimers timers{clock};
    platform::fake::FakeProcesses processes;
    platform::fake::FakeFiles files;
    platform::fake::FakeDialogHost dialogs;
    platform::ini::IniFileProfile winIni(dir + "/win.ini");
    const platform::WindowId panel = windows.Add("Kestrova Glimvale", "Panel");
    // A window of the TV window's class and title in the fake window list, beside the panel
    // window.
    windows.Add("Kestrova Zunto", "Tv");
    core::PanelSession s;
    s.ChannelNow = 8;
    channels::TableFreqLibrary library;
    channels::FreqLibrary* libraryPointer = &library;
    NoViews views;
    skin::TextStore texts;
    channels::TvKeypad keypad;
    platform::WindowId tvPage = 0;
    tvlink::TvLink tv{windows, processes, clock, winIni, files, s.TvWindow};
    // One Channels object serves both passes and every page; `views` fills the three view roles,
    // all of which do nothing.
    channels::Channels channelFeatures{{s, settings, tv, windows, timers, panel, libraryPointer, views, views, views}};

    // Pass one gives the pages the snapshots, pass two gives them null; everything else is the
    // same in both passes.
    for (const bool oneRead : {true, false}) {
        const char* how = oneRead ? "one read per fill" : "key by key";
        std::size_t rows = 0;
        // Each round builds a new page and view, so page construction and OnInit are both timed;
        // `rows` keeps the last round's count for the line printed.
        const Figures tvOpen = Time(rounds, [&] {
            channels::TvPage page{{s, settings, panelIni, tv, windows, clock, panel, tvPage, &library,
                                   library.CountryCount(), channelFeatures, views, {}, dialogs, texts, keypad,
                                   oneRead ? &settingsCopy : nullptr, oneRead ? &panelCopy : nullptr}};
            platform::MemoryDialogView view;
            page.OnInit(view);
            rows = page.Rows().size();
        });
        std::printf("TV page open (244 countries, %zu channels), %s: median %.2f ms, slowest %.2f ms\n", rows, how,
                    tvOpen.median, tvOpen.slowest);

        // This page is built and initialised once, outside the timer, so that only the refill
        // command is timed below.
        channels::TvPage page{{s, settings, panelIni, tv, windows, clock, panel, tvPage, &library,
                               library.CountryCount(), channelFeatures, views, {}, dialogs, texts, keypad,
                               oneRead ? &settingsCopy : nullptr, oneRead ? &panelCopy : nullptr}};
        platform::MemoryDialogView tvView;
        page.OnInit(tvView);
        const Figures refill =
            Time(rounds, [&] { page.OnCommand(tvView, ids::scan::kReloadTvPageList, 0, 0); });
        std::printf("TV page channel list refill (1095, %zu channels), %s: median %.2f ms, slowest %.2f ms\n",
                    page.Rows().size(), how, refill.median, refill.slowest);

        // As for the TV page, each round times construction and OnInit of a new Fully Scan page;
        // `rows` is overwritten with its row count.
        const Figures fullyScan = Time(rounds, [&] {
            channels::FullyScanPage fsPage{{s, settings, tv, windows, panel, dialogs, texts, views, {},
                                            oneRead ? &settingsCopy : nullptr}};
            platform::MemoryDialogView view;
            fsPage.OnInit(view);
            rows = fsPage.Rows().size();
        });
        std::printf("Fully Scan page open (%zu rows), %s: median %.2f ms, slowest %.2f ms\n", rows, how,
                    fullyScan.median, fullyScan.slowest);
    }
    // Exit code 0 whatever the times are; only a usage error or a failed write returns otherwise.
    return 0;
}
