// The captured files browser: the list window below the panel that shows
// the snapshots and recordings of the capture directory as thumbnails, with
// the commands that open, play, paint, e-mail, save a copy of and delete
// them.  The logic decides what is listed, in which order, and what each
// command does to the files; the program's view shows the list window and
// the panel's lower area.  Portable: the settings INI, the files, the mail
// program and the capture features are handed in.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Ids.h"
#include "common/PanelSession.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Mail.h"
#include "platform/Profile.h"
#include "platform/Windows.h"
#include "tvlink/Capture.h"

namespace capturefiles {

// Thumbnails are scaled to this size in the list's image list.
inline constexpr int kThumbnailWidth = 88;
inline constexpr int kThumbnailHeight = 60;

// The five columns, in order.
enum Column : int { kName = 0, kSize = 1, kType = 2, kTime = 3, kPath = 4 };
inline constexpr int kColumnCount = 5;

struct ColumnInfo {
    const char* headerKey;      // text of the panel INI's text table
    const char* headerDefault;
    int width;                  // pixels
};
inline constexpr std::array<ColumnInfo, kColumnCount> kColumns{{
    {"IDS_FILENAME", "File name", 80},
    {"IDS_FILESIZE", "File size", 80},
    {"IDS_FILETYPE", "File type", 80},
    {"IDS_FILETIME", "Last WriteTime", 150},
    {"IDS_FULLPATH", "File Path", 150},
}};

// The list's context menu (menu resource 412, its first popup) and the
// text-table keys of its items.
inline constexpr int kFileMenu = 412;
struct MenuText {
    std::uint16_t command;
    const char* key;
};
inline constexpr std::array<MenuText, 5> kMenuTexts{{
    {ids::cmd::kFileEdit, "IDMEDIT"},
    {ids::cmd::kFileEmail, "IDMPEMAIL"},
    {ids::cmd::kFileSaveAs, "IDMSAVEAS"},
    {ids::cmd::kFileDelete, "IDMDELETE"},
    {ids::cmd::kFileDeleteAll, "IDMDELETEALL"},
}};

// Files paired with a thumbnail, in the order they are looked for.
inline constexpr std::array<const char*, 5> kMediaExtensions{"dat", "mpg", "avi", "wav", "mp3"};

// The view modes, in the order 40119 steps through them.
enum class ViewMode { LargeIcons = 1, List = 2, Details = 3 };

// One item of the list: its five column texts (also its sort key) and the
// thumbnail that pictures it.
struct FileItem {
    std::array<std::string, kColumnCount> columns;
    std::string thumbnail;   // full path of the kv*.bmp
    const std::string& Name() const { return columns[kName]; }
    const std::string& Type() const { return columns[kType]; }
    const std::string& Path() const { return columns[kPath]; }
    const std::string& Size() const { return columns[kSize]; }
    friend bool operator==(const FileItem&, const FileItem&) = default;
};

// What the save dialog is asked with.
struct SaveRequest {
    std::string title;
    std::string initialDirectory;
    std::string initialFile;
    std::vector<std::pair<std::string, std::string>> filters;  // name, pattern
    friend bool operator==(const SaveRequest&, const SaveRequest&) = default;
};

inline constexpr char kSaveTitle[] = "Save as File";

// "2003/7/4--9:5-07": only the second has two digits.
std::string FormatWriteTime(const platform::LocalTime& time);
// [vemla] CaptureFile without a trailing backslash; empty when not set.
std::string CaptureDirectory(platform::ProfileStore& settings);
// The items of a capture directory, in the order of the directory listing:
// each kv*.bmp with the first of its .dat, .mpg, .avi, .wav, .mp3 (or the
// bitmap itself).  Nothing for an empty directory name.
std::vector<FileItem> ListCaptures(platform::Files& files, const std::string& directory);
// A name of a file inside the capture directory: no directory, drive or
// parent part.
bool IsBareFileName(const std::string& name);
// Column order of two items: names without regard to case, sizes, types
// and times as text byte by byte, paths all equal.
int CompareItems(const FileItem& a, const FileItem& b, int column);

// The list window (a list view with a large-icon image list of thumbnails,
// a popup owned by the panel) and the panel's lower area around it.
class FileListView {
public:
    virtual ~FileListView() = default;
    virtual bool Exists() = 0;
    // Creates it hidden at its place below the panel, large icons, with the
    // five columns.
    virtual void Create() = 0;
    virtual void Show(bool shown) = 0;
    virtual void Destroy() = 0;
    // Removes every item and image.
    virtual void Clear() = 0;
    // While held, the window is not redrawn item by item (a fill of many
    // items); releasing it draws the whole list once.
    virtual void HoldRedraw(bool hold) = 0;
    // Appends an item with its thumbnail (a picture that cannot be loaded
    // leaves the item without one); `id` names it from then on.
    virtual void Add(int id, const FileItem& item) = 0;
    // Puts the items in this order and rearranges the icons.
    virtual void Order(const std::vector<int>& ids) = 0;
    // The selected items, in list order.
    virtual std::vector<int> Selected() = 0;
    virtual void SetMode(ViewMode mode) = 0;
    // The standard save dialog; the chosen path, or none when cancelled.
    virtual std::optional<std::string> AskSavePath(const SaveRequest& request) = 0;
    // After FileListOpen changed: the move load of the file buttons, the
    // panel's size, shape and pictures of its new state, a repaint with the
    // LCD parts, and the tooltips made again.
    virtual void FileListOpenChanged(bool open) = 0;
};

struct FileListEnv {
    core::PanelSession& s;
    platform::ProfileStore& settings;   // QorSFile.ini
    platform::Files& files;
    platform::Mail& mail;
    platform::Windows& windows;
    const platform::WindowId& panel;    // the panel window, once it exists
    tvlink::Capture& capture;           // playback and pictures
    FileListView& view;
};

class CaptureFiles {
public:
    explicit CaptureFiles(const FileListEnv& env) : e_(env) {}

    // 40117: open or close the lower area with the list.
    void Toggle();
    // The list's commands: 32775..32779 (menu), 40118..40121 (buttons).
    void Command(std::uint16_t command);
    // 40124: the TV window announces the file named in [vemla] AddItem.
    void AddAnnounced();
    // A click on a column header: ascending by that column.
    void SortBy(int column);
    // The panel is going away.
    void DestroyWindow() { e_.view.Destroy(); }

    // What the list shows, in order (for the program's notifications).
    const FileItem* Item(int id) const;
    ViewMode Mode() const { return mode_; }

private:
    void Fill();
    void Append(const FileItem& item);
    std::vector<const FileItem*> SelectedItems();
    void Open(bool playMovie);
    void Paint();
    void SaveAs();
    void DeleteSelected();
    void DeleteAll();
    void Email();
    void NextView();
    void FocusPanel();

    FileListEnv e_;
    struct Entry {
        int id;
        FileItem item;
    };
    std::vector<Entry> items_;   // in list order
    int nextId_ = 0;
    ViewMode mode_ = ViewMode::LargeIcons;
};

}  // namespace capturefiles
