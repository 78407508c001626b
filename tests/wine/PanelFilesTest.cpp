// The captured files browser end to end under Wine: the real panel with the
// TV window stand-in, which writes its snapshots and recordings into the
// capture directory, and the stand-ins for the mail library and the picture
// viewer.  The FILES button folds the panel open with the list of captures
// and their thumbnails; a header click sorts; the list's commands e-mail,
// paint, save, delete and play the selected files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/Ids.h"
#include "tests/wine/PanelScreen.h"

namespace fs = std::filesystem;
using namespace winetest;

namespace {

template <typename Pick>
long Count(const skin::Image& image, const ScreenRect& r, Pick&& pick) {
    long n = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (image.Contains(x, y) && pick(image.Get(x, y))) ++n;
        }
    }
    return n;
}

// The test card's yellow bar, also after scaling.
bool Yellowish(skin::Rgb c) { return c.r > 150 && c.g > 150 && c.b < 60; }

std::string Items(const std::vector<std::string>& names) {
    std::string out = "shown 1\n";
    for (const std::string& n : names) out += n + "\n";
    return out;
}

class PanelFiles : public PanelScreenTest {
protected:
    void SetUp() override {
        PanelScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        WriteFile((install_ / "broadcast.ini").string(), "[Broadcast]\r\nAir=21\r\nCable=\r\n");
        capture_ = FreshCaptureDirectory();
        mapiLog_ = fs::path(prefix_) / "drive_c" / "windows" / "system32" / "mapi.log";
        fs::remove(mapiLog_);
        viewerLog_ = fs::path(prefix_) / "drive_c" / "Program Files" / "Picture Viewer" / "viewer.log";
        fs::remove(viewerLog_);
        Settings(AirE21Settings());
        StartQorAndTv();
    }
    void TearDown() override {
        if (HaveDisplay()) {
            CloseLeftOver("ZolvaneMediaPlayer", "Zolvane Media Player");
            CloseLeftOver("QorPictureViewerStandIn", "-");
        }
        PanelScreenTest::TearDown();
    }
    std::string FileList() { return Drive({"owned-list", kPanelClass, kPanelTitle}).output; }
    bool Select(const std::string& indexes) {
        return Drive({"owned-list-select", kPanelClass, kPanelTitle, indexes}).exitCode == 0;
    }

