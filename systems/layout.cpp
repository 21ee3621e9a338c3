#include "systems/layout.h"

#include <array>
#include <string>
#include <vector>

#include "systems/layouts/tables.h"

namespace zentio {
namespace {

// The 42 category rows in row order, with the names their controls carry on the main window.
constexpr auto kRows = [] {
    std::array<RowControls, 42> rows{{
        {"Reg", "lblReg", "txtRegDE", "txtReg"},
        {"OT", "lblOT", "txtOTDE", "txtOT"},
        {"Dbl", "lblDbl", "txtDblDE", "txtDbl"},
        {"Tips", "lblTips", "txtTipsDE", "txtTips"},
        {"CCTips", "lblCCtip", "txtCCtipDE", "txtCCtip"},
        {"Sales", "lblSales", "txtSalesDE", "txtSales"},
        {"WaitOT", "lblWaitOT", "txtWaitOTDE", "txtWaitOT"},
        {"Misc", "lblMisc", "txtMiscDE", "txtMisc"},
        {"Disb", "lblDisb", "txtDisbDE", "txtDisb"},
        {"Abs", "lblAbs", "txtAbsDE", "txtAbs"},
        {"AdjH", "lblAdjH", "txtAdjHde", "txtAdjH"},
        {"AdjD", "lblAdjD", "txtAdjDde", "txtAdjD"},
        {"WaitReg", "lblWaitReg", "txtWaitRegDE", "txtWaitReg"},
        {"Hol", "lblHol", "txtHolDE", "txtHol"},
    }};
    return rows;
}();

// Names of the numbered rows ("e15", "lbl15", "txt15DE", "txt15" ...), kept for the life of the program.
struct NumberedNames {
    std::array<std::string, 28> row, label, ed, code;
    NumberedNames() {
        for (int i = 0; i < 28; ++i) {
            const std::string n = std::to_string(15 + i);
            row[i] = "e" + n;
            label[i] = "lbl" + n;
            ed[i] = "txt" + n + "DE";
            code[i] = "txt" + n;
        }
    }
};

const std::array<RowControls, 42>& AllRows() {
    static const NumberedNames names;
    static const std::array<RowControls, 42> rows = [] {
        std::array<RowControls, 42> r = kRows;
        for (int i = 0; i < 28; ++i) r[14 + i] = {names.row[i], names.label[i], names.ed[i], names.code[i]};
        return r;
    }();
    return rows;
}

}  // namespace

std::span<const RowControls> CategoryRows() {
    return AllRows();
}

const RowControls* FindRow(std::string_view row) {
    for (const RowControls& r : AllRows())
        if (r.row == row) return &r;
    return nullptr;
}

std::span<const Layout* const> AllLayouts() {
    static const std::vector<const Layout*> all = [] {
        std::vector<const Layout*> entries;
        for (auto table : kLayoutTables)
            for (const Layout* l : table()) entries.push_back(l);
        return entries;
    }();
    return all;
}

const Layout* FindLayout(std::string_view system) {
    for (const Layout* l : AllLayouts())
        if (l->system == system) return l;  // the first entry of a text wins
    return nullptr;
}

}  // namespace zentio
