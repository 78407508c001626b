/*
 * Runs the Record page. OnInit fills the size, audio and video bitrate lists from the [vemla] keys
 * and the video standard, and OnCommand routes each click or confirmed choice to a handler that
 * writes the new value at once. Sizes come from one of two families chosen by the video standard.
 * The video bitrate rows depend on both the stream format and whether the stored size is small, so
 * each handler refills and reselects the dependent lists after writing. Disc formats (VCD, DVD)
 * take fixed values and leave the lists without a selection. The TV window is asked about MPEG-4
 * codecs while the page opens, and is told after a disc format or size change.
 */
#include "settings/RecordPage.h"

#include <algorithm>
#include <span>
#include <vector>

#include "common/Ids.h"
#include "platform/DialogControls.h"
#include "platform/WinConst.h"

namespace settings {

namespace {

namespace rp = record_page;
namespace win = platform::win;

// Section of every key the page reads or writes through Read and Write; the video standard is read
// from its own section instead.
constexpr char kSection[] = "vemla";
constexpr char kDefaultVideoBitrate[] = "1000000";
constexpr char kDefaultAudioBitrate[] = "224000";
constexpr char kTeletextSize[] = "352x288";

struct Family {
    std::vector<const char*> sizes;
    const char* vcdSize;
    const char* vcdLabel;
    const char* dvdSize;
    const char* dvdLabel;
};

// Each family gives the rows of the size list plus the fixed size and radio label for VCD and DVD;
// the 576-line family has only two sizes, so a size stored under the other standard has no row in
// its list.
const Family k480Lines{{"320x240", "352x240", "640x480", "720x480"}, "352x240", "VCD (352x240)", "720x480", "DVD (720x480)"};
const Family k576Lines{{"352x288", "720x576"}, "352x288", "VCD (352x288)", "720x576", "DVD (720x576)"};

// Rows of the audio bitrate list; only OnInit fills it, and the disc formats only clear its
// selection, so these rows stay for the page's life.
const char* const kAudioBitrates[] = {"64000",  "96000",  "112000", "128000", "160000",
                                      "192000", "224000", "256000", "320000", "384000"};

// Video bitrate rows by format and size class: MPEG1 and MPEG2 share the small list, MPEG4 and
// DIVX share theirs, and every list holds "1000000", so the default video bitrate always has a row
// once a stream format is chosen.
const char* const kMpegSmall[] = {"1000000", "1500000", "2000000"};
const char* const kMpeg1Large[] = {"1000000", "1500000", "2000000", "4000000"};
const char* const kMpeg2Large[] = {"1000000", "1500000", "2000000", "4000000", "6000000"};
const char* const kMpeg4Small[] = {"250000", "500000", "750000", "1000000", "1500000", "2000000"};
const char* const kMpeg4Large[] = {"500000", "750000", "1000000", "1500000", "2000000", "4000000", "6000000"};

// Maps a stream format radio button to its CompressFormat text; VCD and DVD are not in this table,
// which is how IsStreamFormat tells stream formats from disc formats.
struct StreamFormat {
    int radio;
    const char* name;   // as stored in CompressFormat
};

const StreamFormat kStreamFormats[] = {
    {rp::kMpeg1, "MPEG1"}, {rp::kMpeg2, "MPEG2"}, {rp::kMsMpeg4, "MPEG4"}, {rp::kOtherMpeg4, "DIVX"}};

// The sizes that get the smaller bitrate lists; an empty or any other stored size counts as large.
bool IsSmall(const std::string& size) { return size == "352x288" || size == "352x240" || size == "320x240"; }

bool IsStreamFormat(const std::string& format) {
    return std::any_of(std::begin(kStreamFormats), std::end(kStreamFormats),
                       [&](const StreamFormat& f) { return format == f.name; });
}

// Any other format, such as VCD or DVD, yields no rows, so Fill leaves the video bitrate list
// empty.
std::span<const char* const> VideoBitrates(const std::string& format, bool small) {
    if (format == "MPEG1") return small ? std::span<const char* const>(kMpegSmall) : kMpeg1Large;
    if (format == "MPEG2") return small ? std::span<const char* const>(kMpegSmall) : kMpeg2Large;
    if (format == "MPEG4" || format == "DIVX") return small ? std::span<const char* const>(kMpeg4Small) : kMpeg4Large;
    return {};
}

void Fill(platform::ListBox& list, std::span<const char* const> rows) {
    list.Reset();
    for (const char* row : rows) list.Add(row);
}

// The selection is cleared before disabling, so the list shows nothing while a disc format holds
// fixed values.
void DisableWithoutSelection(platform::DialogView& view, int id) {
    platform::ComboBox list(view, id);
    list.Select(-1);
    list.Enable(false);
}

}  // namespace

// Any command other than the two codec answers leaves the session unchanged; a non-zero answer is
// stored as 1.
void StoreCodecAnswer(core::PanelSession& s, std::uint16_t command, std::intptr_t value) {
    const std::int32_t available = value != 0 ? 1 : 0;
    if (command == ids::cmd::kRecordPageValueA) s.MsMpeg4Codec = available;
    if (command == ids::cmd::kRecordPageValueB) s.OtherMpeg4Codec = available;
}

// Every read and write goes straight to the settings INI, so the page keeps no copy of the values
// between handlers.
std::string RecordPage::Read(const char* key) { return d_.settings.ReadText(kSection, key, "", kPathCapacity); }

void RecordPage::Write(const char* key, const std::string& value) { d_.settings.WriteText(kSection, key, value); }

// The video standard decides the sizes: up to 3 the 480-line family.
bool RecordPage::Family576() { return d_.settings.ReadInt("VideoStandard", "VideoStandard", 1) > 3; }

// Looked up each time it is needed, so a Teletext window opened or closed while the page is up is
// seen at the next change.
bool RecordPage::TeletextOpen() { return d_.windows.Find("", kTeletextWindowTitle) != 0; }

// The rows depend on the stored CaptureStreamSize, not on the size list's selection, so the size
// must be written before this is called.
void RecordPage::FillVideoBitrates(platform::DialogView& view, const std::string& format) {
    platform::ComboBox list(view, rp::kVideoBitrate);
    Fill(list, VideoBitrates(format, IsSmall(Read("CaptureStreamSize"))));
}

// An empty stored video bitrate is replaced by the default first; an empty audio one is not, but
// RowWithText finds no row for empty text, so it falls back the same way. For example MPEG2 at
// 720x576 stored as 6000000, then 352x288 chosen: the small list has no 6000000, so 1000000 is
// written and selected.
void RecordPage::SelectStoredBitrate(platform::DialogView& view, bool video) {
    const char* key = video ? "CaptureBitRate" : "CaptureAudioBitRate";
    const char* fallback = video ? kDefaultVideoBitrate : kDefaultAudioBitrate;
    platform::ComboBox list(view, video ? rp::kVideoBitrate : rp::kAudioBitrate);
    std::string stored = Read(key);
    if (video && stored.empty()) {
        Write(key, fallback);
        stored = fallback;
    }
    int row = RowWithText(list, stored);
    if (row < 0) {
        Write(key, fallback);
        row = RowWithText(list, fallback);
    }
    list.Select(row);
}

// A stored "480x480" becomes the first size; otherwise the stored size is
// selected when the list has it.
void RecordPage::SizeForStreamFormat(platform::DialogView& view) {
    platform::ComboBox list(view, rp::kSize);
    const std::string stored = Read("CaptureStreamSize");
    if (stored == "480x480") {
        list.Select(0);
        Write("CaptureStreamSize", list.ItemText(0));
    } else {
        // An unlisted size clears the selection, for example the Teletext size 352x288 within the
        // 480-line family.
        list.Select(RowWithText(list, stored));
    }
}

// To the TV window as it is now: a handle kept from before may name no
// window, or by now another program's.
void RecordPage::CaptureSettingsChanged() { d_.tv.Send(ids::tv::kCaptureSettingsChanged, 1); }

// Control texts and the directory field are set before any list is built.
void RecordPage::OnInit(platform::DialogView& view) {
    for (const skin::ControlText& t : d_.texts.ControlTexts(skin::TextGroup::RecordPage)) view.SetText(t.control, t.text);
    platform::TextField(view, rp::kDirectory).SetText(Read("CaptureFile"));

    const Family& family = Family576() ? k576Lines : k480Lines;
    platform::ComboBox sizes(view, rp::kSize);
    Fill(sizes, family.sizes);
    std::string size = Read("CaptureStreamSize");
    // An empty size becomes the family's first small size and is written, so the bitrate lists
    // built below read a stored size.
    if (size.empty()) {
        size = Family576() ? "352x288" : "320x240";
        Write("CaptureStreamSize", size);
    }
    // A size not in the list shows the first row and stays stored.
    sizes.Select(std::max(RowWithText(sizes, size), 0));

    platform::ComboBox audio(view, rp::kAudioBitrate);
    Fill(audio, kAudioBitrates);
    SelectStoredBitrate(view, false);

    // An empty format defaults to MPEG1 and is stored. MPEG1 and MPEG2 are set up here, while
    // MPEG4 and DIVX wait until after the codec answers below, which enable their radios.
    std::string format = Read("CompressFormat");
    if (format.empty()) {
        format = "MPEG1";
        Write("CompressFormat", format);
    }
    if (format == "MPEG1" || format == "MPEG2") {
        platform::RadioButton(view, format == "MPEG1" ? rp::kMpeg1 : rp::kMpeg2).SetChecked(true);
        FillVideoBitrates(view, format);
        SelectStoredBitrate(view, true);
    } else if (format == "VCD") {
        DisableWithoutSelection(view, rp::kAudioBitrate);
        DisableWithoutSelection(view, rp::kVideoBitrate);
        DisableWithoutSelection(view, rp::kSize);
        platform::RadioButton(view, rp::kVcd).SetChecked(true);
    } else if (format == "DVD") {
        DisableWithoutSelection(view, rp::kAudioBitrate);
        DisableWithoutSelection(view, rp::kSize);
        platform::ComboBox(view, rp::kVideoBitrate).Reset();
        platform::RadioButton(view, rp::kDvd).SetChecked(true);
    }

    // The TV window answers each question with the panel command that
    // stores the answer, before the send returns.
    d_.tv.Send(ids::tv::kAskMsMpeg4Codec, 0);
    d_.tv.Send(ids::tv::kAskOtherMpeg4Codec, 0);
    // These read the session values StoreCodecAnswer wrote while the two sends ran.
    platform::RadioButton(view, rp::kMsMpeg4).Enable(d_.s.MsMpeg4Codec != 0);
    platform::RadioButton(view, rp::kOtherMpeg4).Enable(d_.s.OtherMpeg4Codec != 0);

    if (format == "MPEG4" || format == "DIVX") {
        platform::RadioButton(view, format == "MPEG4" ? rp::kMsMpeg4 : rp::kOtherMpeg4).SetChecked(true);
        FillVideoBitrates(view, format);
        SelectStoredBitrate(view, true);
    }

    // The labels carry the family's disc size, so they follow the video standard.
    platform::RadioButton(view, rp::kVcd).SetText(family.vcdLabel);
    platform::RadioButton(view, rp::kDvd).SetText(family.dvdLabel);

    // While Teletext runs the size is held, so the size list and the DVD choice are disabled;
    // otherwise the DVD radio is enabled again.
    if (TeletextOpen()) {
        sizes.Enable(false);
        platform::RadioButton(view, rp::kDvd).Enable(false);
    } else {
        platform::RadioButton(view, rp::kDvd).Enable(true);
    }
}

// Called only with one of the four stream format ids, so `chosen` names a table entry. Audio is
// reselected and enabled again first, undoing a disc format's disabling; the size is settled and
// written before FillVideoBitrates reads it.
void RecordPage::StreamFormatChosen(platform::DialogView& view, int id) {
    const auto chosen = std::find_if(std::begin(kStreamFormats), std::end(kStreamFormats),
                                     [id](const StreamFormat& f) { return f.radio == id; });
    const bool mpeg4 = id == rp::kMsMpeg4 || id == rp::kOtherMpeg4;
    SelectStoredBitrate(view, false);
    platform::ComboBox(view, rp::kAudioBitrate).Enable(true);
    platform::ComboBox videoList(view, rp::kVideoBitrate);
    videoList.Reset();
    platform::ComboBox sizes(view, rp::kSize);
    // Only MPEG1 and MPEG2 are held at the Teletext size while Teletext runs; the MPEG-4 formats
    // keep the size list enabled.
    if (!mpeg4 && TeletextOpen()) {
        Write("CaptureStreamSize", kTeletextSize);
        sizes.Enable(false);
    } else {
        sizes.Enable(true);
    }
    SizeForStreamFormat(view);
    Write("CompressFormat", chosen->name);
    videoList.Enable(true);
    FillVideoBitrates(view, chosen->name);
    SelectStoredBitrate(view, true);
}

// Writes fixed values for all four keys and then tells the TV window; for example DVD in the
// 576-line family stores 720x576, DVD, 6000000 and 224000.
void RecordPage::DiscFormatChosen(platform::DialogView& view, int id) {
    const Family& family = Family576() ? k576Lines : k480Lines;
    const bool dvd = id == rp::kDvd;
    DisableWithoutSelection(view, rp::kAudioBitrate);
    DisableWithoutSelection(view, rp::kSize);
    DisableWithoutSelection(view, rp::kVideoBitrate);
    Write("CaptureStreamSize", dvd ? family.dvdSize : family.vcdSize);
    Write("CompressFormat", dvd ? "DVD" : "VCD");
    Write("CaptureBitRate", dvd ? "6000000" : "1500000");
    Write("CaptureAudioBitRate", kDefaultAudioBitrate);
    CaptureSettingsChanged();
}

void RecordPage::SizeChosen(platform::DialogView& view) {
    // Ignored while Teletext runs, since the size is held then; with no selection nothing is
    // written.
    if (TeletextOpen()) return;
    platform::ComboBox sizes(view, rp::kSize);
    const int row = sizes.Selection();
    if (row < 0) return;
    // The video list is emptied first; under VCD or DVD it stays empty, because only stream
    // formats refill it.
    platform::ComboBox(view, rp::kVideoBitrate).Reset();
    Write("CaptureStreamSize", sizes.ItemText(row));
    const std::string format = Read("CompressFormat");
    if (IsStreamFormat(format)) {
        FillVideoBitrates(view, format);
        SelectStoredBitrate(view, true);
    }
    CaptureSettingsChanged();
}

// The working directory takes the chosen folder when the recordings' paths
// in it still fit the suite's path buffers; a longer one is refused.
void RecordPage::Browse(platform::DialogView& view) {
    const std::optional<std::string> folder = d_.folders.ChooseFolder(view.Window(), kFolderBrowserTitle);
    // A cancelled browser returns no folder and leaves both the field and the key unchanged.
    if (!folder) return;
    // For example a 246-character folder plus 13 is 259 and is kept; a 247-character one gives 260
    // and is refused.
    if (folder->size() + kRecordingNameReserve > kLongestPath) {
        d_.host.ShowMessage(kPathTooLongText);
        return;
    }
    Write("CaptureFile", *folder);
    platform::TextField(view, rp::kDirectory).SetText(*folder);
}

// The first switch lets through only the notification each control acts on and returns false for
// the rest, leaving them to default handling. While the session is scanning, the accepted
// notifications are swallowed without any change.
bool RecordPage::OnCommand(platform::DialogView& view, int id, int code, std::intptr_t) {
    switch (id) {
    case rp::kMpeg1:
    case rp::kMpeg2:
    case rp::kMsMpeg4:
    case rp::kOtherMpeg4:
    case rp::kVcd:
    case rp::kDvd:
    case rp::kBrowse:
        if (code != platform::command::kClicked) return false;
        break;
    case rp::kSize:
    case rp::kVideoBitrate:
    case rp::kAudioBitrate:
        if (code != platform::command::kSelectionConfirmed) return false;
        break;
    case rp::kDirectory:
        if (code != platform::command::kEditUpdate) return false;
        break;
    default:
        return false;
    }
    if (d_.s.Scanning()) return true;
    switch (id) {
    case rp::kMpeg1:
    case rp::kMpeg2:
    case rp::kMsMpeg4:
    case rp::kOtherMpeg4: StreamFormatChosen(view, id); break;
    case rp::kVcd:
    case rp::kDvd: DiscFormatChosen(view, id); break;
    case rp::kSize: SizeChosen(view); break;
    case rp::kVideoBitrate:
    case rp::kAudioBitrate: {
        platform::ComboBox list(view, id);
        const int row = list.Selection();
        // Only a selected row is stored; a list without a selection writes nothing.
        if (row >= 0) Write(id == rp::kVideoBitrate ? "CaptureBitRate" : "CaptureAudioBitRate", list.ItemText(row));
        break;
    }
    // Every edit update writes the field's whole text, so CaptureFile follows typing key by key.
    case rp::kDirectory: Write("CaptureFile", platform::TextField(view, rp::kDirectory).Text()); break;
    case rp::kBrowse: Browse(view); break;
    default: break;
    }
    return true;
}

}  // namespace settings
