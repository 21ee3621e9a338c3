#pragma once
// The 42 category rows of the main window (14 named kinds of time or money and the numbered rows 15 to 42)
// and the two value rows. Each category row is three controls: the caption label, the E/D box and the
// earning-code box. The names are not fully regular (txtAdjHde, txtAdjDde), so every row names its controls.
//
// Three orders walk the rows:
//   row order     Reg, OT, Dbl, Tips, CCtip, Sales, WaitOT, Misc, Disb, Abs, AdjH, AdjD, WaitReg, Hol, 15..42
//                 (the order of the MainUIProperties operations);
//   stored order  Reg, OT, Dbl, Tips, Sales, Misc, Disb, Abs, Hol, AdjH, AdjD, WaitReg, WaitOT, CCtip, 15..42
//                 (settings file and location profiles; the E/D letter is stored before the code);
//   screen order  line 1: Reg, OT, Dbl, Tips, Sales, Hol, Misc, Disb, Abs, AdjH, AdjD, WaitReg, WaitOT,
//   CCtip;
//                 line 2: 15..28; line 3: 29..42.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentio {

struct CategoryRow {
    std::string key;                 // "Reg" ... "Hol", or "15" ... "42"
    std::string label;               // lbl<Cat>
    std::string ed;                  // txt<Cat>DE (txtAdjHde, txtAdjDde)
    std::string code;                // txt<Cat>
    std::string operation;           // RegUIVisible, CCTipsUIVisible, e15UIVisible ...
    std::string designCaption;       // "Reg", "CC-tip", "lbl15" ...
    std::string designLabelTooltip;  // "REG, R, RE, 1"; "INC" on lbl15; empty for the other numbered rows
    std::string designCodeText;      // "Reg", "CC", "" ...
    std::string designCodeTooltip;   // "Enter the Earning Code ..."
    std::string neutralCodeTooltip;  // put into the code box by every selection; empty: left alone (29 to 42)
    bool boxesVisibleAtDesign = false;  // E/D and code boxes shown when the window is created
    bool edChecked = false;             // the E/D box has the E/D check (all but Hol, AdjH, AdjD)
    std::string factoryCode;            // the code Set_Defaults gives the 14 named rows; empty for 15 to 42
};

inline constexpr std::string_view kEdTooltip = "\"E\" for Earning, \"D\" for Deduction";

// All 42 rows in row order.
std::span<const CategoryRow> CategoryRowsInRowOrder();
// The 42 rows in stored order (the 14 named rows first).
const std::vector<const CategoryRow*>& CategoryRowsInStoredOrder();
// The 42 rows in screen order: three lines of 14.
const std::vector<const CategoryRow*>& CategoryRowsInScreenOrder();
// A row by key ("Reg", "CCtip", "15"); also accepts the row names of MainUIProperties ("CCTips", "e15").
const CategoryRow* FindCategoryRow(std::string_view key);
// The row's name among the MainUIProperties operations and the layouts' row steps ("CCTips", "e15").
std::string_view OperationRowName(const CategoryRow& row);

}  // namespace zentio
