#include "systems/layout.h"

#include <array>
#include <string>
#include <unordered_map>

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

namespace layout_steps {

std::vector<LayoutStep> HideLocationGroup() {
    return {Hide("lblLocLook"), Hide("cmdLookup"), Hide("labLocNum"), Hide("LocNum")};
}

std::vector<LayoutStep> ShowControls(std::initializer_list<std::string_view> controls) {
    std::vector<LayoutStep> steps;
    for (std::string_view c : controls) steps.push_back(Show(std::string(c)));
    return steps;
}

Layout MakeLayout(std::string system, std::string routine, std::string mask,
                  std::initializer_list<StepGroup> steps, std::vector<std::string> sample,
                  MaskLine maskLine) {
    Layout l{std::move(system), std::move(routine), std::move(mask), maskLine, {}, std::move(sample)};
    for (const StepGroup& g : steps) Add(l.steps, g.steps);
    return l;
}

}  // namespace layout_steps

const Layout* FindLayout(std::string_view system) {
    static const auto index = [] {
        std::unordered_map<std::string_view, const Layout*> map;
        for (auto part : {LayoutsA(), LayoutsB()})
            for (const Layout& l : part) map.emplace(l.system, &l);  // the first entry of a text wins
        return map;
    }();
    auto it = index.find(system);
    return it == index.end() ? nullptr : it->second;
}

}  // namespace zentio
