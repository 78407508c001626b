/*
 * Builds the panel's button and display layout from a skin INI. A fixed table gives each button a
 * default rectangle, command and tooltip. Load reads the current skin number, then the panel
 * geometry, each button's rectangle and tooltip, and the display keys, all under names prefixed by
 * that number. Each key falls back to a default. LoadMovedButtons later places the logo, the open
 * button and the file-list buttons for a mode. SetChannelListOpen shifts either the content or the
 * channel list button by the list's extra width, and the hit test, rectangles and placements apply
 * that shift in 64 bits, clamped back to int.
 */
#include "skin/PanelLayout.h"
#include "common/Ids.h"

#include <cstdint>
#include <utility>

namespace skin {
namespace {

namespace cmd = ids::cmd;

// The fixed part of one button table entry.
struct ButtonDef {
    const char* stem;        // rectangle keys: stem + _X, _Y, _W, _H; nullptr: placed by the move load
    Rect rect;               // default rectangle
    std::uint16_t commandId;
    const char* tooltipKey;
    const char* tooltip;     // default tooltip
};

// Index order.
constexpr ButtonDef kButtons[kButtonCount] = {
    {"BTN_NUM0", {522, 104, 13, 13}, cmd::kDigit0, "IDS_NUM0", "num"},
    {"BTN_NUM1", {506, 40, 13, 13}, cmd::kDigit0 + 1, "IDS_NUM1", "num"},
    {"BTN_NUM2", {506, 56, 13, 13}, cmd::kDigit0 + 2, "IDS_NUM2", "num"},
    {"BTN_NUM3", {506, 72, 13, 13}, cmd::kDigit0 + 3, "IDS_NUM3", "num"},
    {"BTN_NUM4", {506, 88, 13, 13}, cmd::kDigit0 + 4, "IDS_NUM4", "num"},
    {"BTN_NUM5", {506, 104, 13, 13}, cmd::kDigit0 + 5, "IDS_NUM5", "num"},
    {"BTN_NUM6", {522, 40, 13, 13}, cmd::kDigit0 + 6, "IDS_NUM6", "num"},
    {"BTN_NUM7", {522, 56, 13, 13}, cmd::kDigit0 + 7, "IDS_NUM7", "num"},
    {"BTN_NUM8", {522, 72, 13, 13}, cmd::kDigit0 + 8, "IDS_NUM8", "num"},
    {"BTN_NUM9", {522, 88, 13, 13}, cmd::kDigit0 + 9, "IDS_NUM9", "num"},
    {"BTN_VOLDOWN", {36, 50, 31, 31}, cmd::kVolumeDown, "IDS_VOLDOWN", "Volume Down"},
    {"BTN_VOLUP", {288, 50, 28, 31}, cmd::kVolumeUp, "IDS_VOLUP", "Volume Up"},
    {"BTN_CHDOWN", {343, 26, 20, 30}, cmd::kChannelDown, "IDS_CHDOWN", "Channel down"},
    {"BTN_CHUP", {452, 26, 20, 30}, cmd::kChannelUp, "IDS_CHUP", "Channel up"},
    {"BTN_TVAIR", {8, 81, 59, 15}, cmd::kSourceAir, "IDS_TVAIR", "Air TV"},
    {"BTN_CABLE", {67, 81, 63, 15}, cmd::kSourceCable, "IDS_CABLE", "Cable"},
    {"BTN_COMPOSITE", {130, 81, 63, 15}, cmd::kSourceAvIn, "IDS_COMPOSITE", "AV-in"},
    {"BTN_SVIDEO", {193, 81, 63, 15}, cmd::kSourceSVideo, "IDS_SVIDEO", "S-Video"},
    {"BTN_ADD", {506, 120, 13, 13}, cmd::kAddChannel, "IDS_ADD", "Add"},
    {"BTN_DEC", {522, 120, 13, 13}, cmd::kRemoveChannel, "IDS_DEC", "delete"},
    {"BTN_CLOSE", {522, 9, 13, 13}, cmd::kStandby, "IDS_CLOSE", "Standby"},
    {"BTN_HIDEPANEL", {506, 9, 13, 13}, cmd::kHidePanel, "IDS_HIDE", "Minimize"},
    {"BTN_HELP", {490, 9, 13, 13}, cmd::kAbout, "IDS_HELP", "About"},
    {"BTN_REC", {36, 23, 31, 25}, cmd::kRecord, "IDS_REC", "Record Start/Stop"},
    {"BTN_PLAY", {225, 23, 31, 25}, cmd::kPlay, "IDS_PLAY", "PLAY"},
    {"BTN_FORWARD", {256, 23, 32, 25}, cmd::kForward, "IDS_FORWARD", "To Ending"},
    {"BTN_BACK", {130, 23, 32, 25}, cmd::kBack, "IDS_BACK", "To Starting"},
    {"BTN_PAUSE", {193, 23, 32, 25}, cmd::kPause, "IDS_PAUSE", "Pause"},
    {"BTN_STOP", {162, 23, 31, 25}, cmd::kStop, "IDS_STOP", "Stop"},
    {"BTN_STOPREC", {67, 23, 32, 25}, cmd::kTimeShift, "IDS_STOPREC", "Time Shift Start /Stop"},
    {"BTN_MUTE", {8, 50, 28, 31}, cmd::kMute, "IDS_MUTE", "Mute on/off"},
    {"BTN_FM", {256, 81, 63, 15}, cmd::kSourceFm, "IDS_FM", "FM"},
    {"BTN_CAPTUE", {162, 99, 31, 18}, cmd::kSnapshot, "IDS_CAPTURE", "Snapshot"},
    {"BTN_TIME", {36, 99, 31, 18}, cmd::kScheduleRecording, "IDS_TIME", "Schedule Recording"},
    {"BTN_CH", {193, 99, 32, 18}, cmd::kPreview, "IDS_CH", "Multi-Channel Preview"},
    {"BTN_TOOL", {67, 99, 32, 18}, cmd::kSettings, "IDS_TOOL", "Settings"},
    {"BTN_SCAN", {99, 99, 31, 18}, cmd::kScan, "IDS_SCAN", "Auto scan"},
    {"BTN_SKIN", {130, 99, 32, 18}, cmd::kNextSkin, "IDS_SKIN", "Change Skin"},
    {"BTN_OPENPANEL", {35, 135, 19, 20}, cmd::kFileList, "IDS_OPENPANEL", "Open/Close"},
    {nullptr, {0, 0, 0, 0}, cmd::kFileListEmail, "IDS_EMAIL", "Send by E-Mail"},
    {nullptr, {0, 0, 0, 0}, cmd::kFileListView, "IDS_LISTVIEW", "Change List View"},
    {nullptr, {0, 0, 0, 0}, cmd::kFileListPaint, "IDS_PAINT", "Paint"},
    {nullptr, {0, 0, 0, 0}, cmd::kFileListMovieEdit, "IDS_MOVIEEDIT", "Play Movie"},
    {"BTN_TELETEXT", {256, 99, 32, 18}, cmd::kTeletext, "IDS_TELETEXT", "Teletext"},
    {"BTN_STEREO", {225, 99, 31, 18}, cmd::kAudioSettings, "IDS_STEREO", "Audio setting"},
    {"BTN_LEFTOPEN", {0, 0, 18, 18}, cmd::kChannelList, "IDS_LEFTOPEN", "CH List"},
    {"BTN_LOGOKEST", {138, 135, 87, 14}, cmd::kWebsite, "IDS_LOGOKEST", "Website"},
    {nullptr, {0, 0, 1, 1}, cmd::kFileList, "IDS_CLOSEDOWN", "Close"},
};

// The order in which the load fills the entries.
constexpr int kLoadOrder[kButtonCount] = {
    14, 15, 16, 17, 31,                  // TVAIR, CABLE, COMPOSITE, SVIDEO, FM
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,        // NUM0 .. NUM9
    18, 19, 12, 13,                      // ADD, DEC, CHDOWN, CHUP
    33, 35, 36, 37, 32, 34, 44, 43,      // TIME, TOOL, SCAN, SKIN, CAPTUE, CH, STEREO, TELETEXT
    45, 46, 30, 10, 11,                  // LEFTOPEN, LOGOKEST, MUTE, VOLDOWN, VOLUP
    20, 21, 22,                          // CLOSE, HIDEPANEL, HELP
    29, 23, 28, 27, 26, 24, 25, 38,      // STOPREC, REC, STOP, PAUSE, BACK, PLAY, FORWARD, OPENPANEL
    39, 40, 41, 42, 47,                  // EMAIL, LISTVIEW, PAINT, MOVIEEDIT, DOWNCLOSE
};

// Rectangles of the move load, mode 1.
struct MovedDef {
    int index;
    const char* stem;
    Rect rect;
};
// In mode 1 these five buttons, which have no stem in kButtons and keep their table rectangles in
// Load, get rectangles from these keys or defaults.
constexpr MovedDef kMoved[] = {
    {kBtnEmail, "BTN_EMAIL", {66, 140, 63, 27}},
    {kBtnListView, "BTN_LISTVIEW", {129, 140, 63, 27}},
    {kBtnPaint, "BTN_PAINT", {255, 140, 63, 27}},
    {kBtnMovieEdit, "BTN_MOVIEEDIT", {192, 140, 63, 27}},
    {kBtnDownClose, "BTN_DOWNCLOSE", {50, 141, 17, 25}},
};

// Sums of INI values are taken in 64 bits and brought back into range, so
// that absurd keys cannot overflow.
int Clamp32(long long v) {
    // For example, 2147483600 + 100 clamps to INT32_MAX.
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

int ReadInt(platform::ProfileStore& ini, const std::string& section, const std::string& key, int def) {
    return static_cast<std::int32_t>(ini.ReadInt(section, key, def));
}

// Each of the four keys falls back to its own default, so a skin may override a single coordinate.
Rect ReadRect(platform::ProfileStore& ini, const std::string& section, const std::string& stem, Rect def) {
    Rect r;
    r.x = ReadInt(ini, section, stem + "_X", def.x);
    r.y = ReadInt(ini, section, stem + "_Y", def.y);
    r.w = ReadInt(ini, section, stem + "_W", def.w);
    r.h = ReadInt(ini, section, stem + "_H", def.h);
    return r;
}

void SetRect(PanelButton& b, Rect r) {
    b.x = r.x;
    b.y = r.y;
    b.width = r.w;
    b.height = r.h;
}

// Reads section keys in the order they are called, each into its field.
class KeyReader {
public:
    // Each call passes the field's current value as the default, so a field reset beforehand keeps
    // its struct default when the key is missing.
    KeyReader(platform::ProfileStore& ini, std::string section) : ini_(ini), section_(std::move(section)) {}

    void Int(const char* key, int& field) { field = ReadInt(ini_, section_, key, field); }
    void Pair(const std::string& stem, At& field) {
        field.x = ReadInt(ini_, section_, stem + "_X", field.x);
        field.y = ReadInt(ini_, section_, stem + "_Y", field.y);
    }
    void Dims(const std::string& stem, Size& field) {
        field.w = ReadInt(ini_, section_, stem + "_W", field.w);
        field.h = ReadInt(ini_, section_, stem + "_H", field.h);
    }
    void Box(const std::string& stem, Rect& field) { field = ReadRect(ini_, section_, stem, field); }

private:
    platform::ProfileStore& ini_;
    std::string section_;
};

// Window sizes and list offsets beyond any screen: a skin INI holding one
// gets the default in its place, so that the panel and its lists still come
// up at a size a user can see and a memory the surfaces can have.
constexpr int kMaxPanelExtent = 4096;

// Resets to defaults, then reads each key from section Panel under the skin prefix; skin 2, for
// example, reads 2PANEL_W. Offsets must lie within plus or minus 4096 and extents within 1..4096.
// A value outside its range leaves the default in place. For example, PANEL_W=0 keeps the default
// width.
void ReadGeometry(platform::ProfileStore& ini, const std::string& prefix, PanelGeometry& g) {
    g = PanelGeometry{};
    enum Kind { kOffset, kExtent, kOther };
    struct Key {
        const char* name;
        int PanelGeometry::*field;
        Kind kind;
    };
    static constexpr Key kKeys[] = {
        {"PANEL_LORR_X_OFFSET", &PanelGeometry::lorrXOffset, kOffset},
        {"PANEL_LORR_Y_OFFSET", &PanelGeometry::lorrYOffset, kOffset},
        {"PANEL_LORR_WIN_W", &PanelGeometry::lorrWinW, kExtent},
        {"PANEL_LORR_WIN_H", &PanelGeometry::lorrWinH, kExtent},
        {"PANEL_DOWN_X_OFFSET", &PanelGeometry::downXOffset, kOffset},
        {"PANEL_DOWN_Y_OFFSET", &PanelGeometry::downYOffset, kOffset},
        {"PANEL_DOWN_WIN_W", &PanelGeometry::downWinW, kExtent},
        {"PANEL_DOWN_WIN_H", &PanelGeometry::downWinH, kExtent},
        {"PANEL_LORR", &PanelGeometry::lorr, kOther},
        {"PANEL_DOWN_REPAINT_Y", &PanelGeometry::downRepaintY, kOther},
        {"PANEL_W", &PanelGeometry::panelW, kExtent},
        {"PANEL_H", &PanelGeometry::panelH, kExtent},
        {"PANEL_OPENLIST_W", &PanelGeometry::openListW, kExtent},
        {"PANEL_OPENLIST_H", &PanelGeometry::openListH, kExtent},
        {"PANEL_OPENLEFTLIST_W", &PanelGeometry::openLeftListW, kExtent},
        {"PANEL_OPENLEFTLIST_H", &PanelGeometry::openLeftListH, kExtent},
        {"PANEL_OPENALL_W", &PanelGeometry::openAllW, kExtent},
        {"PANEL_OPENALL_H", &PanelGeometry::openAllH, kExtent},
    };
    for (const Key& k : kKeys) {
        const int v = ReadInt(ini, "Panel", prefix + k.name, g.*k.field);
        const bool usable = k.kind == kOther || (k.kind == kOffset && v >= -kMaxPanelExtent && v <= kMaxPanelExtent) ||
                            (k.kind == kExtent && v > 0 && v <= kMaxPanelExtent);
        if (usable) g.*k.field = v;
    }
}

// Resets the display keys, then reads them. Some stems serve both Pair and Dims: FM_NUM_X and
// FM_NUM_Y fill fmStripDigits, while FM_NUM_W and FM_NUM_H fill fmDigit; SLIPOINT is read the same
// way.
void ReadDisplay(platform::ProfileStore& ini, const std::string& section, DisplayKeys& d) {
    d = DisplayKeys{};
    KeyReader r(ini, section);
    r.Int("LCD_TV_CH_OFFSET", d.chDigitStep);
    r.Pair("OSD_TUNER_FIRSTNUM", d.chUnits);
    r.Dims("CH_NUM", d.chDigit);
    r.Pair("OSD_NUMFORCH", d.chStrip);
    r.Int("LCD_W", d.source.w);
    r.Int("LCD_H", d.source.h);
    r.Pair("LCD_SOURCE", d.sourcePlace);
    r.Pair("LCD_AIR", d.airStrip);
    r.Pair("LCD_CABLE", d.cableStrip);
    r.Pair("LCD_AVIN", d.avinStrip);
    r.Pair("LCD_SVIDEO", d.svideoStrip);
    r.Pair("LCD_FM", d.fmStrip);
    static const char* const kClock[6] = {"LCD_SEC", "LCD_10SEC", "LCD_MIN", "LCD_10MIN", "LCD_HOUR", "LCD_10HOUR"};
    // clock is filled from the seconds units digit up to the tens of hours.
    for (int i = 0; i < 6; ++i) r.Pair(kClock[i], d.clock[static_cast<std::size_t>(i)]);
    r.Dims("LCD_CURTIME", d.clockDigit);
    r.Pair("LCD_CUR_TIME", d.clockStrip);
    r.Int("LCD_CUR_TIME_OFFSET", d.clockStep);
    r.Box("CHANGE_BTN_MUTEON", d.muteOn);
    r.Box("CHANGE_BTN_MUTEOFF", d.muteOff);
    r.Pair("PANEL_REC", d.recPlace);
    r.Dims("LCD_REC_STATE", d.recState);
    r.Pair("LCD_REC_STATE_ON", d.recOnStrip);
    r.Pair("LCD_REC_STATE_OFF", d.recOffStrip);
    r.Pair("LCD_CAP_TIME", d.capStrip);
    r.Int("LCD_CAP_TIME_OFFSET", d.capStep);
    r.Dims("LCD_CAPTIME", d.capDigit);
    static const char* const kCapture[6] = {"LCD_CAPSEC",  "LCD_CAP10SEC",  "LCD_CAPMIN",
                                            "LCD_CAP10MIN", "LCD_CAPHOUR", "LCD_CAP10HOUR"};
    for (int i = 0; i < 6; ++i) r.Pair(kCapture[i], d.capture[static_cast<std::size_t>(i)]);
    r.Pair("LCD_CAP_FILESIZE", d.sizeStrip);
    r.Int("LCD_CAP_FILESIZE_OFFSET", d.sizeStep);
    r.Dims("LCD_CAPFILESIZE", d.sizeDigit);
    for (int i = 0; i < 8; ++i) {
        // Key numbers start at 1: LCD_CAPFILESIZE_1_X and _Y fill fileSize[0].
        r.Pair("LCD_CAPFILESIZE_" + std::to_string(i + 1), d.fileSize[static_cast<std::size_t>(i)]);
    }
    r.Box("LCD_CHFMAVSV", d.modeLabel);
    r.Pair("LCD_CH", d.chLabelStrip);
    r.Pair("LCD_FMFREQ", d.fmLabelStrip);
    r.Pair("LCD_AVSV", d.avsvLabelStrip);
    r.Pair("FM_NUM", d.fmStripDigits);
    r.Dims("FM_NUM", d.fmDigit);
    // FM_NUM1 to FM_NUM4 fill fm[0] to fm[3]. Their X and Y keys are separate from the bare FM_NUM
    // keys above.
    for (int i = 0; i < 4; ++i) r.Pair("FM_NUM" + std::to_string(i + 1), d.fm[static_cast<std::size_t>(i)]);
    r.Int("TIMESHIFTPOINTX", d.timeShiftBar.x);
    r.Int("TIMESHIFTPOINTY", d.timeShiftBar.y);
    r.Int("TIMESHIFTWIDTH", d.timeShiftBar.w);
    r.Int("TIMESHIFTHEIGHT", d.timeShiftBar.h);
    r.Dims("SLIPOINT", d.sliderMark);
    r.Pair("SLIPOINT", d.sliderStrip);
    r.Int("LCD_VOLBAR_LTOR_DTOU", d.volumeVertical);
    r.Box("LCD_VOLBAR", d.volumeBar);
}

}  // namespace

// Every per-skin key is prefixed with the skin number as decimal text. For example, skin 3 gives
// the prefix "3" and the button section "3PANEL_BTN".
std::string SkinPrefix(int skinNumber) { return std::to_string(skinNumber); }

std::string ButtonSection(int skinNumber) { return SkinPrefix(skinNumber) + "PANEL_BTN"; }

// PanelNow in section Panel chooses the skin. It is 1 when missing.
int ReadPanelNow(platform::ProfileStore& panelIni) { return ReadInt(panelIni, "Panel", "PanelNow", 1); }

std::string ReadPanelHttp(platform::ProfileStore& panelIni, int skinNumber) {
    // Empty when the skin has no PANEL_HTTP key.
    return panelIni.ReadText("Panel", SkinPrefix(skinNumber) + "PANEL_HTTP", "", 260);
}

// Gives every button its table defaults before any Load, with all buttons active. Entries without
// a stem keep their table rectangle.
PanelLayout::PanelLayout() {
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonDef& def = kButtons[i];
        PanelButton& b = buttons_[static_cast<std::size_t>(i)];
        SetRect(b, def.rect);
        b.active = 1;
        b.commandId = def.commandId;
        b.tooltip = def.tooltip;
    }
}

// The content offset and channel list state are reset together. This keeps SetChannelListOpen's
// flag consistent with an offset of zero, so an offset taken from the previous skin's widths
// cannot persist.
void PanelLayout::Load(platform::ProfileStore& ini) {
    skinNumber_ = ReadPanelNow(ini);
    const std::string prefix = SkinPrefix(skinNumber_);
    const std::string section = ButtonSection(skinNumber_);
    contentOffset_ = 0;
    channelListOpen_ = false;

    ReadGeometry(ini, prefix, geometry_);

    // kLoadOrder names each of the 48 indexes once, so every button is reset. The order fixes the
    // sequence of INI reads.
    for (int index : kLoadOrder) {
        const ButtonDef& def = kButtons[index];
        PanelButton& b = buttons_[static_cast<std::size_t>(index)];
        // Entries without a stem keep their table rectangle until LoadMovedButtons runs in mode 1.
        SetRect(b, def.stem ? ReadRect(ini, section, def.stem, def.rect) : def.rect);
        b.tooltip = ini.ReadText(section, def.tooltipKey, def.tooltip, kTooltipCapacity);
        b.active = 1;
        b.commandId = def.commandId;
    }

    ReadDisplay(ini, section, display_);
}

// Mode 1 moves the logo, takes the open button from the MOVE keys when those are used, and gives
// the five moved buttons their rectangles. Any other mode restores the logo and the open button
// from the ordinary keys and gives the moved buttons zero size.
void PanelLayout::LoadMovedButtons(platform::ProfileStore& ini, int mode) {
    const std::string section = ButtonSection(skinNumber_);
    PanelButton& logo = buttons_[kBtnLogo];
    PanelButton& open = buttons_[kBtnOpenPanel];
    const Rect openBase = kButtons[kBtnOpenPanel].rect;

    if (mode == 1) {
        logo.x = ReadInt(ini, section, "BTN_LOGOMOVE_X", 138);
        logo.y = ReadInt(ini, section, "BTN_LOGOMOVE_Y", 336);

        // A missing or zero BTN_OPENPANELMOVE_X selects the open button's ordinary keys.
        if (ReadInt(ini, section, "BTN_OPENPANELMOVE_X", 0) != 0) {
            SetRect(open, ReadRect(ini, section, "BTN_OPENPANELMOVE", {35, 336, 19, 20}));
        } else {
            SetRect(open, ReadRect(ini, section, "BTN_OPENPANEL", openBase));
        }
        open.active = 1;
        open.commandId = kButtons[kBtnOpenPanel].commandId;
        open.tooltip = ini.ReadText(section, "IDS_OPENPANEL", kButtons[kBtnOpenPanel].tooltip, kTooltipCapacity);

        for (const MovedDef& m : kMoved) {
            SetRect(buttons_[static_cast<std::size_t>(m.index)], ReadRect(ini, section, m.stem, m.rect));
        }
        return;
    }

    const Rect logoBase = kButtons[kBtnLogo].rect;
    logo.x = ReadInt(ini, section, "BTN_LOGOKEST_X", logoBase.x);
    logo.y = ReadInt(ini, section, "BTN_LOGOKEST_Y", logoBase.y);
    SetRect(open, ReadRect(ini, section, "BTN_OPENPANEL", openBase));
    // A zero-size rectangle can never pass HitTest's strict comparisons, so these buttons cannot
    // be clicked.
    for (const MovedDef& m : kMoved) SetRect(buttons_[static_cast<std::size_t>(m.index)], Rect{});
}

// A repeated call with the same state returns early, so the shift is never applied twice. With
// lorr 0, every button but the list button moves by delta. With lorr 1, only the list button
// moves, forward on open and back on close. Other lorr values change only the flag. For example,
// openLeftListW 600 with panelW 540 gives a delta of 60.
void PanelLayout::SetChannelListOpen(bool open) {
    if (open == channelListOpen_) return;
    channelListOpen_ = open;
    const long long delta = static_cast<long long>(geometry_.openLeftListW) - geometry_.panelW;
    PanelButton& listButton = buttons_[kChannelListButton];
    if (geometry_.lorr == 0) {
        contentOffset_ = open ? Clamp32(delta) : 0;
    } else if (geometry_.lorr == 1) {
        contentOffset_ = 0;
        listButton.x = Clamp32(listButton.x + (open ? delta : -delta));
    }
}

// The comparisons are strict, so edges do not count. A button at x=506 with width 13 is hit for x
// from 507 to 518. The channel list button ignores contentOffset_.
bool PanelLayout::HitTest(int index, int x, int y) const {
    if (index < 0 || index >= kButtonCount) return false;
    const PanelButton& b = buttons_[static_cast<std::size_t>(index)];
    const long long left = static_cast<long long>(b.x) + (index == kChannelListButton ? 0 : contentOffset_);
    const long long top = b.y;
    return x > left && y > top && x < left + b.width && y < top + b.height;
}

// Where buttons overlap, the first active one in index order wins. Returns kNoButton when nothing
// is hit.
int PanelLayout::FindButton(int x, int y) const {
    for (int i = 0; i < kButtonCount; ++i) {
        if (buttons_[static_cast<std::size_t>(i)].active == 1 && HitTest(i, x, y)) return i;
    }
    return kNoButton;
}

// An index out of range gives an empty rectangle.
Rect PanelLayout::ButtonRect(int index) const {
    if (index < 0 || index >= kButtonCount) return {};
    const PanelButton& b = buttons_[static_cast<std::size_t>(index)];
    const int offset = index == kChannelListButton ? 0 : contentOffset_;
    return {Clamp32(static_cast<long long>(b.x) + offset), b.y, b.width, b.height};
}

// Any state other than these three gives the plain panel size.
Size PanelLayout::StateSize(int state) const {
    const PanelGeometry& g = geometry_;
    switch (state) {
        case kStateDown: return {g.openListW, g.openListH};
        case kStateLorR: return {g.openLeftListW, g.openLeftListH};
        case kStateAll: return {g.openAllW, g.openAllH};
        default: return {g.panelW, g.panelH};
    }
}

Placement PanelLayout::ChannelListPlacement(int panelLeft, int panelTop) const {
    const PanelGeometry& g = geometry_;
    return {Clamp32(static_cast<long long>(panelLeft) + g.lorrXOffset),
            Clamp32(static_cast<long long>(panelTop) + g.lorrYOffset), g.lorrWinW, g.lorrWinH};
}

// Unlike the channel list, the file list adds contentOffset_, so it follows content that shifted
// for an open channel list.
Placement PanelLayout::FileListPlacement(int panelLeft, int panelTop) const {
    const PanelGeometry& g = geometry_;
    return {Clamp32(static_cast<long long>(panelLeft) + g.downXOffset + contentOffset_),
            Clamp32(static_cast<long long>(panelTop) + g.downYOffset), g.downWinW, g.downWinH};
}

// An index out of range is ignored.
void PanelLayout::SetTooltip(int index, std::string text) {
    if (index < 0 || index >= kButtonCount) return;
    buttons_[static_cast<std::size_t>(index)].tooltip = std::move(text);
}

}  // namespace skin
