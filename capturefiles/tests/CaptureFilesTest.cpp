// The captured files browser on fake files and a fake list window: which
// files are listed and how, the column texts and their order, what Delete,
// Delete All, Save as, E-mail and the view button do to the files, the
// announced new capture, and the opening and closing of the list.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "capturefiles/CaptureFiles.h"
#include "capturefiles/tests/FakeFileListView.h"
#include "common/Ids.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeMail.h"
#include "platform/fake/FakeProcesses.h"
#include "platform/fake/FakeProfile.h"
#include "platform/fake/FakeTimers.h"
#include "platform/fake/FakeWindows.h"
#include "tvlink/Capture.h"
#include "tvlink/tests/FakeCaptureView.h"

namespace {

using capturefiles::FileItem;
using capturefiles::ViewMode;
using platform::WindowId;
using Names = std::vector<std::string>;
namespace cmd = ids::cmd;

// The capture directory of every case. The fixture writes it to the settings with a trailing
// backslash, which CaptureDirectory drops.
constexpr char kDir[] = "D:\\Capture";
// The library path Email is expected to build from the fake's system directory.
constexpr char kMapi[] = "C:\\WINDOWS\\SYSTEM32\\MAPI32.DLL";

class CaptureFilesTest : public testing::Test {
protected:
    // Sets up one drive holding the capture directory and writes that directory to the settings
    // with a trailing separator. The mail library is marked installed so that e-mail can be sent.
    CaptureFilesTest() {
        panel = windows.Add("Kestrova Glimvale", "Panel");
        tvWindow = windows.Add("Kestrova Zunto", "Tv");
        files.AddDrive("D:", 1ull << 30);
        files.MakeDirectories(kDir);
        SetCaptureDirectory("D:\\Capture\\");
        mail.installed.insert(kMapi);
    }
    void SetCaptureDirectory(const std::string& dir) { settings.WriteText("vemla", "CaptureFile", dir); }
    // Files of the capture directory, `size` bytes each.
    void Put(const Names& names, std::size_t size = 10) {
        // Each file holds `size` zero bytes, so its size column reads that number.
        for (const std::string& n : names) files.PutFile(std::string(kDir) + "\\" + n, std::vector<std::uint8_t>(size));
    }
    std::string At(const std::string& name) { return std::string(kDir) + "\\" + name; }
    // Opens the list (creating and filling it).
    void Open() { browser.Toggle(); }
    // Names found in the capture directory, used to check what a command left on disk.
    Names Left() { return files.Names(kDir); }

    platform::fake::FakeClock clock;
    platform::fake::FakeWindows windows;
    platform::fake::FakeTimers timers{clock};
    platform::fake::FakeProcesses processes;
    platform::fake::FakeFiles files;
    platform::fake::FakeMail mail;
    // settings holds the vemla keys the browser reads; winIni is only handed to the TV link and to
    // capture.
    platform::fake::MemoryProfile settings, winIni;
    core::PanelSession s;
    WindowId panel = 0, tvWindow = 0;
    // The TV link and capture share the session and the fakes, so commands sent to the TV window
    // and messages shown by capture can be checked.
    tvlink::TvLink tv{windows, processes, clock, winIni, files, s.TvWindow};
    tvlink::testing::FakeCaptureView captureView;
    tvlink::Capture capture{{s, settings, winIni, tv, windows, timers, clock, files, processes, panel, captureView,
                             [](int) {}, [] { return std::string("Schedule"); }}};
    capturefiles::testing::FakeFileListView view;
    // The fixture's browser works on view. Cases that need a list created from scratch build their
    // own view and browser.
    capturefiles::CaptureFiles browser{{s, settings, files, mail, windows, panel, capture, view}};
};

// --- Listing -----------------------------------------------------------------------------

TEST_F(CaptureFilesTest, EachThumbnailListsTheFirstOfItsFiles) {
    // Each case gives the directory's files and the names the list should show, in listing order.
    struct Case {
        const char* what;
        Names files;
        Names listed;
    } const cases[] = {
        {"the .mpg is found before the .avi", {"kv01.bmp", "kv01.mpg", "kv01.avi", "kv02.bmp"}, {"kv01.mpg", "kv02.bmp"}},
        {"a recording without thumbnail is not listed", {"kv05.mpg"}, {}},
        {".dat comes first of all", {"kv03.bmp", "kv03.mp3", "kv03.mpg", "kv03.dat"}, {"kv03.dat"}},
        {"sound files pair too", {"kv04.bmp", "kv04.wav", "kv06.bmp", "kv06.mp3"}, {"kv04.wav", "kv06.mp3"}},
        {"only kv pictures anchor an item", {"test.bmp", "kv07.bmp", "kv07.txt", "kv08.jpg"}, {"kv07.bmp"}},
        {"an empty directory", {}, {}},
    };
    // In the first case kv01.mpg wins because mpg comes before avi in kMediaExtensions, and
    // kv02.bmp, having no media file, lists itself. kv05.mpg alone has no thumbnail and is not
    // listed at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the directory so each case starts from its own files only.
        for (const std::string& n : Left()) files.Delete(At(n));
        Put(c.files);
        // ListCaptures called directly and a list opened through Toggle must agree on the count.
        EXPECT_EQ(capturefiles::ListCaptures(files, kDir).size(), c.listed.size());
        capturefiles::testing::FakeFileListView fresh;
        capturefiles::CaptureFiles b{{s, settings, files, mail, windows, panel, capture, fresh}};
        // The session is shared with the fixture, so FileListOpen is reset for Toggle to open,
        // create and fill the fresh view.
        s.FileListOpen = 0;
        b.Toggle();
        EXPECT_EQ(fresh.Names(), c.listed);
    }
}

