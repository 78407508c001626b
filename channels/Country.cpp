/*
 * Works out country settings from a telephone country code and runs the country dialog.
 * FindPosition gives the dialog a list position for the code. SearchCountry walks the library
 * table for ApplyCountry, which writes the chosen code, the position, the name and everything
 * taken from the matched table entry into the settings INI. The dialog's OK hands its code field
 * and list selection to ApplyCountry. The code field can be set by auto-detect from [intl]
 * iCountry or by picking a list entry.
 */
#include "channels/Country.h"

#include <cctype>
#include <cstdint>


namespace channels {

namespace {

namespace cd = country_dialog;

// The number at the start of a text, as the profile functions read it.
int LeadingInt(const std::string& text) {
    // Reads an optional sign and then digits, and stops at the first other character, so "+44abc"
    // gives 44 and "", "-" or "abc" give 0; the value is clamped at INT32_MAX so that negating it
    // still fits an int.
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t v = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > INT32_MAX) v = INT32_MAX;
    }
    return static_cast<int>(negative ? -v : v);
}

std::string Num(int v) { return std::to_string(v); }

}  // namespace

int FindPosition(FreqLibrary& library, int count, int code) {
    // Both fixed positions are returned without asking the library, so they hold even when count
    // is 0.
    if (code == 1) return kPositionForCode1;
    if (code == 7) return kPositionForCode7;
    for (int position = 0; position < count; ++position) {
        if (library.Lookup(-1, position, kBandCable, 0).code == code) return position;
    }
    // A negative count is treated as 0, so count -3 gives 1 and count 200 gives 201.
    return (count < 0 ? 0 : count) + 1;
}

CountrySearch SearchCountry(FreqLibrary& library, int count, int code) {
    CountrySearch s;
    // When no entry matches, the loop ends with position count - 1 and last holding that entry's
    // answer; when count <= 0 the defaults (-1, unmatched, empty FreqInfo) come back.
    for (int position = 0; position < count; ++position) {
        s.position = position;
        s.last = library.Lookup(-1, position, kBandCable, 0);
        if (s.last.code == code) {
            s.matched = true;
            break;
        }
    }
    return s;
}

StandardLimits LimitsForStandard(int standard) {
    // Standards 0..3, 9 and 10 get the 55.25..801.25 MHz raster with a 5 MHz range, but only 0..3
    // are labelled NTSC; standard 9, for example, gives MinFreq "55250000" together with "PAL".
    const bool ntscRaster = (standard >= 0 && standard <= 3) || standard == 9 || standard == 10;
    const bool ntsc = standard >= 0 && standard <= 3;
    StandardLimits l = ntscRaster ? StandardLimits{"55250000", "801250000", "5000000", ""}
                                  : StandardLimits{"45000000", "863250000", "3000000", ""};
    l.analog = ntsc ? "NTSC" : "PAL";
    return l;
}

int ApplyCountry(const CountryEnv& env, const std::string& codeText, int selectedPosition,
                 const std::function<std::string(int)>& nameAt) {
    platform::ProfileStore& ini = env.settings;
    ini.WriteText("ZUNTO", "CountryCode", codeText);
    // CountryCode keeps the text exactly as typed, while the search uses only its leading number;
    // "49x" stores "49x" and searches for 49.
    const int code = LeadingInt(codeText);
    ini.WriteText("ZUNTO", "DEFAULTCOUNTRY", Num(static_cast<std::int32_t>(env.winIni.ReadInt("intl", "iCountry", 1))));

    const CountrySearch found = SearchCountry(env.library, env.count, code);
    const bool validSelection = selectedPosition >= 0 && selectedPosition < env.count;
    // A valid list selection wins over the search; otherwise the search's position is used, with
    // -1 (an empty table) stored as 0.
    const int stored = validSelection ? selectedPosition : (found.position >= 0 ? found.position : 0);
    ini.WriteText("ZUNTO", "CodePos", Num(stored));
    ini.WriteText("ZUNTO", "DEFAULTNAME", nameAt ? nameAt(stored) : std::string());

    // The standard and the channel ranges come from the entry the code search ended on, whether or
    // not it matched, and not from selectedPosition.
    const int standard = found.last.standard;
    const StandardLimits limits = LimitsForStandard(standard);
    ini.WriteText("ZUNTO", "MaxFreq", limits.maxFreq);
    ini.WriteText("ZUNTO", "MinFreq", limits.minFreq);
    ini.WriteText("ZUNTO", "Range", limits.range);
    ini.WriteText("vemla", "AnalogStandard", limits.analog);
    ini.WriteText("VideoStandard", "VideoStandard", Num(standard));
    ini.WriteText("AudioFormat", "AudioFormat", "2");

    // The ranges of the entry the search reached; an empty table has none.
    FreqInfo air, cable;
    if (found.position >= 0) {
        air = env.library.Lookup(found.last.code, found.position, kBandAir, 0);
        cable = env.library.Lookup(found.last.code, found.position, kBandCable, 0);
    }
    ini.WriteText("ZUNTO", "Maxair", Num(air.maxChannel));
    ini.WriteText("ZUNTO", "Minair", Num(air.minChannel));
    ini.WriteText("ZUNTO", "Max", Num(cable.maxChannel));
    ini.WriteText("ZUNTO", "Min", Num(cable.minChannel));
    return stored;
}

