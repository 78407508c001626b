/*
 * Builds the simulated broadcast plan and does the tuning arithmetic, reading settings through
 * platform::ProfileStore. DefaultPlan derives channels and FM stations from the country's rasters,
 * and ApplyOverride replaces parts of that plan from a second store. Carriers and AllCarriers turn
 * the plan into vision-carrier frequencies, which NearCarrier tests a tuned frequency against. The
 * remaining functions convert between slider positions, scan steps and display text.
 */
#include "standins/video/Broadcast.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace video {
namespace {

constexpr char kSection[] = "Broadcast";
// Used as the ReadText default, so a missing key comes back as this text. A key that is present
// with an empty value comes back empty and parses to an empty list.
constexpr char kAbsent[] = "\x01";  // no such key
constexpr std::size_t kListCapacity = 4096;
constexpr int kMaxListNumber = 9999;

// Narrows the store's integer to std::int32_t, so the clamps and the > 0 tests below work on a
// signed 32-bit value.
int ReadSigned(platform::ProfileStore& store, std::string_view section, std::string_view key, int def) {
    return static_cast<std::int32_t>(store.ReadInt(section, key, def));
}

bool UsesNtscRaster(int standard) {
    return (standard >= kvtv::NtscM && standard <= kvtv::Ntsc443) || standard == kvtv::PalM ||
           standard == kvtv::PalN;
}

}  // namespace

FmBand FmBandFor(int countryCode) { return countryCode == 81 ? FmBand{760, 900} : FmBand{875, 1080}; }

BroadcastPlan DefaultPlan(const kvtv::Country& country, int countryCode) {
    BroadcastPlan plan;
    for (const kvtv::Band band : {kvtv::Air, kvtv::Cable}) {
        const kvtv::Raster& raster = country.ForBand(band);
        std::vector<int>& on = band == kvtv::Air ? plan.air : plan.cable;
        int withCarrier = 0;
        for (int ch = raster.minChannel; ch <= raster.maxChannel; ++ch) {
            if (raster.Frequency(ch) == 0) continue;
            // The counter advances only on channels that have a carrier, and the post-increment
            // picks the 1st, 4th, 7th and so on. With carriers on channels 2..13, the list is 2,
            // 5, 8, 11.
            if (withCarrier++ % 3 == 0) on.push_back(ch);
        }
    }
    const FmBand fm = FmBandFor(countryCode);
    for (int k = 0; k < kDefaultFmStations; ++k) {
        // Station k sits at the centre of the k-th of six equal slices. For 875..1080 the width is
        // 205, so k = 0 gives 875 + 205 / 12 = 892 and k = 5 gives 875 + 2255 / 12 = 1062.
        plan.fm.push_back(fm.low + (fm.high - fm.low) * (2 * k + 1) / (2 * kDefaultFmStations));
    }
    return plan;
}

std::vector<int> ParseNumberList(std::string_view text) {
    std::vector<int> out;
    std::size_t start = 0;
    // The <= lets a trailing comma, or empty text, produce one final empty item, which the digit
    // test then drops. After that item, end + 1 passes the size and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view item = text.substr(start, end - start);
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
        // Allowing at most four digits keeps atoi in range and rules out signs. For example, " 2,
        // x,021,,10000" gives 2 and 21.
        const bool digits = !item.empty() && item.size() <= 4 &&
                            std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits) {
            const int v = std::atoi(std::string(item).c_str());
            if (v >= 1 && v <= kMaxListNumber) out.push_back(v);
        }
        start = end + 1;
    }
    return out;
}

void ApplyOverride(BroadcastPlan& plan, platform::ProfileStore& file) {
    // Each entry holds a reference into the plan, so assigning l.list replaces that list of the
    // plan.
    const struct {
        const char* key;
        std::vector<int>& list;
    } lists[] = {{"Air", plan.air}, {"Cable", plan.cable}, {"FM", plan.fm}};
    for (const auto& l : lists) {
        const std::string text = file.ReadText(kSection, l.key, kAbsent, kListCapacity);
        if (text != kAbsent) l.list = ParseNumberList(text);
    }
    // An absent key keeps the plan's current value, which is passed as the default. A value of
    // StepMs=0 becomes 1.
    plan.stepMs = std::clamp(ReadSigned(file, kSection, "StepMs", plan.stepMs), 1, 1000);
    plan.fullScanSteps = std::clamp(ReadSigned(file, kSection, "FullScanSteps", plan.fullScanSteps), 1, 10000);
}