    // A snapshot by the TV window: the name of the picture it announced.
    std::string Snapshot() {
        const std::string before = Setting("vemla", "AddItem");
        EXPECT_EQ(PanelCommand(ids::cmd::kSnapshot).exitCode, 0);
        std::string now;
        EXPECT_TRUE(Eventually([&] {
            now = Setting("vemla", "AddItem");
            return now != before && now != "(missing)" && fs::exists(capture_ / now);
        }, 10000)) << "no snapshot";
        return now;
    }
    // A recording of a few seconds by the TV window: its name.
    std::string Record() {
        EXPECT_EQ(PanelCommand(ids::cmd::kRecord).exitCode, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(3500));  // the record button's 3 s wait
        EXPECT_EQ(PanelCommand(ids::cmd::kRecord).exitCode, 0);
        std::string now;
        EXPECT_TRUE(Eventually([&] {
            now = Setting("vemla", "AddItem");
            return now.size() > 4 && now.substr(now.size() - 4) == ".mpg" && fs::exists(capture_ / now);
        }, 15000)) << "no recording: " << now;
        return now;
    }
    // Drags the panel up from an empty spot of it, as a user makes room
    // for the list that folds open below it.
    void DragPanelUp(int pixels) {
        const std::optional<platform::Point> empty = EmptySpot();
        ASSERT_TRUE(empty.has_value()) << "no empty spot on the panel";
        const ScreenRect at = PanelRect();
        const int x = at.x + empty->x, y = at.y + empty->y;
        winetest::Run({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "mousedown", "1"});
        constexpr int kSteps = 10;
        for (int step = 1; step <= kSteps; ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            winetest::Run({"xdotool", "mousemove", std::to_string(x), std::to_string(y - pixels * step / kSteps)});
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        winetest::Run({"xdotool", "mouseup", "1"});
        MovePointerAway();
        ASSERT_TRUE(Eventually([&] { return PanelRect().y < at.y - pixels / 2; })) << "the panel did not move up";
    }
    // The file list window on the screen.
    ScreenRect ListRect() { return WindowRect("SysListView32", "-"); }

    fs::path capture_, mapiLog_, viewerLog_;
};

TEST_F(PanelFiles, FilesButtonShowsTheCapturesWithTheirThumbnailsAndHeadersSort) {
    const std::string picture = Snapshot();
    const std::string movie = Record();
    ASSERT_FALSE(HasFailure());
    const std::string movieThumb = movie.substr(0, movie.size() - 3) + "bmp";
    ASSERT_TRUE(fs::exists(capture_ / movieThumb));
    // Two more recordings of known sizes, for the size order.
    fs::copy_file(capture_ / movieThumb, capture_ / "kv50.bmp");
    fs::copy_file(capture_ / movieThumb, capture_ / "kv51.bmp");
    WriteFile((capture_ / "kv50.dat").string(), std::string(99, 'x'));
    WriteFile((capture_ / "kv51.dat").string(), std::string(1048576, 'x'));

    const skin::PanelLayout layout = CurrentLayout();
    const skin::Size base = layout.StateSize(skin::kStateBase);
    ASSERT_EQ(PanelRect().h, base.h);
    // The panel starts at the bottom of the screen: room for the list.
    DragPanelUp(layout.StateSize(skin::kStateDown).h - base.h + 40);
    ClickButton(skin::kBtnOpenPanel);
    std::vector<std::string> byName{picture, movie, "kv50.dat", "kv51.dat"};
    std::sort(byName.begin(), byName.end());
    ASSERT_TRUE(Eventually([&] { return FileList() == Items(byName); }, 10000)) << FileList();
    EXPECT_EQ(Setting("vemla", "AddItem"), movie);

    // The panel folded open to its "down" state, the list below it.
    const skin::Size down = layout.StateSize(skin::kStateDown);
    EXPECT_TRUE(Eventually([&] { return PanelRect().h == down.h && PanelRect().w == down.w; }))
        << PanelRect().w << "x" << PanelRect().h;
    const ScreenRect panel = PanelRect();
    const skin::Placement wanted = layout.FileListPlacement(panel.x, panel.y);
    const ScreenRect list = ListRect();
    EXPECT_EQ(list.x, wanted.x);
    EXPECT_EQ(list.y, wanted.y);
    EXPECT_EQ(list.w, wanted.w);
    EXPECT_EQ(list.h, wanted.h);

    // Four thumbnails of the test card: its yellow bar shows in each.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const skin::Image screen = Screenshot();
    const long yellow = Count(screen, list, Yellowish);
    EXPECT_GT(yellow, 4 * 150) << "thumbnails without the test card's yellow bar";
    const int top = std::min(panel.y, list.y), bottom = std::max(panel.y + panel.h, list.y + list.h);
    SavePng({panel.x, top, std::max(panel.w, list.x + list.w - panel.x), bottom - top}, "panel-file-list.png");

    // Details view (40119 twice), then a real click on the "File size"
    // header: sizes sort as text, 1048576 first and 99 last.
    ASSERT_EQ(PanelCommand(ids::cmd::kFileListView).exitCode, 0);
    ASSERT_EQ(PanelCommand(ids::cmd::kFileListView).exitCode, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ClickAt(list.x + 2 + 80 + 40, list.y + 2 + 8);
    MovePointerAway();
    std::string sorted;
    EXPECT_TRUE(Eventually([&] {
        sorted = FileList();
        return sorted.rfind("shown 1\nkv51.dat\n", 0) == 0 && sorted.size() > 9 &&
               sorted.substr(sorted.size() - 9) == "kv50.dat\n";
    }, 5000)) << sorted;
    Screenshot();
    SavePng(list, "file-list-details.png", 4);

    // Closed again: the base shape, the list hidden.
    ASSERT_EQ(PanelCommand(ids::cmd::kFileList).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return PanelRect().h == base.h; }));
    EXPECT_TRUE(Eventually([&] { return FileList().rfind("shown 0\n", 0) == 0; }));
}