DialogOrigin CountryDialogOrigin(int screenWidth, int screenHeight) {
    // Puts the corner 260 left of and 65 above the screen centre; on 1920 x 1080 that is (700,
    // 475).
    return {screenWidth / 2 - 260, screenHeight / 2 - 65};
}

int CountryDialog::SystemCountryCode() {
    return static_cast<std::int32_t>(env_.winIni.ReadInt("intl", "iCountry", 1));
}

void CountryDialog::SelectPosition(platform::DialogView& view, int position) {
    // A position outside the 244 names clears the selection (-1), so an unknown code leaves
    // nothing selected.
    const bool inList = position >= 0 && position < kCountryNameCount;
    view.ListSelect(cd::kList, inList ? position : -1);
}

void CountryDialog::OnInit(platform::DialogView& view) {
    // The texts come from the panel INI section named after the skin number, e.g. "3PANEL_BTN" for
    // skin 3, with the English defaults when keys are missing.
    const std::string section = Num(skin_) + "PANEL_BTN";
    struct Text {
        int id;
        const char* key;
        const char* def;
        std::size_t capacity;
    };
    static constexpr Text kTexts[] = {
        {cd::kGroup, "IDCCOUNCODE", "Country Code", 50},
        {cd::kAutoDetect, "IDCRADIO1", "Auto Detect OS Country Code", 100},
        {cd::kSelectCountry, "IDCRADIO2", "Select Country Code:", 100},
        {cd::kCodeLabel, "IDCCODE", "Code:", 50},
        {cd::kOk, "IDOKCOUNTRY", "OK", 50},
    };
    for (const Text& t : kTexts) view.SetText(t.id, panelIni_.ReadText(section, t.key, t.def, t.capacity));

    const int code = SystemCountryCode();
    view.SetText(cd::kCodeField, Num(code));
    view.Check(cd::kAutoDetect, true);
    view.Check(cd::kSelectCountry, false);
    view.Enable(cd::kList, false);

    view.ListReset(cd::kList);
    // Key k fills list row k - 1, so the list rows line up with table positions.
    for (int k = 1; k <= kCountryNameCount; ++k) {
        view.ListAdd(cd::kList, panelIni_.ReadText(section, Num(k), "", kCountryNameCapacity));
    }
    const int position = FindPosition(env_.library, env_.count, code);
    SelectPosition(view, position);
    // DefCodePos is stored even when the position selects no list row.
    env_.settings.WriteText("ZUNTO", "DefCodePos", Num(position));
}

bool CountryDialog::OnCommand(platform::DialogView& view, int id, int notifyCode, std::intptr_t) {
    switch (id) {
        case cd::kList:
            // Only a selection change acts, but every notification from the list is reported as
            // handled.
            if (notifyCode == platform::command::kSelectionChange) OnListSelection(view);
            return true;
        case cd::kAutoDetect:
            OnAutoDetect(view);
            return true;
        case cd::kSelectCountry:
            OnSelectCountry(view);
            return true;
        case cd::kOk:
            OnOk(view);
            return true;
        default:
            return false;
    }
}

void CountryDialog::OnListSelection(platform::DialogView& view) {
    const int selected = view.ListSelection(cd::kList);
    // Rows past the library's table leave the code field as it was.
    if (selected < 0 || selected >= env_.count) return;  // no entry of the library's table
    view.SetText(cd::kCodeField, Num(env_.library.Lookup(-1, selected, kBandCable, 0).code));
}

void CountryDialog::OnAutoDetect(platform::DialogView& view) {
    const int code = SystemCountryCode();
    view.SetText(cd::kCodeField, Num(code));
    SelectPosition(view, FindPosition(env_.library, env_.count, code));
    view.Check(cd::kAutoDetect, true);
    view.Check(cd::kSelectCountry, false);
    view.Enable(cd::kList, false);
}

void CountryDialog::OnSelectCountry(platform::DialogView& view) {
    view.Check(cd::kSelectCountry, true);
    view.Check(cd::kAutoDetect, false);
    view.Enable(cd::kList, true);
}

void CountryDialog::OnOk(platform::DialogView& view) {
    // The list selection may come from auto-detect rather than from the user; ApplyCountry prefers
    // it over the code search whenever it lies inside the table.
    ApplyCountry(env_, view.GetText(cd::kCodeField), view.ListSelection(cd::kList),
                 [&view](int position) { return view.ListItemText(cd::kList, position); });
    view.Close(cd::kOk);
}

}  // namespace channels
