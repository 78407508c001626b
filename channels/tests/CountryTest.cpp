// Country selection over the frequency tables: the position search, the
// settings derived from a country, and the country dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "channels/Country.h"
#include "channels/TableFreqLibrary.h"
#include "platform/fake/FakeDialogHost.h"
#include "platform/fake/FakeProfile.h"
#include "platform/WinConst.h"

namespace {

using channels::CountryDialog;
using channels::CountryEnv;
namespace cd = channels::country_dialog;

// The tables, with every position asked for recorded.
class SpyLibrary final : public channels::FreqLibrary {
public:
    // Passes straight through to the real tables; the fixture hands this same count on in Env, so
    // the search and the dialog both stop at 244.
    int CountryCount() override { return table_.CountryCount(); }
    channels::FreqInfo Lookup(int code, int position, int band, int channel) override {
        // The position is recorded before the lookup, so every probe is counted whether it matches
        // or not; the tests read this record to see how far a search went.
        positions.push_back(position);
        return table_.Lookup(code, position, band, channel);
    }
    std::vector<int> positions;
    // Gives -1 when nothing was asked, which is the value the cases use for a search that never
    // reached the library; -1 also passes the later checks that no probe reached 244.
    int Highest() const { return positions.empty() ? -1 : *std::max_element(positions.begin(), positions.end()); }

private:
    channels::TableFreqLibrary table_;
};

// Positions of the tables (fixed order of the names list).
constexpr int kBrazil = 30;    // code 55, standard 9 (PAL-M), US plans
constexpr int kGermany = 80;   // code 49, standard 4 (PAL-B/G), CCIR plans
constexpr int kJapan = 109;    // code 81, standard 1
constexpr int kLastPosition = 243;

class Country : public testing::Test {
protected:
    // settings receives everything written, winIni supplies intl/iCountry as the system's country,
    // and panelIni supplies the dialog's captions and list names.
    platform::fake::MemoryProfile settings, winIni, panelIni;
    SpyLibrary library;
    CountryEnv Env() { return {settings, winIni, library, library.CountryCount()}; }
    std::string Get(const char* section, const char* key) { return settings.ReadText(section, key, "<none>", 260); }
};

// Codes 1 and 7 are answered from fixed positions without a lookup, and 49 and 81 are searched
// until the search stops at their match; 999 has no entry, so positions 0 to 243 are all probed
// and the result is the count plus one.
TEST_F(Country, FindPositionFixedSearchedAndMissingCodes) {
    struct Case {
        int code;
        int position;
        int highestAsked;  // -1: the library is not asked
    } cases[] = {
        {1, 228, -1},
        {7, 180, -1},
        {49, kGermany, kGermany},
        {81, kJapan, kJapan},
        {999, 245, kLastPosition},  // count + 1; position 244 is never asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        library.positions.clear();
        EXPECT_EQ(channels::FindPosition(library, 244, c.code), c.position);
        EXPECT_EQ(library.Highest(), c.highestAsked);
        // Every probe lies in 0..243, so no search reads at or past the count.
        EXPECT_TRUE(std::all_of(library.positions.begin(), library.positions.end(),
                                [](int p) { return p >= 0 && p < 244; }));
    }
}

// Each case applies one country to an empty profile and compares only the keys it lists, which is
// why Japan lists just a few.
TEST_F(Country, ApplyCountryWritesTheDerivedSettings) {
    struct Case {
        int position;
        const char* code;
        std::map<std::pair<std::string, std::string>, std::string> expected;
    } cases[] = {
        {kGermany, "49",
         {{{"ZUNTO", "CountryCode"}, "49"},   {{"ZUNTO", "DEFAULTCOUNTRY"}, "44"}, {{"ZUNTO", "CodePos"}, "80"},
          {{"ZUNTO", "DEFAULTNAME"}, "name 80"}, {{"ZUNTO", "MinFreq"}, "45000000"}, {{"ZUNTO", "MaxFreq"}, "863250000"},
          {{"ZUNTO", "Range"}, "3000000"},    {{"vemla", "AnalogStandard"}, "PAL"}, {{"VideoStandard", "VideoStandard"}, "4"},
          {{"AudioFormat", "AudioFormat"}, "2"}, {{"ZUNTO", "Minair"}, "2"},       {{"ZUNTO", "Maxair"}, "69"},
          {{"ZUNTO", "Min"}, "1"},            {{"ZUNTO", "Max"}, "41"}}},
        {kBrazil, "55",  // PAL, but the NTSC channel raster and its scan limits
         {{{"ZUNTO", "CodePos"}, "30"},       {{"ZUNTO", "MinFreq"}, "55250000"},  {{"ZUNTO", "MaxFreq"}, "801250000"},
          {{"ZUNTO", "Range"}, "5000000"},    {{"vemla", "AnalogStandard"}, "PAL"}, {{"VideoStandard", "VideoStandard"}, "9"},
          {{"AudioFormat", "AudioFormat"}, "2"}, {{"ZUNTO", "Minair"}, "2"},       {{"ZUNTO", "Maxair"}, "69"},
          {{"ZUNTO", "Min"}, "1"},            {{"ZUNTO", "Max"}, "125"}}},
        {kJapan, "81",
         {{{"vemla", "AnalogStandard"}, "NTSC"}, {{"VideoStandard", "VideoStandard"}, "1"},
          {{"ZUNTO", "MinFreq"}, "55250000"}, {{"ZUNTO", "Maxair"}, "62"}, {{"ZUNTO", "Max"}, "63"}}},
    };
    // DEFAULTCOUNTRY is copied from here, so Germany stores 44 beside its own code 49.
    winIni.WriteText("intl", "iCountry", "44");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        settings.SetText("");
        // The name callback receives the position, hence "name 80" for Germany; the return value
        // is the position that was written as CodePos.
        const int stored = channels::ApplyCountry(Env(), c.code, c.position,
                                                  [](int p) { return "name " + std::to_string(p); });
        EXPECT_EQ(stored, c.position);
        for (const auto& [where, value] : c.expected) {
            EXPECT_EQ(Get(where.first.c_str(), where.second.c_str()), value) << where.first << "/" << where.second;
        }
    }
}

