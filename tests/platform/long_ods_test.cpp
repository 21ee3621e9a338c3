// A quarter's timesheet as LibreOffice saves it: 18,201 rows whose content.xml inflates some 84 times, as
// repetitive timesheets do. Such a workbook reads, whatever the ratio of its XML to its file, and its
// cells are what LibreOffice reads back from it (tests/workbook_corpus/long/make_timesheet.py): the rows,
// a few sampled rows and the sums of its number columns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sheets/workbook.h"

namespace zentio {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

// LibreOffice writes the dates of the timesheet as it shows them, 2026-01-05; the workbook layer gives a
// date as 1/5/2026.
std::string AsShown(const std::string& peer) {
    if (peer.size() == 10 && peer[4] == '-' && peer[7] == '-') {
        return std::to_string(std::atoi(peer.substr(5, 2).c_str())) + "/" +
               std::to_string(std::atoi(peer.substr(8, 2).c_str())) + "/" + peer.substr(0, 4);
    }
    return peer;
}

TEST(LongOds, RepetitiveTimesheetReadsAsLibreOfficeReadsIt) {
    const fs::path ods = fs::path(ZENTIO_WORKBOOK_CORPUS_DIR) / "long" / "libreoffice_timesheet.ods";
    std::ifstream summary(ods.string() + ".summary");
    ASSERT_TRUE(summary) << "no summary beside " << ods;
    Workbook wb(ods.string());
    ASSERT_EQ(wb.SheetCount(), 1);
    Worksheet& s = wb.Sheet(1);
    std::string line;
    int checks = 0;
    while (std::getline(summary, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = Fields(line);
        SCOPED_TRACE(line);
        if (f[0] == "rows") {
            EXPECT_EQ(s.LastRow(), std::atoll(f[1].c_str()));
        } else if (f[0] == "row") {
            const int64_t row = std::atoll(f[1].c_str());
            for (size_t i = 2; i < f.size(); ++i) {
                const int64_t col = static_cast<int64_t>(i) - 1;
                const CellValue v = s.At(row, col);
                if (v.Kind() == CellKind::Number)
                    EXPECT_DOUBLE_EQ(v.Number(), std::strtod(f[i].c_str(), nullptr)) << col;
                else
                    EXPECT_EQ(v.ToValue(), Value(AsShown(f[i]))) << col;
            }
        } else if (f[0] == "sum") {
            double sum = 0;
            for (int64_t row = 2; row <= s.LastRow(); ++row) sum += s.At(f[1], row).Number();
            EXPECT_DOUBLE_EQ(sum, std::strtod(f[2].c_str(), nullptr));
        }
        ++checks;
    }
    EXPECT_EQ(checks, 9);
}

}  // namespace
}  // namespace zentio