TEST_F(CaptureFilesTest, ColumnTextsOfAnItem) {
    // A 10-byte bitmap and a 1234-byte recording: the item takes its size, type, time and path
    // from the recording and its thumbnail from the bitmap.
    Put({"kv01.bmp"});
    Put({"kv01.mpg"}, 1234);
    files.SetWriteTime(At("kv01.mpg"), {2003, 7, 4, 9, 5, 7});
    const std::vector<FileItem> items = capturefiles::ListCaptures(files, kDir);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].columns, (std::array<std::string, 5>{"kv01.mpg", "1234", ".mpg", "2003/7/4--9:5-07",
                                                             "D:\\Capture\\kv01.mpg"}));
    EXPECT_EQ(items[0].thumbnail, "D:\\Capture\\kv01.bmp");

    struct Case {
        platform::LocalTime time;
        const char* text;
    } const times[] = {
        {{2003, 7, 4, 9, 5, 7}, "2003/7/4--9:5-07"},
        {{2026, 12, 31, 23, 59, 59}, "2026/12/31--23:59-59"},
        {{2001, 1, 1, 0, 0, 0}, "2001/1/1--0:0-00"},
    };
    // Hour and minute stay unpadded even at zero, while the second always has two digits.
    for (const Case& c : times) EXPECT_EQ(capturefiles::FormatWriteTime(c.time), c.text);
}

TEST_F(CaptureFilesTest, NoCaptureDirectoryMeansNothingListedOrDeleted) {
    // An empty CaptureFile must not turn into a search of the drive's root.
    files.PutFile("C:\\kv99.bmp", {1});
    files.PutFile("C:\\kv99.mpg", {1});
    Put({"kv01.bmp"});
    // With an empty CaptureFile the list stays empty, and both delete commands return before
    // touching any file, inside or outside the capture directory.
    SetCaptureDirectory("");
    Open();
    EXPECT_EQ(view.Names(), Names{});
    browser.Command(cmd::kFileDeleteAll);
    browser.Command(cmd::kFileDelete);
    EXPECT_TRUE(files.IsFile("C:\\kv99.bmp"));
    EXPECT_TRUE(files.IsFile("C:\\kv99.mpg"));
    EXPECT_TRUE(files.IsFile(At("kv01.bmp")));
}

// --- Sorting ------------------------------------------------------------------------------