// Codes 1 and 7 are found at their fixed positions when the dialog opens;
// a code without an entry selects nothing and stores its data source on OK.
TEST_F(Country, DialogOpensAtTheSystemCountry) {
    struct Case {
        const char* iCountry;
        int selection;
        const char* defCodePos;
        bool libraryAsked;
    } cases[] = {
        {"1", 228, "228", false},
        {"7", 180, "180", false},
        {"49", kGermany, "80", true},
        {"999", -1, "245", true},
        {nullptr, 228, "228", false},  // no iCountry: 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iCountry ? c.iCountry : "none");
        winIni.SetText(c.iCountry ? std::string("[intl]\r\niCountry=") + c.iCountry + "\r\n" : "");
        settings.SetText("");
        library.positions.clear();
        // The dialog is rebuilt for each case so that it reads this case's iCountry, and Init must
        // run before any view check.
        CountryDialog logic(Env(), panelIni, 1);
        platform::fake::FakeDialog dialog(logic, 1);
        platform::fake::FakeDialogView& view = dialog.View();
        dialog.Init();
        // With no iCountry the code field falls back to 1, and the selection and DefCodePos then
        // follow as they would for an explicit 1.
        EXPECT_EQ(view.At(cd::kCodeField).text, c.iCountry ? c.iCountry : "1");
        EXPECT_EQ(view.At(cd::kList).items.size(), 244u);
        // Code 999 selects nothing (-1), yet it still stores 245, the count plus one, as
        // DefCodePos.
        EXPECT_EQ(view.At(cd::kList).selection, c.selection);
        EXPECT_TRUE(view.At(cd::kAutoDetect).checked);
        EXPECT_FALSE(view.At(cd::kList).enabled);
        EXPECT_EQ(Get("ZUNTO", "DefCodePos"), c.defCodePos);
        // Only searched codes touch the library; the fixed codes 1 and 7 and the fallback never
        // do.
        EXPECT_EQ(!library.positions.empty(), c.libraryAsked);
        EXPECT_LT(library.Highest(), 244);
    }
}

