// The simulated broadcast the TV window stand-in receives: which channels of
// the chosen country carry a picture, which FM stations are on the air, and
// how fast the scans step.  Also the arithmetic of scanning and fine tuning.
//
// By default the plan follows the country's channel tables: every third
// channel (of those with a carrier) of each band, and six FM stations spread
// over the FM band.  A file "broadcast.ini" beside the program may replace
// any part of it, e.g. for tests:
//   [Broadcast]
//   Air=2,5,21        air channels on the air (an empty value: none)
//   Cable=            cable channels on the air
//   FM=875,1015       FM stations, 100 kHz units
//   StepMs=5          timer period of the scans (default 25)
//   FullScanSteps=40  fully scan steps per timer period (default 16)
//
// Portable: the settings come through platform::ProfileStore.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kvtv/FreqTables.h"
#include "platform/Profile.h"

namespace video {

inline constexpr int kFullScanStepHz = 250000;   // fully scan raster
inline constexpr int kFoundWithinHz = 125000;    // a fully scan step finds a carrier this close
inline constexpr int kPictureWithinHz = 1000000; // a tuner this close to a carrier still shows its picture
inline constexpr int kFineTuneCentre = 500;      // slider position without offset
inline constexpr int kFineTuneMax = 1000;
inline constexpr int kFineTuneStepHz = 10000;    // offset per slider step

inline constexpr int kDefaultStepMs = 25;
inline constexpr int kDefaultFullScanSteps = 16;
inline constexpr int kDefaultFmStations = 6;

struct FmBand {
    int low;   // 100 kHz units
    int high;
};

// 76.0..90.0 MHz for telephone code 81, 87.5..108.0 MHz elsewhere.
FmBand FmBandFor(int countryCode);

struct BroadcastPlan {
    std::vector<int> air;    // air channel numbers with a picture
    std::vector<int> cable;  // cable channel numbers with a picture
    std::vector<int> fm;     // FM stations, 100 kHz units
    int stepMs = kDefaultStepMs;
    int fullScanSteps = kDefaultFullScanSteps;
};

// The default plan for a country: every third channel of each band that has
// a carrier (the first, the fourth, ...), and kDefaultFmStations stations
// spread evenly over the FM band of `countryCode`.
BroadcastPlan DefaultPlan(const kvtv::Country& country, int countryCode);

// Numbers of a comma separated list; blanks around them are allowed, items
// that are not a whole number in 1..9999 are left out.
std::vector<int> ParseNumberList(std::string_view text);

// Applies the [Broadcast] keys of `file` that are present to `plan`.
// Pace values are kept within 1..1000 ms and 1..10000 steps.
void ApplyOverride(BroadcastPlan& plan, platform::ProfileStore& file);

// The country of the settings: [ZUNTO] CodePos, or the USA entry when the
// position is outside the table.
const kvtv::Country& CountryOf(platform::ProfileStore& settings);
// [ZUNTO] CountryCode, or the country's own code when it is absent or 0.
int CountryCodeOf(platform::ProfileStore& settings, const kvtv::Country& country);

// Vision carriers (Hz) of the plan's channels in one band; channels without
// a carrier are left out.
std::vector<int> Carriers(const BroadcastPlan& plan, const kvtv::Country& country, kvtv::Band band);
// Both bands together, each frequency once: what a fully scan can find.
std::vector<int> AllCarriers(const BroadcastPlan& plan, const kvtv::Country& country);

// True when a carrier lies within `withinHz` of `hz` (the edge counts).
bool NearCarrier(const std::vector<int>& carriers, long long hz, int withinHz);

struct FullScanRange {
    long long minHz;
    long long maxHz;
};
// [ZUNTO] MinFreq and MaxFreq; when either is absent or not above 0, the
// limits of the country's video standard (55.25..801.25 MHz for the NTSC
// raster, 45..863.25 MHz otherwise).
FullScanRange FullScanRangeOf(platform::ProfileStore& settings, const kvtv::Country& country);
// Frequency of fully scan step k (0 first), or 0 past the end of the range.
long long FullScanStep(const FullScanRange& range, long long k);

// The slider position as an offset in Hz: (p - 500) x 10000, with p kept
// within 0..1000.
int FineTuneOffsetHz(long long position);

// "471.25 MHz"
std::string MegahertzText(long long hz);
// "87.5 MHz" for 875
std::string FmText(long long units);
// "PAL-B/G" and the like; "?" for an unknown number.
const char* StandardName(int standard);

}  // namespace video
