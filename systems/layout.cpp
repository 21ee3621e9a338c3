#include "systems/layout.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "main_window/category_rows.h"

namespace zentio {
namespace {

// The 42 category rows in row order, named as the layouts' row steps name them, from the window's one table
// of category rows.
const std::vector<RowControls>& AllRows() {
    static const std::vector<RowControls> rows = [] {
        std::vector<RowControls> r;
        for (const CategoryRow& row : CategoryRowsInRowOrder())
            r.push_back({OperationRowName(row), row.label, row.ed, row.code});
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