TEST_F(PanelFiles, ListCommandsMailPaintSaveDeleteAndPlayTheSelection) {
    const std::string picture = Snapshot();
    ASSERT_EQ(picture, "kv01.bmp");
    // A recording with its thumbnail, as the TV window leaves them.
    fs::copy_file(capture_ / picture, capture_ / "kv02.bmp");
    WriteFile((capture_ / "kv02.mpg").string(), std::string(4096, 'm'));
    ASSERT_EQ(PanelCommand(ids::cmd::kFileList).exitCode, 0);
    ASSERT_TRUE(Eventually([&] { return FileList() == Items({"kv01.bmp", "kv02.mpg"}); }, 10000)) << FileList();

    // E-mail of both: the MAPI library gets both paths and both names.
    ASSERT_TRUE(Select("0,1"));
    ASSERT_EQ(PanelCommand(ids::cmd::kFileListEmail).exitCode, 0);
    const std::string mailed =
        "MAPISendDocuments ui=0 delim=; paths=C:\\Capture\\kv01.bmp;C:\\Capture\\kv02.mpg; "
        "names=kv01.bmp;kv02.mpg; reserved=0\n";
    EXPECT_TRUE(Eventually([&] { return ReadFile(mapiLog_.string()) == mailed; }, 5000))
        << "MAPISendDocuments: " << ReadFile(mapiLog_.string());

    // Paint of the picture: the viewer registered for ".bmp" shows it.
    ASSERT_TRUE(Select("0"));
    ASSERT_EQ(PanelCommand(ids::cmd::kFileListPaint).exitCode, 0);
    EXPECT_EQ(Drive({"wait", "QorPictureViewerStandIn", "Picture Viewer - kv01.bmp", "15000"}).exitCode, 0)
        << "the picture viewer did not come";
    EXPECT_TRUE(Eventually([&] { return ReadFile(viewerLog_.string()) == "open C:\\Capture\\kv01.bmp 1\n"; }))
        << ReadFile(viewerLog_.string());
    const ScreenRect viewer = WindowRect("QorPictureViewerStandIn", "Picture Viewer - kv01.bmp");
    EXPECT_TRUE(Eventually([&] { return Count(Screenshot(), viewer, Yellowish) > 500; }, 5000))
        << "the viewer does not show the test card";
    SavePng(viewer, "picture-viewer.png", 0);
    CloseLeftOver("QorPictureViewerStandIn", "-");

    // Save as through the real save dialog: a name typed without extension
    // takes ".bmp".
    ASSERT_TRUE(Select("0"));
    ASSERT_EQ(PanelCommand(ids::cmd::kFileSaveAs).exitCode, 0);
    ASSERT_EQ(Drive({"wait", "#32770", "Save as File", "15000"}).exitCode, 0) << "no save dialog";
    const ScreenRect dialog = WindowRect("#32770", "Save as File");
    winetest::Run({"xdotool", "mousemove", std::to_string(dialog.x + dialog.w / 2), std::to_string(dialog.y + 10)});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Screenshot();
    SavePng(dialog, "file-save-as.png", 0);
    winetest::Run({"xdotool", "key", "ctrl+a"});
    winetest::Run({"xdotool", "type", "--delay", "50", "copy"});
    winetest::Run({"xdotool", "key", "Return"});
    EXPECT_EQ(Drive({"gone", "#32770", "Save as File", "10000"}).exitCode, 0);
    MovePointerAway();
    EXPECT_TRUE(Eventually([&] { return fs::exists(capture_ / "copy.bmp"); }, 5000)) << "no copy.bmp";
    if (fs::exists(capture_ / "copy.bmp")) {
        EXPECT_EQ(fs::file_size(capture_ / "copy.bmp"), fs::file_size(capture_ / "kv01.bmp"));
    }

    // Play Movie of the recording: the TV window is told to play it.
    ASSERT_TRUE(Select("1"));
    ASSERT_EQ(PanelCommand(ids::cmd::kFileListMovieEdit).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return Setting("vemla", "PlayBackFileRoot") == "C:\\Capture\\kv02.mpg"; }))
        << Setting("vemla", "PlayBackFileRoot");
    EXPECT_TRUE(Eventually([&] {
        return ReadFile((install_ / "video.log").string()).find("WM_COMMAND 3010 ") != std::string::npos;
    }, 5000)) << ReadFile((install_ / "video.log").string());
}