TEST_F(CaptureFilesTest, HeaderClicksSortByTheColumnText) {
    // Sizes and times are chosen so that text order differs from numeric order.
    Put({"kv02.bmp"}, 99);
    Put({"KV01.bmp"}, 1048576);
    Put({"kv10.bmp"}, 100);
    // Names whose third and fourth characters are no number, or a negative
    // one, sort by their own keys too.
    Put({"kv-1.bmp"}, 5);
    Put({"kvab.bmp"}, 3);
    files.SetWriteTime(At("kv02.bmp"), {2003, 7, 4, 9, 5, 7});
    files.SetWriteTime(At("KV01.bmp"), {2003, 12, 1, 0, 0, 0});
    files.SetWriteTime(At("kv10.bmp"), {2003, 7, 10, 0, 0, 0});
    files.SetWriteTime(At("kv-1.bmp"), {2002, 1, 1, 0, 0, 0});
    files.SetWriteTime(At("kvab.bmp"), {2004, 1, 1, 0, 0, 0});
    // The first fill sorts by name ignoring case. '-' sorts before the digits and letters after
    // them, so kv-1 comes first and kvab last.
    Open();
    EXPECT_EQ(view.Names(), (Names{"kv-1.bmp", "KV01.bmp", "kv02.bmp", "kv10.bmp", "kvab.bmp"}))
        << "names ignore case";

    // In the time order, kv10 comes before kv02 because their time texts first differ at a day of
    // "10" against "4".
    struct Case {
        int column;
        Names order;
    } const cases[] = {
        // As text: "100" < "1048576" < "3" < "5" < "99".
        {capturefiles::kSize, {"kv10.bmp", "KV01.bmp", "kvab.bmp", "kv-1.bmp", "kv02.bmp"}},
        {capturefiles::kTime, {"kv-1.bmp", "KV01.bmp", "kv10.bmp", "kv02.bmp", "kvab.bmp"}},  // "2003/12" < "2003/7"
        {capturefiles::kPath, {"kv-1.bmp", "KV01.bmp", "kv10.bmp", "kv02.bmp", "kvab.bmp"}},  // all equal: kept
        {capturefiles::kName, {"kv-1.bmp", "KV01.bmp", "kv02.bmp", "kv10.bmp", "kvab.bmp"}},
    };
    // Cases run in sequence on the same list, so the path case, where all keys are equal, keeps
    // the order left by the time sort.
    for (const Case& c : cases) {
        browser.SortBy(c.column);
        EXPECT_EQ(view.Names(), c.order) << "column " << c.column;
    }
}

// --- Deleting -----------------------------------------------------------------------------

