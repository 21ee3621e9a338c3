#include "systems/layout.h"

#include <string>
#include <vector>

#include "main_window/category_rows.h"
#include "systems/layouts/tables.h"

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