TEST_F(PanelFiles, DeleteAndDeleteAllRemoveTheirFilesAndRefill) {
    const std::string picture = Snapshot();
    ASSERT_EQ(picture, "kv01.bmp");
    fs::copy_file(capture_ / picture, capture_ / "kv02.bmp");
    // A thumbnail cut short (a capture that stopped while it was written):
    // its recording is listed without a picture.
    fs::resize_file(capture_ / "kv02.bmp", fs::file_size(capture_ / "kv02.bmp") / 3);
    WriteFile((capture_ / "kv02.mpg").string(), std::string(4096, 'm'));
    WriteFile((capture_ / "kv02.avi").string(), std::string(10, 'a'));
    ASSERT_EQ(PanelCommand(ids::cmd::kFileList).exitCode, 0);
    ASSERT_TRUE(Eventually([&] { return FileList() == Items({"kv01.bmp", "kv02.mpg"}); }, 10000)) << FileList();

    ASSERT_TRUE(Select("1"));
    ASSERT_EQ(PanelCommand(ids::cmd::kFileDelete).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return FileList() == Items({"kv01.bmp"}); }, 5000)) << FileList();
    EXPECT_FALSE(fs::exists(capture_ / "kv02.mpg"));
    EXPECT_FALSE(fs::exists(capture_ / "kv02.bmp"));
    EXPECT_TRUE(fs::exists(capture_ / "kv02.avi")) << "the other recording stays";
    EXPECT_TRUE(fs::exists(capture_ / "kv01.bmp"));

    // A new snapshot announced by the TV window joins the open list.
    const std::string next = Snapshot();
    EXPECT_TRUE(Eventually([&] { return FileList() == Items({"kv01.bmp", next}); }, 5000)) << FileList();

    // Delete All, without a question: every kv file of the capture
    // directory goes, whatever it is, and nothing else.
    WriteFile((capture_ / "notes.txt").string(), "mine");
    fs::create_directory(capture_ / "kvfolder");
    ASSERT_EQ(PanelCommand(ids::cmd::kFileDeleteAll).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return FileList() == Items({}); }, 5000)) << FileList();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(capture_)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"kvfolder", "notes.txt"}));
}