TEST_F(CaptureFilesTest, DeleteRemovesTheItemsFilesAndRefillsOnce) {
    struct Case {
        const char* what;
        std::uint16_t command;
        Names selected;
        Names left;
        Names listed;
    } const cases[] = {
        {"a recording and its thumbnail, not the other recording", cmd::kFileDelete, {"kv01.mpg"},
         {"kv01.avi", "kv02.bmp", "other.txt"}, {"kv02.bmp"}},
        {"two selected items", cmd::kFileDelete, {"kv01.mpg", "kv02.bmp"}, {"kv01.avi", "other.txt"}, {}},
        {"nothing selected", cmd::kFileDelete, {}, {"kv01.avi", "kv01.bmp", "kv01.mpg", "kv02.bmp", "other.txt"},
         {"kv01.mpg", "kv02.bmp"}},
        {"Delete All takes every kv file", cmd::kFileDeleteAll, {}, {"other.txt"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rebuilds the same five files and a fresh list, so no deletion carries over
        // into the next case.
        for (const std::string& n : Left()) files.Delete(At(n));
        Put({"kv01.bmp", "kv01.mpg", "kv01.avi", "kv02.bmp", "other.txt"});
        capturefiles::testing::FakeFileListView fresh;
        capturefiles::CaptureFiles b{{s, settings, files, mail, windows, panel, capture, fresh}};
        s.FileListOpen = 0;
        b.Toggle();
        // Clears are counted from after the first fill, so only the command's own clear is seen.
        const int clearsBefore = fresh.clears;
        fresh.Select(c.selected);
        b.Command(c.command);
        // In the first case, deleting kv01.mpg removes kv01.mpg and kv01.bmp. kv01.avi stays on
        // disk but, without its bitmap, is no longer listed.
        EXPECT_EQ(Left(), c.left);
        EXPECT_EQ(fresh.Names(), c.listed);
        // A delete of selected items refills once through Fill, Delete All clears once, and an
        // empty selection returns before any clear.
        EXPECT_EQ(fresh.clears - clearsBefore, c.selected.empty() && c.command == cmd::kFileDelete ? 0 : 1);
        EXPECT_FALSE(fresh.held) << "the list is drawn again after the refill";
    }
}

TEST_F(CaptureFilesTest, DeleteAllKeepsFoldersAndOtherFiles) {
    Put({"kv01.bmp", "kvnotes.txt", "akv.bmp"});
    // A folder named like a kv file, which Delete All must leave alone.
    files.MakeDirectories(At("kvold"));
    Open();
    browser.Command(cmd::kFileDeleteAll);
    // kvnotes.txt is deleted because it matches kv*.*, while akv.bmp does not match and the kvold
    // folder is skipped.
    EXPECT_EQ(Left(), (Names{"akv.bmp", "kvold"}));
    EXPECT_EQ(view.Names(), Names{});
}

// --- Announced captures ---------------------------------------------------------------------

TEST_F(CaptureFilesTest, AnnouncedFileIsAddedOnlyWhenItIsABareName) {
    // A real kv09.bmp outside the capture directory, so an announced path that escaped the
    // directory would find a file.
    files.PutFile("D:\\kv09.bmp", {1});
    struct Case {
        const char* announced;
        const char* added;      // the new item's name, or null
        const char* thumbnail;
    } const cases[] = {
        {"kv03.bmp", "kv03.bmp", "D:\\Capture\\kv03.bmp"},
        {"kv03.mpg", "kv03.mpg", "D:\\Capture\\kv03.bmp"},
        {"kv123.mpg", "kv123.mpg", "D:\\Capture\\kv123.bmp"},  // the real base, not four characters
        {"..\\kv09.bmp", nullptr, nullptr},
        {"D:kv09.bmp", nullptr, nullptr},
        {"D:\\kv09.bmp", nullptr, nullptr},
        {"../kv09.bmp", nullptr, nullptr},
        {"..", nullptr, nullptr},
        {"kv03.txt", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.announced);
        for (const std::string& n : Left()) files.Delete(At(n));
        // The list starts with kv01.bmp only. The kv03 and kv123 files are written after the first
        // fill, so only the announcement can add them.
        Put({"kv01.bmp"});
        capturefiles::testing::FakeFileListView fresh;
        capturefiles::CaptureFiles b{{s, settings, files, mail, windows, panel, capture, fresh}};
        s.FileListOpen = 0;
        b.Toggle();
        // The TV window writes its capture, then announces it.
        Put({"kv03.bmp", "kv03.mpg", "kv03.txt", "kv123.bmp", "kv123.mpg"});
        // AddAnnounced reads this value back from the settings.
        settings.WriteText("vemla", "AddItem", c.announced);
        b.AddAnnounced();
        if (c.added == nullptr) {
            // A backslash, a colon, a slash, "..", a non-media extension or an empty name each
            // leave the list as it was.
            EXPECT_EQ(fresh.Names(), Names{"kv01.bmp"});
            continue;
        }
        EXPECT_EQ(fresh.Names(), (Names{"kv01.bmp", c.added}));
        // The added item sorts after kv01.bmp by name, so it is last in the view's order.
        const FileItem& added = fresh.items.at(fresh.order.back());
        EXPECT_EQ(added.thumbnail, c.thumbnail);
        EXPECT_EQ(added.Path(), At(c.added));
        // A size of "10" shows the item was filled from the found file rather than left with its
        // name only.
        EXPECT_EQ(added.Size(), "10");
        // A second announcement of the same file adds nothing.
        b.AddAnnounced();
        EXPECT_EQ(fresh.order.size(), 2u);
    }
}

// --- Save as --------------------------------------------------------------------------------

TEST_F(CaptureFilesTest, SaveAsCopiesWithTheItemsExtensionWhenNoneIsTyped) {
    Put({"kv01.bmp", "kv01.mpg", "kv02.bmp"});
    // A folder with a dot in its name checks that only the last part of the typed path is searched
    // for an extension.
    files.MakeDirectories("D:\\Out");
    files.MakeDirectories("D:\\My.Pictures");
    Open();
    struct Case {
        const char* item;
        const char* typed;   // null: cancelled
        const char* written;
    } const cases[] = {
        {"kv02.bmp", "D:\\Out\\copy", "D:\\Out\\copy.bmp"},
        {"kv02.bmp", "D:\\Out\\copy.jpg", "D:\\Out\\copy.jpg"},
        {"kv01.mpg", "D:\\Out\\movie", "D:\\Out\\movie.mpg"},
        {"kv02.bmp", "D:\\My.Pictures\\copy", "D:\\My.Pictures\\copy.bmp"},
        {"kv02.bmp", nullptr, nullptr},
    };
    // Cases run in sequence on one list. Each selects its item and sets the fake dialog's answer,
    // where a null answer stands for a cancel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "cancelled");
        const Names before = files.Names("D:\\Out");
        view.Select({c.item});
        view.saveAnswer = c.typed ? std::optional<std::string>(c.typed) : std::nullopt;
        browser.Command(cmd::kFileSaveAs);
        if (c.written) {
            EXPECT_TRUE(files.IsFile(c.written));
        } else {
            EXPECT_EQ(files.Names("D:\\Out"), before);
        }
    }
    // Only the three answered saves wrote a file; the cancel added nothing.
    EXPECT_EQ(files.Names("D:\\Out"), (Names{"copy.bmp", "copy.jpg", "movie.mpg"}));
    // The first request, for kv02.bmp, starts in the capture directory with the bitmap filter
    // placed before the catch-all filter.
    EXPECT_EQ(view.saveRequests.at(0),
              (capturefiles::SaveRequest{"Save as File", "D:\\Capture", "D:\\Capture\\kv02.bmp",
                                         {{"BMP", "*.bmp"}, {"*.*", "*.*"}}}));
    // The third request is for kv01.mpg, so it offers the media filter instead.
    EXPECT_EQ(view.saveRequests.at(2).filters,
              (std::vector<std::pair<std::string, std::string>>{{"Media Type", "*.mpg;*.dat;*.avi;*.wav;*.mp3;*.wmv"},
                                                                {"*.*", "*.*"}}));
}

// --- E-mail ----------------------------------------------------------------------------------

TEST_F(CaptureFilesTest, EmailHandsTheSelectedFilesToTheMailProgram) {
    Put({"kv01.bmp", "kv01.mpg", "kv02.bmp"});
    Open();
    using Call = platform::fake::FakeMail::Call;
    // Both e-mail commands lead to the same call. A single file is passed without a trailing ';',
    // two files each end in one, and an empty selection sends nothing.
    struct Case {
        std::uint16_t command;
        Names selected;
        std::vector<Call> calls;
    } const cases[] = {
        {cmd::kFileEmail, {"kv02.bmp"}, {{kMapi, ";", "D:\\Capture\\kv02.bmp", "kv02.bmp"}}},
        {cmd::kFileListEmail,
         {"kv01.mpg", "kv02.bmp"},
         {{kMapi, ";", "D:\\Capture\\kv01.mpg;D:\\Capture\\kv02.bmp;", "kv01.mpg;kv02.bmp;"}}},
        {cmd::kFileEmail, {}, {}},
    };
    for (const Case& c : cases) {
        // Calls are cleared before each case so it compares only its own.
        mail.calls.clear();
        view.Select(c.selected);
        browser.Command(c.command);
        EXPECT_EQ(mail.calls, c.calls) << c.selected.size() << " selected";
    }
    // Without a mail library nothing is sent, and nothing breaks.
    mail.installed.clear();
    view.Select({"kv02.bmp"});
    browser.Command(cmd::kFileEmail);
    EXPECT_TRUE(mail.calls.empty());
}

// --- Open, Play Movie, Paint -------------------------------------------------------------------

TEST_F(CaptureFilesTest, OpenPlayAndPaintGoByTheFileType) {
    Put({"kv01.bmp", "kv01.mpg", "kv02.bmp"});
    Open();
    // The cases expect a bitmap to be opened through the shell and a recording to be played
    // through the TV window. Play Movie on a bitmap and Paint on a recording show capture's error
    // message instead.
    struct Case {
        std::uint16_t command;
        const char* item;
        const char* opened;     // handed to the shell's "open"
        const char* played;     // PlayBackFileRoot
        const char* message;
    } const cases[] = {
        {cmd::kFileEdit, "kv02.bmp", "D:\\Capture\\kv02.bmp", nullptr, nullptr},
        {cmd::kFileEdit, "kv01.mpg", nullptr, "D:\\Capture\\kv01.mpg", nullptr},
        {cmd::kFileListMovieEdit, "kv01.mpg", nullptr, "D:\\Capture\\kv01.mpg", nullptr},
        {cmd::kFileListMovieEdit, "kv02.bmp", nullptr, nullptr, "error: This file is not a video file!"},
        {cmd::kFileListPaint, "kv02.bmp", "D:\\Capture\\kv02.bmp", nullptr, nullptr},
        {cmd::kFileListPaint, "kv01.mpg", nullptr, nullptr, "error: This file is not a graph!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " " + c.item);
        // Counts are taken before each case, so only that case's own opens and TV commands are
        // checked.
        const std::size_t opened = processes.Opened().size();
        const std::size_t toTv = windows.CommandsTo(tvWindow).size();
        captureView.calls.clear();
        // Playback state is reset so that an earlier case's playback cannot satisfy this one.
        settings.WriteText("vemla", "PlayBackFileRoot", "");
        s.PlayingBack = 0;
        view.Select({c.item});
        browser.Command(c.command);
        if (c.opened) {
            ASSERT_EQ(processes.Opened().size(), opened + 1);
            EXPECT_EQ(processes.Opened().back(), c.opened);
        } else {
            EXPECT_EQ(processes.Opened().size(), opened);
        }
        if (c.played) {
            EXPECT_EQ(settings.ReadText("vemla", "PlayBackFileRoot", "", 260), c.played);
            EXPECT_EQ(s.PlayingBack, 1);
            ASSERT_GT(windows.CommandsTo(tvWindow).size(), toTv);
            EXPECT_EQ(windows.CommandsTo(tvWindow).back().id, ids::tv::kPlaybackStart);
        } else {
            EXPECT_EQ(windows.CommandsTo(tvWindow).size(), toTv);
        }
        // When no message is expected, the search is for an empty text, which must not be found.
        const bool messaged = std::find(captureView.calls.begin(), captureView.calls.end(),
                                        c.message ? c.message : "") != captureView.calls.end();
        EXPECT_EQ(messaged, c.message != nullptr);
    }
    // Without a selection none of them does anything.
    view.selected.clear();
    const std::size_t opened = processes.Opened().size();
    for (std::uint16_t c : {cmd::kFileEdit, cmd::kFileListMovieEdit, cmd::kFileListPaint}) browser.Command(c);
    EXPECT_EQ(processes.Opened().size(), opened);
}

// --- Opening, closing, views ----------------------------------------------------------------------

TEST_F(CaptureFilesTest, ListIsCreatedOnceThenShownAndHidden) {
    Put({"kv01.bmp"});
    // The first open creates the window, fills it, shows it in large icons and returns focus to
    // the panel.
    Open();
    EXPECT_EQ(s.FileListOpen, 1);
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(view.mode, ViewMode::LargeIcons);
    EXPECT_EQ(view.Names(), Names{"kv01.bmp"});
    EXPECT_EQ(windows.Focus(), panel);

    Put({"kv02.bmp"});  // written by another program: not seen until the next fill
    browser.Toggle();
    EXPECT_EQ(s.FileListOpen, 0);
    EXPECT_FALSE(view.shown);
    browser.Toggle();
    EXPECT_TRUE(view.shown);
    // The second open reuses the window: one creation and no refill, so kv02.bmp stays unlisted.
    EXPECT_EQ(view.creations, 1);
    EXPECT_EQ(view.Names(), Names{"kv01.bmp"});
    // FileListOpenChanged is told each new state in the order the toggles happened.
    EXPECT_EQ(view.openChanges, (std::vector<bool>{true, false, true}));

    // Asked by the TV window to keep the lists hidden: the state changes,
    // the window stays hidden.
    browser.Toggle();
    s.ListHidden = 1;
    browser.Toggle();
    EXPECT_EQ(s.FileListOpen, 1);
    EXPECT_FALSE(view.shown);
}

TEST_F(CaptureFilesTest, ViewButtonStepsThroughTheThreeViews) {
    // Before the first open there is no window, so the view button leaves the mode unset.
    browser.Command(cmd::kFileListView);
    EXPECT_FALSE(view.mode.has_value()) << "no list window yet";
    Open();
    std::vector<ViewMode> modes;
    // Three presses starting from large icons step to List, then Details, then wrap back to large
    // icons.
    for (int i = 0; i < 3; ++i) {
        browser.Command(cmd::kFileListView);
        modes.push_back(*view.mode);
    }
    EXPECT_EQ(modes, (std::vector<ViewMode>{ViewMode::List, ViewMode::Details, ViewMode::LargeIcons}));
}

}  // namespace
