#pragma once
// The "ADP.csv" conversion the window tests run from the window: an input of one record and the boxes the
// operator fills before Generate. Plain C++, for the Qt window tests and the window model's tests alike.
#include <algorithm>
#include <string_view>

#include "main_window/main_window.h"

namespace zentio::testing {

// A heading and one record: 40 regular hours on shift 2, nothing in Hours 3 and 4.
inline constexpr std::string_view kAdpCsvOneRecord =
    "Co Code, Batch ID, File #, Temp Dept, Shift, Reg Hours, O/T Hours, Hours 3 Code, Hours 3 Amount, Hours "
    "4 "
    "Code, Hours 4 Amount\r\nTNP,,1027,,2,40,0,D,0,V,0\r\n";
// Its import file with the boxes of ChooseAdpCsv: the regular hours on 01 and, for shift 2, once more on 05;
// the shift itself is not written (chkBr off).
inline constexpr std::string_view kAdpCsvOneRecordImport =
    "\"1027\",\"\",,,,E,01,,40,,,,,,,1,,,,,,,,,,,,,\r\n"
    "\"1027\",\"\",,,,E,05,,40,,,,,,,1,,,,,,,,,,,,,\r\n";

// Chooses "ADP.csv" (its layout and file mask) and fills company 123, the period end 12/12/2026 (today is
// 12/14/2026), no shift, regular hours on E 01 and row 15 on E 05. The input and output paths are left to the
// test: the selection puts the input folder into the input box.
inline void ChooseAdpCsv(MainWindow& w) {
    w.today = [] { return Date{2026, 12, 14}; };
    const auto& systems = w["PickTC"].items;
    w.SetListIndex("PickTC",
                   static_cast<int>(std::find(systems.begin(), systems.end(), "ADP.csv") - systems.begin()));
    w.SetText("CoNum", "123");
    w.SetText("pdEndDate", "12/12/2026");
    w.SetValue("chkBr", 0);
    w.SetText("txtRegDE", "E");
    w.SetText("txtReg", "01");
    w.SetText("txt15DE", "E");
    w.SetText("txt15", "05");
}

}  // namespace zentio::testing
