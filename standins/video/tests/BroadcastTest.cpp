// The simulated broadcast: the plan from the country tables, the override
// file, the fully scan raster and its 125 kHz catch, and fine tuning.
#include "standins/video/Broadcast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/FakeProfile.h"

namespace video {
namespace {

using platform::fake::MemoryProfile;

// Builds the inclusive run from, from+3, from+6 and so on, stopping at the last value not past to.
// For example, Every3(22, 67) gives 22, 25, …, 67, which is 16 channels.
std::vector<int> Every3(int from, int to) {
    std::vector<int> v;
    for (int ch = from; ch <= to; ch += 3) v.push_back(ch);
    return v;
}

// Appends b to a copy of a. This lets an expected plan be written as a hand list before a gap
// followed by an Every3 run after it.
std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One country's expected default plan, looked up by its position in the country tables. fm holds
// the band's low and high ends in tenths of a MHz, the unit FmText shows as "87.5 MHz" for 875.
struct PlanCase {
    const char* country;
    int position;
    std::vector<int> air;
    std::vector<int> cable;
    FmBand fm;
};

// Every third channel that has a carrier: gaps in a plan (Europe's 13..20,
// Australia's 12 and 14..27) are skipped before counting.
const PlanCase kPlans[] = {
    {"Germany", 80, Joined({2, 5, 8, 11}, Every3(22, 67)), Every3(1, 40), {875, 1080}},
    {"USA", kvtv::kUsaPosition, Every3(2, 68), Every3(1, 124), {875, 1080}},
    {"Australia", 13, Joined({0, 3, 6, 9, 13}, Every3(30, 69)), Joined({0, 3, 6, 9, 13}, Every3(30, 69)),
     {875, 1080}},
    {"Japan", 109, Joined({1, 4, 7, 10}, Every3(13, 61)), Every3(1, 61), {760, 900}},
};

// For each country, the default plan must equal the expected air and cable lists, and every air
// channel must have a nonzero table frequency. The six FM stations must lie strictly inside the
// band, spaced by about a sixth of its width: for 875..1080 that is (1080 - 875) / 6 = 34, give or
// take 1.
TEST(BroadcastPlanTest, EveryThirdChannelWithACarrierAndSixStationsAcrossTheFmBand) {
    for (const PlanCase& c : kPlans) {
        SCOPED_TRACE(c.country);
        const kvtv::Country* country = kvtv::CountryAt(c.position);
        ASSERT_NE(country, nullptr);
        // The table name for the USA position is the long one, while SCOPED_TRACE shows the short
        // label, so that case compares against the long name.
        ASSERT_STREQ(country->name, c.position == kvtv::kUsaPosition ? "United States of America" : c.country);
        // The country code passed in is the table entry's own code.
        const BroadcastPlan plan = DefaultPlan(*country, country->code);
        EXPECT_EQ(plan.air, c.air);
        EXPECT_EQ(plan.cable, c.cable);
        for (const int ch : plan.air) EXPECT_NE(country->air->Frequency(ch), 0) << ch;

        ASSERT_EQ(plan.fm.size(), 6u);
        EXPECT_GT(plan.fm.front(), c.fm.low);
        EXPECT_LT(plan.fm.back(), c.fm.high);
        for (std::size_t i = 1; i < plan.fm.size(); ++i) {
            // Spread evenly: about a sixth of the band apart.
            EXPECT_NEAR(plan.fm[i] - plan.fm[i - 1], (c.fm.high - c.fm.low) / 6, 1);
        }
        // With no override file, the step pace is the library default.
        EXPECT_EQ(plan.stepMs, kDefaultStepMs);
    }
}

// Spaces and tabs around a number are accepted and empty fields vanish. Tokens that are not whole
// numbers are dropped, as are negative ones, zero, 10000 and a token too large for any integer. In
// these cases 9999 is the largest value kept.
TEST(BroadcastPlanTest, NumberListsKeepOnlyWholeNumbersInRange) {
    const struct {
        const char* text;
        std::vector<int> numbers;
    } cases[] = {
        {"2,5,21", {2, 5, 21}},
        {" 875 , 1015\t", {875, 1015}},
        {"", {}},
        {",,", {}},
        {"2,x,-3,0,10000,4a,7", {2, 7}},
        {"99999999999999999999,9999", {9999}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseNumberList(c.text), c.numbers);
    }
}

// Only keys present in [Broadcast] replace the defaults. A key given with an empty value still
// replaces, leaving an empty list.
TEST(BroadcastPlanTest, TheOverrideReplacesOnlyTheKeysItHas) {
    const kvtv::Country& germany = *kvtv::CountryAt(80);
    const BroadcastPlan defaults = DefaultPlan(germany, 49);

    MemoryProfile file;
    file.SetText("[Broadcast]\r\nAir=2,5,21\r\nCable=\r\nStepMs=5\r\n");
    BroadcastPlan plan = defaults;
    ApplyOverride(plan, file);
    EXPECT_EQ(plan.air, (std::vector<int>{2, 5, 21}));
    EXPECT_TRUE(plan.cable.empty());  // present but empty: no cable channel on the air
    EXPECT_EQ(plan.fm, defaults.fm);
    EXPECT_EQ(plan.stepMs, 5);
    EXPECT_EQ(plan.fullScanSteps, kDefaultFullScanSteps);

    // Pace values out of range are held to it; no file changes nothing.
    file.SetText("[broadcast]\r\nstepms=0\r\nFullScanSteps=-4\r\nFM=1015\r\n");
    // Section and key names match without regard to case ("[broadcast]", "stepms"). Zero and
    // negative pace values are raised to 1.
    plan = defaults;
    ApplyOverride(plan, file);
    EXPECT_EQ(plan.stepMs, 1);
    EXPECT_EQ(plan.fullScanSteps, 1);
    EXPECT_EQ(plan.fm, std::vector<int>{1015});
    EXPECT_EQ(plan.air, defaults.air);

    // A profile with no text at all leaves every field of the plan as it was.
    MemoryProfile none;
    plan = defaults;
    ApplyOverride(plan, none);
    EXPECT_EQ(plan.air, defaults.air);
    EXPECT_EQ(plan.cable, defaults.cable);
    EXPECT_EQ(plan.stepMs, kDefaultStepMs);
}

// Carriers turns one band's channel numbers into carrier frequencies in Hz, dropping channels
// outside that band. AllCarriers merges both bands with each frequency once. Here cable 2 shares
// air 2's 55.25 MHz, and cable 14's 121.25 MHz falls between the two air carriers.
TEST(BroadcastPlanTest, CarriersOfBothBandsOnceEachAndGapsLeftOut) {
    const kvtv::Country& usa = *kvtv::CountryAt(kvtv::kUsaPosition);
    BroadcastPlan plan;
    plan.air = {2, 7, 70};   // 70 lies outside the air range
    plan.cable = {2, 14};    // cable 2 is air 2's frequency
    EXPECT_EQ(Carriers(plan, usa, kvtv::Air), (std::vector<int>{55250000, 175250000}));
    EXPECT_EQ(AllCarriers(plan, usa), (std::vector<int>{55250000, 121250000, 175250000}));
}

// A step counts as found when it lies at most kFoundWithinHz from a carrier. Both 471.125 and
// 471.375 MHz match, one Hz further does not, and an empty carrier list never matches.
TEST(FullScanTest, AStepFindsACarrierWithin125KHzTheEdgeIncluded) {
    const std::vector<int> carriers{471250000};
    const struct {
        long long hz;
        bool found;
    } cases[] = {
        {471250000, true},  {471125000, true},  {471375000, true},
        {471124999, false}, {471375001, false}, {471000000, false}, {471500000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hz);
        EXPECT_EQ(NearCarrier(carriers, c.hz, kFoundWithinHz), c.found);
    }
    EXPECT_FALSE(NearCarrier({}, 471250000, kFoundWithinHz));
}

// With no MinFreq/MaxFreq in the settings, the range comes from the country's video standard.
// FullScanStep(r, i) is minHz + i × 250 kHz while that is not past maxHz, and 0 otherwise.
// Negative indices also give 0.
TEST(FullScanTest, RangeFromTheSettingsOrTheVideoStandardIn250KHzSteps) {
    const kvtv::Country& germany = *kvtv::CountryAt(80);
    const kvtv::Country& usa = *kvtv::CountryAt(kvtv::kUsaPosition);
    MemoryProfile settings;
    FullScanRange r = FullScanRangeOf(settings, germany);
    EXPECT_EQ(r.minHz, 45000000);
    EXPECT_EQ(r.maxHz, 863250000);
    // 45 .. 863.25 MHz: 3274 steps, the last one exactly on MaxFreq.
    EXPECT_EQ(FullScanStep(r, 0), 45000000);
    EXPECT_EQ(FullScanStep(r, 3273), 863250000);
    EXPECT_EQ(FullScanStep(r, 3274), 0);
    EXPECT_EQ(FullScanStep(r, -1), 0);

    r = FullScanRangeOf(settings, usa);
    EXPECT_EQ(r.minHz, 55250000);
    EXPECT_EQ(r.maxHz, 801250000);

    // Settings keys override the range. Steps run 470.0, 470.25, 470.5 MHz, and the fourth step
    // would pass the 470.6 MHz maximum.
    settings.SetText("[ZUNTO]\r\nMinFreq=470000000\r\nMaxFreq=470600000\r\n");
    r = FullScanRangeOf(settings, germany);
    EXPECT_EQ(FullScanStep(r, 2), 470500000);
    EXPECT_EQ(FullScanStep(r, 3), 0);  // 470.75 lies past MaxFreq
}

// The offset is (position − 500) × 10 kHz, held to ±5 MHz. So 505 gives +50 kHz, 499 gives −10
// kHz, and 0 gives −5 MHz.
TEST(FineTuneTest, SliderPositionIsAnOffsetIn10KHzStepsAroundTheMiddle) {
    const struct {
        long long position;
        int offsetHz;
    } cases[] = {
        {500, 0}, {505, 50000}, {499, -10000}, {0, -5000000}, {1000, 5000000},
        {-3, -5000000}, {2000, 5000000},  // outside the slider: held to its ends
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(FineTuneOffsetHz(c.position), c.offsetHz);
    }
}

// MegahertzText prints Hz as MHz with two decimals (55010000 gives "55.01 MHz"). FmText takes
// tenths of a MHz and prints one decimal. StandardName gives "?" for a code it does not know.
TEST(ScreenTextTest, FrequenciesAndStandardsAsShown) {
    EXPECT_EQ(MegahertzText(471250000), "471.25 MHz");
    EXPECT_EQ(MegahertzText(471300000), "471.30 MHz");
    EXPECT_EQ(MegahertzText(48250000), "48.25 MHz");
    EXPECT_EQ(MegahertzText(55010000), "55.01 MHz");
    EXPECT_EQ(FmText(875), "87.5 MHz");
    EXPECT_EQ(FmText(1080), "108.0 MHz");
    EXPECT_STREQ(StandardName(kvtv::PalBG), "PAL-B/G");
    EXPECT_STREQ(StandardName(kvtv::NtscM), "NTSC-M");
    EXPECT_STREQ(StandardName(42), "?");
}

}  // namespace
}  // namespace video