const kvtv::Country& CountryOf(platform::ProfileStore& settings) {
    const kvtv::Country* c = kvtv::CountryAt(ReadSigned(settings, "ZUNTO", "CodePos", 0));
    return c != nullptr ? *c : *kvtv::CountryAt(kvtv::kUsaPosition);
}

int CountryCodeOf(platform::ProfileStore& settings, const kvtv::Country& country) {
    const int code = ReadSigned(settings, "ZUNTO", "CountryCode", 0);
    return code != 0 ? code : country.code;
}

std::vector<int> Carriers(const BroadcastPlan& plan, const kvtv::Country& country, kvtv::Band band) {
    const kvtv::Raster& raster = country.ForBand(band);
    std::vector<int> out;
    for (const int ch : band == kvtv::Air ? plan.air : plan.cable) {
        if (const int hz = raster.Frequency(ch)) out.push_back(hz);
    }
    return out;
}

std::vector<int> AllCarriers(const BroadcastPlan& plan, const kvtv::Country& country) {
    std::vector<int> out = Carriers(plan, country, kvtv::Air);
    const std::vector<int> cable = Carriers(plan, country, kvtv::Cable);
    out.insert(out.end(), cable.begin(), cable.end());
    // Sorting and then std::unique remove a frequency that an air channel and a cable channel
    // share.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool NearCarrier(const std::vector<int>& carriers, long long hz, int withinHz) {
    return std::any_of(carriers.begin(), carriers.end(),
                       [&](int c) { return std::llabs(hz - c) <= withinHz; });
}

FullScanRange FullScanRangeOf(platform::ProfileStore& settings, const kvtv::Country& country) {
    const long long lo = ReadSigned(settings, "ZUNTO", "MinFreq", 0);
    const long long hi = ReadSigned(settings, "ZUNTO", "MaxFreq", 0);
    if (lo > 0 && hi > 0) return {lo, hi};
    return UsesNtscRaster(country.standard) ? FullScanRange{55250000, 801250000} : FullScanRange{45000000, 863250000};
}

long long FullScanStep(const FullScanRange& range, long long k) {
    // Step k is minHz + k x 250 kHz, so with minHz 55250000, k = 3 gives 56000000. A negative k,
    // or a step beyond maxHz, yields 0, which callers take as the end.
    const long long hz = range.minHz + k * kFullScanStepHz;
    return k >= 0 && hz <= range.maxHz ? hz : 0;
}

int FineTuneOffsetHz(long long position) {
    // Position 520 gives (520 - 500) x 10000 = 200000 Hz. Position 2000 is first held to 1000,
    // giving 5000000.
    return static_cast<int>(std::clamp<long long>(position, 0, kFineTuneMax) - kFineTuneCentre) * kFineTuneStepHz;
}

std::string MegahertzText(long long hz) {
    // Rounds to the nearest 10 kHz before splitting. 471250000 becomes 47125, shown as "471.25
    // MHz"; 45000000 becomes 4500, shown as "45.00 MHz".
    const long long tenKhz = (hz + 5000) / 10000;
    const long long frac = tenKhz % 100;
    return std::to_string(tenKhz / 100) + "." + (frac < 10 ? "0" : "") + std::to_string(frac) + " MHz";
}

std::string FmText(long long units) { return std::to_string(units / 10) + "." + std::to_string(units % 10) + " MHz"; }

const char* StandardName(int standard) {
    switch (standard) {
    case kvtv::NtscM: return "NTSC-M";
    case kvtv::NtscJapan: return "NTSC-M Japan";
    case kvtv::NtscKorea: return "NTSC-M Korea";
    case kvtv::Ntsc443: return "NTSC-4.43";
    case kvtv::PalBG: return "PAL-B/G";
    case kvtv::PalI: return "PAL-I";
    case kvtv::PalDK: return "PAL-D/K";
    case kvtv::SecamL: return "SECAM-L";
    case kvtv::SecamDK: return "SECAM-D/K";
    case kvtv::PalM: return "PAL-M";
    case kvtv::PalN: return "PAL-N";
    case kvtv::SecamBG: return "SECAM-B/G";
    default: return "?";
    }
}

}  // namespace video
