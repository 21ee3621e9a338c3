// How InitFiles opens each system's input as file 1. Systems not named here are read in byte mode; a text
// that is not in the system list is not opened.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "conversion/dispatch.h"
#include "systems/system_list.h"

namespace zentio {
namespace {

struct RecordMode {
    std::string_view text;
    int length;
};

// Fixed-length records; the length includes the record's line end.
constexpr RecordMode kRecordMode[] = {
    {"ADI v9.4.1", 129},
    {"ADP (extpaydt)", 82},
    {"ADS Custom", 106},
    {"AE v1.0.27.6", 131},
    {"Aloha v6.7.22", 129},
    {"Quillon", 222},
    {"Ceridian Web", 131},
    {"Deltek (Durnsey)", 131},
    {"Deltek v8.3 Fixed", 630},
    {"Homewatch 2", 139},
    {"Homewatch 3", 121},
    {"Insperity", 83},
    {"Jantek v9.0", 259},
    {"Konetix v4.1", 117},
    {"Kronos/ADP", 82},
    {"PaySuite", 83},
    {"POSiTouch (.flt)", 122},
    {"PXP-Radavu Vuzava", 215},
    {"Q-quest ETC 200", 211},
    {"RapidPay", 129},
    {"Wextan", 117},
    {"Time Manager v2.x", 1312},
    {"Time Manager v2.0", 1310},
    {"Time Manager v1.8", 1187},
    {"Time Management Systems", 72},
    {"TimeTrak", 103},
    {"TLH", 103},
    {"TMX", 116},
};

// Text mode: the end test is true as soon as no unread data remains.
constexpr std::string_view kTextMode[] = {
    "ADI",
    "Aloha v6",
    "Aloha WGL",
    "Vivuder Ozud",
    "Dairy Queen",
    "DataTrak",
    "Tarrow-Fenmire",
    "Generations (xRef)",
    "Gradience",
    "Vorrel Ascii",
    "Homewatch",
    "Infotronics AE 1.0.3",
    "Infotronics 2",
    "Kronos Hours Summary",
    "Kronos TimeKeeper 3",
    "Kronos TimeKeeper 3a",
    "Kronos Summary",
    "Kronos v3",
    "Kronos v5a",
    "Kronos v6",
    "Kronos v6 Column M",
    "Lathem",
    "Lathem v6",
    "Lathem Payclock Pro",
    "Lathern",
    "Quorvik",
    "Monolith",
    "PayChoice",
    "POSiTouch OTB",
    "ROM",
    "SaasHR",
    "SEI",
    "Dodoz Azaziz",
    "Timeclock Plus v4.2",
    "Time Manager v2.8",
    "Toast",
    "Toast v2.21.7",
    "Toast FLY",
    "Toast WHV",
    "TSVC",
    "VFN",
    "WASP",
    "Davadevidez",
};

// Not opened: workbooks and importers that open the input themselves.
constexpr std::string_view kNotOpened[] = {
    "ABRA",    "Aloha Enterprise", "Deltek",     "Digital Dining", "Dos Coyote", "Roro Dize", "Freight",
    "Vorrel",  "HomePro",          "Job Source", "Kronos Oskrel",  "Namely",     "NetSuite",  "OFI",
    "Procede", "Resource",         "Ruskane ES", "Zavoda's Sales", "VBP",
};

InputOpenMode ModeFor(std::string_view text) {
    for (const auto& r : kRecordMode)
        if (r.text == text) return {true, OpenMode::Record, r.length};
    for (auto t : kTextMode)
        if (t == text) return {true, OpenMode::Text, 0};
    for (auto t : kNotOpened)
        if (t == text) return {false, OpenMode::Byte, 0};
    return {true, OpenMode::Byte, 0};
}

}  // namespace

std::span<const SystemEntry> AllSystems() {
    static const std::vector<SystemEntry> entries = [] {
        std::vector<SystemEntry> v;
        for (const std::string& text : SystemList()) v.push_back({text, ModeFor(text)});
        return v;
    }();
    return entries;
}

const SystemEntry* FindSystem(std::string_view text) {
    for (const SystemEntry& e : AllSystems())
        if (e.text == text) return &e;
    return nullptr;
}

InputOpenMode InputOpenModeOf(std::string_view text) {
    const SystemEntry* e = FindSystem(text);
    return e ? e->open : InputOpenMode{};
}

}  // namespace zentio
