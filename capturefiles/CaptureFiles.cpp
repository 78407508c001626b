/*
 * Builds and maintains the list of captured files in the panel's lower area. ListCaptures scans
 * the capture directory named in the settings and pairs each kv*.bmp thumbnail with its first
 * media file. CaptureFiles keeps those items in items_ and mirrors them one for one into the view,
 * under ids drawn from nextId_. Toggle creates and fills the window only on its first open; later
 * opens just show it, so the list changes only through Fill, AddAnnounced, the delete commands and
 * sorting. Each change to the order is passed to the view through Order, and commands map the
 * view's selected ids back to items through items_.
 */
#include "capturefiles/CaptureFiles.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "common/Ids.h"

namespace capturefiles {

namespace cmd = ids::cmd;

namespace {

// The read capacity handed to ReadText for the CaptureFile and AddItem values.
constexpr std::size_t kPathCapacity = 260;

// Lowers each byte with tolower on its unsigned value before comparing. When one text is a prefix
// of the other, the shorter sorts first, so "kv0" comes before "kv01". The result is always -1, 0
// or 1.
int CompareNoCase(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool EqualNoCase(const std::string& a, const std::string& b) { return CompareNoCase(a, b) == 0; }

// Takes its argument by value and returns the upper-cased copy, so names and patterns can be
// matched without regard to case.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// kv*.bmp: a thumbnail, or a snapshot.
bool IsThumbnailName(const std::string& name) {
    // Six characters is the least that holds "KV" plus ".BMP", so even "kv.bmp" counts; "kv01.bmp"
    // becomes "KV01.BMP" and passes both checks.
    const std::string upper = Upper(name);
    return upper.size() >= 6 && upper.compare(0, 2, "KV") == 0 && upper.compare(upper.size() - 4, 4, ".BMP") == 0;
}

// The name from its first "." on (".mpg"); empty without one.
std::string TypeOf(const std::string& name) {
    // The first dot is used, so "kv01.tar.gz" has the type ".tar.gz".
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// The five columns of a file found in the directory.
FileItem ItemOf(const std::string& directory, const platform::FoundFile& file, const std::string& thumbnail) {
    // Size, type, time and path all come from the found file, while the thumbnail is kept as
    // given; for a bitmap with no media file, that is the bitmap's own path.
    FileItem item;
    item.columns[kName] = file.name;
    item.columns[kSize] = std::to_string(static_cast<std::uint32_t>(file.size));
    item.columns[kType] = TypeOf(file.name);
    item.columns[kTime] = FormatWriteTime(file.lastWrite);
    item.columns[kPath] = directory + "\\" + file.name;
    item.thumbnail = thumbnail;
    return item;
}

// The one file of that exact name in the directory, when it is there.
std::optional<platform::FoundFile> FindOne(platform::Files& files, const std::string& directory,
                                           const std::string& name) {
    // The exact name serves as the search pattern. Folders and names that differ beyond case are
    // passed over, and the first match is moved out of the listing.
    for (platform::FoundFile& f : files.Find(directory + "\\" + name)) {
        if (!f.directory && EqualNoCase(f.name, name)) return std::move(f);
    }
    return std::nullopt;
}

}  // namespace

// Month, day, hour and minute are written without padding and only the second gets a leading zero,
// so zero hour, minute and second give "0:0-00".
std::string FormatWriteTime(const platform::LocalTime& t) {
    std::string text = std::to_string(t.year) + "/" + std::to_string(t.month) + "/" + std::to_string(t.day) + "--" +
                       std::to_string(t.hour) + ":" + std::to_string(t.minute) + "-";
    if (t.second < 10) text += "0";
    return text + std::to_string(t.second);
}

std::string CaptureDirectory(platform::ProfileStore& settings) {
    // An unset key yields the empty default, which every caller here treats as no capture
    // directory.
    std::string dir = settings.ReadText("vemla", "CaptureFile", "", kPathCapacity);
    // Only one trailing separator is dropped, so "D:\Capture\" becomes "D:\Capture" and the paths
    // built below join with a single backslash.
    if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
    return dir;
}

std::vector<FileItem> ListCaptures(platform::Files& files, const std::string& directory) {
    std::vector<FileItem> items;
    // Checked here as well as in Fill, so a direct call with an empty name returns nothing.
    if (directory.empty()) return items;
    // One listing of the directory's kv files; the pairs are looked up in it.
    std::vector<platform::FoundFile> found = files.Find(directory + "\\kv*.*");
    // Holds pointers into found, which is not changed before the return, so the pointers stay
    // valid. emplace keeps the first of two names that differ only in case.
    std::map<std::string, const platform::FoundFile*> byName;  // upper-case names
    for (const platform::FoundFile& f : found) {
        if (!f.directory) byName.emplace(Upper(f.name), &f);
    }
    for (const platform::FoundFile& bmp : found) {
        // Only kv*.bmp files anchor an item; media files without a thumbnail are reached through
        // byName but never listed on their own.
        if (bmp.directory || !IsThumbnailName(bmp.name)) continue;
        const std::string thumbnail = directory + "\\" + bmp.name;
        // The base keeps its last "." ("kv01.").
        const std::string base = bmp.name.substr(0, bmp.name.rfind('.') + 1);
        // The name ends in ".BMP", so the rfind above always finds a dot. When no media file of
        // the base exists, the item describes the bitmap itself, as for a lone "kv02.bmp".
        const platform::FoundFile* paired = &bmp;
        // Extensions are tried in kMediaExtensions order and the first hit wins: with kv03.mpg,
        // kv03.mp3 and kv03.dat present, "KV03.DAT" is found first.
        for (const char* extension : kMediaExtensions) {
            const auto it = byName.find(Upper(base + extension));
            if (it != byName.end()) {
                paired = it->second;
                break;
            }
        }
        items.push_back(ItemOf(directory, *paired, thumbnail));
    }
    return items;
}

bool IsBareFileName(const std::string& name) {
    // Rejects names that could reach outside the capture directory: "." and "..", any slash or
    // backslash, and any drive colon. So "D:kv09.bmp" and "..\kv09.bmp" both fail.
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("\\/:") == std::string::npos;
}

// Size, type and time are compared as text with strcmp, so "100" sorts before "99" and a month of
// "12" before "7". The path column and any unknown column return 0, which leaves a stable sort's
// order as it was.
int CompareItems(const FileItem& a, const FileItem& b, int column) {
    switch (column) {
        case kName: return CompareNoCase(a.columns[kName], b.columns[kName]);
        case kSize:
        case kType:
        case kTime: {
            const int c = std::strcmp(a.columns[column].c_str(), b.columns[column].c_str());
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        default: return 0;
    }
}

// --- Opening and closing -------------------------------------------------------------

void CaptureFiles::Toggle() {
    // FileListOpen is flipped first and the view is told before any showing or hiding, so the
    // panel's layout follows the new state.
    core::PanelSession& s = e_.s;
    const bool open = s.FileListOpen == 0;
    s.FileListOpen = open ? 1 : 0;
    e_.view.FileListOpenChanged(open);
    // Closing only hides the window; items_ and the view's items remain for the next open.
    if (!open) {
        if (e_.view.Exists()) e_.view.Show(false);
    } else if (e_.view.Exists()) {
        if (!s.ListHidden) e_.view.Show(true);
    } else {
        // Only the first open creates and fills the window, and the view mode starts over at large
        // icons.
        e_.view.Create();
        Fill();
        mode_ = ViewMode::LargeIcons;
        e_.view.SetMode(mode_);
        if (!s.ListHidden) e_.view.Show(true);
    }
    FocusPanel();
}

void CaptureFiles::FocusPanel() {
    // A panel id of 0 means the panel window does not exist yet, so focus is left alone.
    if (e_.panel != 0) e_.windows.SetFocus(e_.panel);
}

// --- Filling and sorting -------------------------------------------------------------

void CaptureFiles::Fill() {
    // Redraw is held across the clear, the appends and the sort, then released, so the list is
    // drawn once.
    e_.view.HoldRedraw(true);
    e_.view.Clear();
    // nextId_ is not reset, so ids handed out before this fill never name a new item.
    items_.clear();
    // Without a capture directory there is nothing to list: a pattern made
    // from an empty name would search the root of the current drive.
    const std::string dir = CaptureDirectory(e_.settings);
    if (!dir.empty()) {
        for (const FileItem& item : ListCaptures(e_.files, dir)) Append(item);
    }
    // Every fill ends in name order, whatever column was sorted last.
    SortBy(kName);
    e_.view.HoldRedraw(false);
    FocusPanel();
}

void CaptureFiles::Append(const FileItem& item) {
    // Each item gets the next id. items_ and the view receive it in the same order, which SortBy
    // relies on when it hands the whole order to the view.
    const int id = nextId_++;
    items_.push_back({id, item});
    e_.view.Add(id, item);
}

void CaptureFiles::SortBy(int column) {
    // Out-of-range columns are ignored and the order is left untouched.
    if (column < 0 || column >= kColumnCount) return;
    // Each item keeps its own key; equal keys keep their order.
    std::stable_sort(items_.begin(), items_.end(),
                     [column](const Entry& a, const Entry& b) { return CompareItems(a.item, b.item, column) < 0; });
    // The view receives the complete id order after each sort rather than sorting itself, so its
    // order always matches items_.
    std::vector<int> ids;
    ids.reserve(items_.size());
    for (const Entry& e : items_) ids.push_back(e.id);
    e_.view.Order(ids);
}

const FileItem* CaptureFiles::Item(int id) const {
    // Linear search by id. The returned pointer points into items_, so after the next Append,
    // sort, Fill or DeleteAll it no longer refers to that item.
    for (const Entry& e : items_) {
        if (e.id == id) return &e.item;
    }
    return nullptr;
}

void CaptureFiles::AddAnnounced() {
    if (!e_.view.Exists()) return;  // the first fill will list it
    // Written by the TV window program: only a file of the capture
    // directory itself is taken.
    const std::string name = e_.settings.ReadText("vemla", "AddItem", "", kPathCapacity);
    const std::string dir = CaptureDirectory(e_.settings);
    // Both conditions must hold, a capture directory and a bare name; "" and "..\kv09.bmp" stop
    // here.
    if (dir.empty() || !IsBareFileName(name)) return;
    // The last dot splits base from extension: "kv123.mpg" gives "kv123" and "mpg", so the
    // thumbnail becomes kv123.bmp.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return;
    const std::string base = name.substr(0, dot);
    const std::string extension = name.substr(dot + 1);

    // Extensions compare without regard to case, so "KV03.MPG" is accepted as well.
    const bool picture = EqualNoCase(extension, "bmp");
    const bool media = std::any_of(kMediaExtensions.begin(), kMediaExtensions.end(),
                                   [&](const char* e) { return EqualNoCase(extension, e); });
    if (!picture && !media) return;
    // A name already listed, in any case, is not added a second time.
    for (const Entry& e : items_) {
        if (EqualNoCase(e.item.Name(), name)) return;  // listed already
    }

    // When the file cannot be found, the item keeps only its name and thumbnail and its path stays
    // empty; SaveAs and DeleteSelected pass over such items.
    FileItem item;
    item.thumbnail = dir + "\\" + base + ".bmp";
    item.columns[kName] = name;
    if (std::optional<platform::FoundFile> file = FindOne(e_.files, dir, name)) {
        item = ItemOf(dir, *file, item.thumbnail);
    }
    Append(item);
    // Resorting by name puts the new item among the others, whatever column the list was last
    // sorted by.
    SortBy(kName);
}

// --- Commands -------------------------------------------------------------------------

void CaptureFiles::Command(std::uint16_t command) {
    // Both e-mail commands share Email; any other command is ignored.
    switch (command) {
        case cmd::kFileEdit: Open(false); break;
        case cmd::kFileListMovieEdit: Open(true); break;
        case cmd::kFileListPaint: Paint(); break;
        case cmd::kFileSaveAs: SaveAs(); break;
        case cmd::kFileDelete: DeleteSelected(); break;
        case cmd::kFileDeleteAll: DeleteAll(); break;
        case cmd::kFileEmail:
        case cmd::kFileListEmail: Email(); break;
        case cmd::kFileListView: NextView(); break;
        default: break;
    }
}

std::vector<const FileItem*> CaptureFiles::SelectedItems() {
    std::vector<const FileItem*> selected;
    // Without a window there is no selection. Ids the view reports that are not in items_ are
    // dropped.
    if (!e_.view.Exists()) return selected;
    for (int id : e_.view.Selected()) {
        if (const FileItem* item = Item(id)) selected.push_back(item);
    }
    return selected;
}

// Only the first selected item's path is handed to capture, with playMovie telling it which of the
// two commands was used.
void CaptureFiles::Open(bool playMovie) {
    const std::vector<const FileItem*> selected = SelectedItems();
    if (selected.empty()) return;
    e_.capture.Play(selected.front()->Path(), playMovie);
}

void CaptureFiles::Paint() {
    const std::vector<const FileItem*> selected = SelectedItems();
    if (selected.empty()) return;
    e_.capture.Paint(selected.front()->Path());
}

void CaptureFiles::SaveAs() {
    const std::vector<const FileItem*> selected = SelectedItems();
    if (selected.empty()) return;
    const FileItem item = *selected.front();
    const std::string& path = item.Path();
    if (path.empty()) return;  // announced, but never written

    SaveRequest request;
    request.title = kSaveTitle;
    const std::size_t slash = path.rfind('\\');
    // The dialog starts in the item's folder: "D:\Capture\kv02.bmp" gives "D:\Capture", and a path
    // with no backslash gives an empty folder.
    request.initialDirectory = slash == std::string::npos ? std::string() : path.substr(0, slash);
    request.initialFile = path;
    // The type is compared with exact case; anything but ".bmp" gets the media filter.
    if (item.Type() == ".bmp") {
        request.filters.emplace_back("BMP", "*.bmp");
    } else {
        request.filters.emplace_back("Media Type", "*.mpg;*.dat;*.avi;*.wav;*.mp3;*.wmv");
    }
    request.filters.emplace_back("*.*", "*.*");

    std::optional<std::string> chosen = e_.view.AskSavePath(request);
    if (!chosen || chosen->empty()) return;
    // A name typed without extension takes the item's; a "." in a folder
    // name does not count as one.
    const std::size_t nameStart = chosen->find_last_of("\\/:");
    const std::string chosenName = nameStart == std::string::npos ? *chosen : chosen->substr(nameStart + 1);
    // For "D:\My.Pictures\copy" the text after the last separator is "copy", which has no dot, so
    // ".bmp" is appended. A type outside the six listed appends nothing.
    if (chosenName.find('.') == std::string::npos) {
        for (const char* known : {".bmp", ".mpg", ".dat", ".avi", ".wav", ".mp3"}) {
            if (item.Type() == known) {
                *chosen += known;
                break;
            }
        }
    }
    // The original file stays in place; only a copy is written.
    e_.files.Copy(path, *chosen);
}

void CaptureFiles::DeleteSelected() {
    // Without a capture directory nothing is deleted and the list is not refilled.
    if (CaptureDirectory(e_.settings).empty()) return;
    const std::vector<const FileItem*> selected = SelectedItems();
    if (selected.empty()) return;
    // Walks the selection from its end. Items with an empty path, announced but never written, are
    // passed over.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        const FileItem& item = **it;
        if (item.Path().empty()) continue;
        e_.files.Delete(item.Path());  // a file already gone is no failure here
        // For a media item, the bitmap of the same base is deleted too: "D:\Capture\kv01.mpg" also
        // removes "D:\Capture\kv01.bmp", while a kv01.avi beside it stays.
        if (item.Type() != ".bmp") {
            const std::size_t dot = item.Path().rfind('.');
            if (dot != std::string::npos) e_.files.Delete(item.Path().substr(0, dot + 1) + "bmp");
        }
    }
    // The list is rebuilt from the directory, so files left behind, such as a kv01.avi without its
    // bitmap, drop out of it.
    Fill();
}

void CaptureFiles::DeleteAll() {
    const std::string dir = CaptureDirectory(e_.settings);
    if (dir.empty()) return;
    // Deletes every kv file in the directory that is not a folder, listed or not, including media
    // files with no thumbnail.
    for (const platform::FoundFile& f : e_.files.Find(dir + "\\kv*.*")) {
        if (!f.directory) e_.files.Delete(dir + "\\" + f.name);
    }
    // No refill follows: the view and items_ are simply emptied, and nextId_ keeps counting.
    e_.view.Clear();
    items_.clear();
}

void CaptureFiles::Email() {
    const std::vector<const FileItem*> selected = SelectedItems();
    if (selected.empty()) return;
    std::string names, paths;
    // A single file is passed bare. With several, each one is followed by ";", the last included,
    // as in "a.mpg;b.bmp;".
    if (selected.size() == 1) {
        names = selected.front()->Name();
        paths = selected.front()->Path();
    } else {
        for (const FileItem* item : selected) {
            names += item->Name() + ";";
            paths += item->Path() + ";";
        }
    }
    // An empty system directory leaves no library path to build, so nothing is sent.
    const std::string system = e_.files.SystemDirectory();
    if (system.empty()) return;
    e_.mail.SendDocuments(system + "\\MAPI32.DLL", ";", paths, names);
}

void CaptureFiles::NextView() {
    if (!e_.view.Exists()) return;
    // Steps through LargeIcons, List and Details by their values 1, 2 and 3, then wraps back to
    // LargeIcons. mode_ is kept while the window is hidden and reset only when it is created.
    mode_ = mode_ == ViewMode::Details ? ViewMode::LargeIcons : static_cast<ViewMode>(static_cast<int>(mode_) + 1);
    e_.view.SetMode(mode_);
}

}  // namespace capturefiles