// The search for 999 reads every position up to 243 without finding a match; OK writes the code as
// typed and keeps the last position read as CodePos, and a Maxair other than 0 shows that entry's
// ranges were written.
TEST_F(Country, OkWithoutSelectionKeepsThePositionWhoseDataWereWritten) {
    winIni.WriteText("intl", "iCountry", "999");
    CountryDialog logic(Env(), panelIni, 1);
    platform::fake::FakeDialog dialog(logic, 1);
    platform::fake::FakeDialogView& view = dialog.View();
    dialog.Init();
    dialog.Command(cd::kOk, 0);
    EXPECT_EQ(view.Closed(), 1);
    EXPECT_EQ(Get("ZUNTO", "CountryCode"), "999");
    // The last table entry supplied the standard and ranges, so it is the one stored.
    EXPECT_EQ(Get("ZUNTO", "CodePos"), std::to_string(kLastPosition));
    EXPECT_NE(Get("ZUNTO", "Maxair"), "0");
    EXPECT_LT(library.Highest(), 244);
}

TEST_F(Country, UserPicksACountryFromTheList) {
    winIni.WriteText("intl", "iCountry", "1");
    // Key 81 labels list item kGermany (80), so these keys count positions from one; IDCRADIO1
    // replaces the Auto Detect caption.
    panelIni.WriteText("1PANEL_BTN", "81", "Germany");
    panelIni.WriteText("1PANEL_BTN", "IDCRADIO1", "Automatisch");
    CountryDialog logic(Env(), panelIni, 1);
    platform::fake::FakeDialog dialog(logic, 1);
    platform::fake::FakeDialogView& view = dialog.View();
    dialog.Init();
    EXPECT_EQ(view.At(cd::kAutoDetect).text, "Automatisch");
    EXPECT_EQ(view.At(cd::kSelectCountry).text, "Select Country Code:");
    EXPECT_EQ(view.At(cd::kList).items[kGermany], "Germany");

    // The list stays disabled until Select Country is clicked, and the selection change then
    // writes that entry's code into the code field.
    dialog.Command(cd::kSelectCountry, 0);
    EXPECT_TRUE(view.At(cd::kList).enabled);
    view.ListSelect(cd::kList, kGermany);
    dialog.Command(cd::kList, platform::win::kCbnSelChange);
    EXPECT_EQ(view.At(cd::kCodeField).text, "49");

    // Cancel is ignored, so the dialog stays open until OK.
    dialog.Cancel();  // Escape: nothing
    EXPECT_FALSE(view.Closed());
    dialog.Command(cd::kOk, 0);
    EXPECT_EQ(Get("ZUNTO", "CountryCode"), "49");
    EXPECT_EQ(Get("ZUNTO", "CodePos"), "80");
    // DEFAULTNAME comes from the panel caption rather than the table, and DEFAULTCOUNTRY stays the
    // system's 1 rather than the chosen 49.
    EXPECT_EQ(Get("ZUNTO", "DEFAULTNAME"), "Germany");
    EXPECT_EQ(Get("ZUNTO", "DEFAULTCOUNTRY"), "1");
    EXPECT_EQ(Get("VideoStandard", "VideoStandard"), "4");

    // Auto Detect goes back to the system's country and locks the list.
    dialog.Command(cd::kAutoDetect, 0);
    EXPECT_EQ(view.At(cd::kCodeField).text, "1");
    // Auto Detect restores iCountry 1 to the code field and its fixed position 228 to the list.
    EXPECT_EQ(view.At(cd::kList).selection, 228);
    EXPECT_FALSE(view.At(cd::kList).enabled);
}

TEST(CountryDialogPlace, CentredOnTheScreen) {
    // This is plain arithmetic on the screen size, so it is tested without the fixture; the
    // expected corner puts the dialog in the middle of 1024 by 768.
    const channels::DialogOrigin o = channels::CountryDialogOrigin(1024, 768);
    EXPECT_EQ(o.x, 252);
    EXPECT_EQ(o.y, 319);
}

}  // namespace