TEST_F(PanelFiles, EnterKeysAndTheContextMenuWorkInTheList) {
    const std::string picture = Snapshot();
    ASSERT_EQ(picture, "kv01.bmp");
    ASSERT_EQ(PanelCommand(ids::cmd::kFileList).exitCode, 0);
    ASSERT_TRUE(Eventually([&] { return FileList() == Items({"kv01.bmp"}); }, 10000)) << FileList();

    // Enter on the picture opens it with the shell's "open" verb.
    ASSERT_EQ(Drive({"owned-list-activate", kPanelClass, kPanelTitle, "0"}).exitCode, 0);
    EXPECT_EQ(Drive({"wait", "QorPictureViewerStandIn", "Picture Viewer - kv01.bmp", "15000"}).exitCode, 0)
        << "Enter did not open the picture";
    CloseLeftOver("QorPictureViewerStandIn", "-");

    // Space pressed in the list takes a snapshot, as on the panel.
    const ScreenRect list = ListRect();
    ClickAt(list.x + list.w - 30, list.y + list.h - 30);  // the list's empty part takes the keyboard
    winetest::Run({"xdotool", "key", "space"});
    MovePointerAway();
    std::string second;
    EXPECT_TRUE(Eventually([&] {
        second = Setting("vemla", "AddItem");
        return second != picture && fs::exists(capture_ / second);
    }, 10000)) << "Space in the list took no snapshot";
    EXPECT_TRUE(Eventually([&] { return FileList() == Items({"kv01.bmp", second}); }, 5000)) << FileList();

    // A right click on the first thumbnail: the menu "Edit", "E-mail",
    // "Save as", "Delete", "Delete All"; its fourth item deletes it.
    const int x = list.x + 68, y = list.y + 38;
    winetest::Run({"xdotool", "mousemove", std::to_string(x - 1), std::to_string(y)});
    winetest::Run({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    winetest::Run({"xdotool", "click", "3"});
    ASSERT_EQ(Drive({"wait", "#32768", "-", "5000"}).exitCode, 0) << "no context menu";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const ScreenRect menu = WindowRect("#32768", "-");
    Screenshot();
    SavePng(menu, "file-list-menu.png", 2);
    for (int i = 0; i < 4; ++i) winetest::Run({"xdotool", "key", "Down"});
    winetest::Run({"xdotool", "key", "Return"});
    MovePointerAway();
    EXPECT_TRUE(Eventually([&] { return FileList() == Items({second}); }, 5000)) << FileList();
    EXPECT_FALSE(fs::exists(capture_ / "kv01.bmp"));
}

}  // namespace

namespace {

// Both lists open: the panel takes its "all" state and the file list moves
// right by the content offset of the channel list beside it; closing the
// file list leaves the channel list's state.
TEST_F(PanelFiles, WithTheChannelListOpenThePanelTakesItsAllStateAndTheListItsOffset) {
    ASSERT_EQ(PanelCommand(ids::cmd::kChannelList).exitCode, 0);
    const skin::PanelLayout withChannels = CurrentLayout(true);
    const skin::Size lorr = withChannels.StateSize(skin::kStateLorR);
    ASSERT_TRUE(Eventually([&] { return PanelRect().w == lorr.w && PanelRect().h == lorr.h; }))
        << PanelRect().w << "x" << PanelRect().h;

    ClickButton(skin::kBtnOpenPanel, true);
    const skin::Size all = withChannels.StateSize(skin::kStateAll);
    EXPECT_TRUE(Eventually([&] { return PanelRect().w == all.w && PanelRect().h == all.h; }))
        << PanelRect().w << "x" << PanelRect().h;
    EXPECT_NE(withChannels.ContentOffset(), 0);
    // Both list windows the panel owns, shown: the file list at its place.
    std::string rects;
    EXPECT_TRUE(Eventually([&] {
        const ScreenRect panel = PanelRect();
        const skin::Placement wanted = withChannels.FileListPlacement(panel.x, panel.y);
        const std::string line = std::to_string(wanted.x) + " " + std::to_string(wanted.y) + " " +
                                 std::to_string(wanted.w) + " " + std::to_string(wanted.h) + " 1\n";
        rects = Drive({"owned-list-rects", kPanelClass, kPanelTitle}).output;
        return rects.find(line) != std::string::npos && std::count(rects.begin(), rects.end(), '\n') == 2;
    })) << rects;

    ASSERT_EQ(PanelCommand(ids::cmd::kFileList).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return PanelRect().w == lorr.w && PanelRect().h == lorr.h; }))
        << PanelRect().w << "x" << PanelRect().h;
}

}  // namespace
