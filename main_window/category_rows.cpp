/*
 * Builds one table of category rows on first use and serves it in three orders. The row order is
 * the table itself; the stored and screen orders are lists of pointers into it, made by looking up
 * each key with FindCategoryRow. The table is not changed after it is built, so those pointers
 * stay valid while the program runs. OperationRowName and FindCategoryRow are counterparts: a name
 * made by the first is accepted by the second.
 */
#include "main_window/category_rows.h"

#include <array>

namespace zentio {
namespace {

std::vector<CategoryRow> BuildRows() {
    // The position of an entry here is its row order, so moving one changes what
    // CategoryRowsInRowOrder returns but not the other two orders, which go by key.
    const std::string kCode = "Enter the Earning Code";
    // Row order: the order of the MainUIProperties operations.
    std::vector<CategoryRow> rows = {
        {"Reg", "lblReg", "txtRegDE", "txtReg", "RegUIVisible", "Reg", "REG, R, RE, 1", "Reg",
         "Enter the Earning Code for \"Regular Hours\"", "Regular", true, true, "2"},
        {"OT", "lblOT", "txtOTDE", "txtOT", "OTUIVisible", "OT", "OT, OV, P, 2", "OT",
         "Enter the Earning Code for \"Overtime Hours\"", "Overtime", true, true, "3"},
        {"Dbl", "lblDbl", "txtDblDE", "txtDbl", "DblUIVisible", "Dbl", "SIC, SI, S, PTO, PER", "Dbl", kCode,
         "DoubleTime", true, true, "4"},
        {"Tips", "lblTips", "txtTipsDE", "txtTips", "TipsUIVisible", "Tips", "VAC, VA, V", "Tips", kCode,
         "Tips", true, true, "5"},
        {"CCtip", "lblCCtip", "txtCCtipDE", "txtCCtip", "CCTipsUIVisible", "CC-tip", "SEV", "CC", kCode + " ",
         "CreditCard Tips", false, true, "69"},
        {"Sales", "lblSales", "txtSalesDE", "txtSales", "SalesUIVisible", "Sales", "SAL, SA", "Sales", kCode,
         "Sales", true, true, "6"},
        {"WaitOT", "lblWaitOT", "txtWaitOTDE", "txtWaitOT", "WaitOTUIVisible", "W-OT", "RET, OTH", "OT",
         kCode, "Waitstaff Overtime", false, true, "62"},
        {"Misc", "lblMisc", "txtMiscDE", "txtMisc", "MiscUIVisible", "Misc", "BER, BE, FUN, F", "Misc", kCode,
         "Miscellaneous", true, true, "7"},
        {"Disb", "lblDisb", "txtDisbDE", "txtDisb", "DisbUIVisible", "Disburse", "COM, CO", "Disb", kCode,
         "Disbursement", false, true, "8"},
        {"Abs", "lblAbs", "txtAbsDE", "txtAbs", "AbsUIVisible", "Abs", "BON, BO, B", "Abs", kCode, "Abs",
         false, true, "9"},
        {"AdjH", "lblAdjH", "txtAdjHde", "txtAdjH", "AdjHUIVisible", "AdjH", "JUR, JU", "AH", kCode + " ",
         "Adjustment Hours", false, false, "11"},
        {"AdjD", "lblAdjD", "txtAdjDde", "txtAdjD", "AdjDUIVisible", "Adj$", "CHG, TI", "A$", kCode,
         "Adjustment Dollars", false, false, "12"},
        {"WaitReg", "lblWaitReg", "txtWaitRegDE", "txtWaitReg", "WaitRegUIVisible", "W-Reg", "DT, BT", "Reg",
         kCode, "Waitstaff Regular", false, true, "61"},
        {"Hol", "lblHol", "txtHolDE", "txtHol", "HolUIVisible", "Hol", "HOL, HO, H", "H", kCode, "Holiday",
         false, false, "10"},
    };
    // The numbered rows differ only by their number. Row 30 gets lbl30, txt30DE, txt30 and
    // e30UIVisible, shows its boxes at design time and has no neutral tooltip; row 21 has "Enter
    // Pay Code" but starts with its boxes hidden.
    for (int n = 15; n <= 42; ++n) {
        const std::string k = std::to_string(n);
        const bool shownAtDesign = (n <= 20) || (n >= 29 && n <= 34);
        rows.push_back({k, "lbl" + k, "txt" + k + "DE", "txt" + k, "e" + k + "UIVisible", "lbl" + k,
                        n == 15 ? "INC" : "", "", kCode, n <= 28 ? "Enter Pay Code" : "", shownAtDesign, true,
                        ""});
    }
    return rows;
}

const std::vector<CategoryRow>& Rows() {
    static const std::vector<CategoryRow> rows = BuildRows();
    return rows;
}

std::vector<const CategoryRow*> InOrder(std::initializer_list<std::string_view> named) {
    std::vector<const CategoryRow*> out;
    // A key that matches no row would put a null pointer in the list, so the names passed in must
    // be spelled exactly as in the table.
    for (std::string_view k : named) out.push_back(FindCategoryRow(k));
    for (int n = 15; n <= 42; ++n) out.push_back(FindCategoryRow(std::to_string(n)));
    return out;
}

}  // namespace

std::span<const CategoryRow> CategoryRowsInRowOrder() {
    return Rows();
}

const std::vector<const CategoryRow*>& CategoryRowsInStoredOrder() {
    // Hol stands before AdjH here, while the screen order has it right after Sales; the two lists
    // are not interchangeable.
    static const std::vector<const CategoryRow*> order =
        InOrder({"Reg", "OT", "Dbl", "Tips", "Sales", "Misc", "Disb", "Abs", "Hol", "AdjH", "AdjD", "WaitReg",
                 "WaitOT", "CCtip"});
    return order;
}

const std::vector<const CategoryRow*>& CategoryRowsInScreenOrder() {
    static const std::vector<const CategoryRow*> order =
        InOrder({"Reg", "OT", "Dbl", "Tips", "Sales", "Hol", "Misc", "Disb", "Abs", "AdjH", "AdjD", "WaitReg",
                 "WaitOT", "CCtip"});
    return order;
}

const CategoryRow* FindCategoryRow(std::string_view key) {
    // The operation CCTipsUIVisible shortens to "CCTips", which differs from its row's key in case
    // and in the final s.
    if (key == "CCTips") key = "CCtip";
    // Turns "e15" into "15". None of the named keys begins with a small e, so three-letter keys
    // such as "Reg" pass unchanged.
    if (key.size() == 3 && key[0] == 'e') key.remove_prefix(1);
    for (const CategoryRow& r : Rows())
        if (r.key == key) return &r;
    return nullptr;
}

std::string_view OperationRowName(const CategoryRow& row) {
    std::string_view name = row.operation;
    constexpr std::string_view kSuffix = "UIVisible";
    // The result is a view into the row's own string and is valid only as long as that row.
    if (name.ends_with(kSuffix)) name.remove_suffix(kSuffix.size());
    return name;
}

}  // namespace zentio
