// Every workbook of tests/workbook_corpus (written by LibreOffice, gnumeric, openpyxl, xlsxwriter, xlwt,
// SheetJS and exceljs) read cell for cell against what a peer reader read from it: the committed
// <workbook>.expected files (tests/workbook_corpus/README.md gives their form and how they were made). Every
// worksheet in order, every cell's kind and value, no cell where the peer saw none, and the last used row and
// column. A workbook named in pending.txt is compared all the same and reported as skipped with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/sheets/workbook.h"

namespace zentio {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = ZENTIO_WORKBOOK_CORPUS_DIR;
constexpr const char* kFormulaWithoutResult = "formula-without-result";

// One cell as the expected files write it: its kind and its value (text bytes, or a number's decimal form).
struct CellText {
    std::string kind;
    std::string value;
};

struct ExpectedSheet {
    std::string name;
    int64_t lastRow = 0;
    int64_t lastColumn = 0;
    std::map<std::pair<int64_t, int64_t>, CellText> cells;  // (row, column)
};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

// The escapes of the expected files: \\, \t, \n, \r and \xHH.
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char c = s[++i];
        if (c == 't') {
            out += '\t';
        } else if (c == 'n') {
            out += '\n';
        } else if (c == 'r') {
            out += '\r';
        } else if (c == 'x' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Escape(const std::string& bytes) {
    std::string out;
    for (const unsigned char b : bytes) {
        if (b == '\\') {
            out += "\\\\";
        } else if (b == '\t') {
            out += "\\t";
        } else if (b == '\n') {
            out += "\\n";
        } else if (b == '\r') {
            out += "\\r";
        } else if (b >= 32 && b < 127) {
            out += static_cast<char>(b);
        } else {
            static const char* hex = "0123456789ABCDEF";
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    return out;
}

// A cell reference ("AB12") as (row, column); (0, 0) when it is none.
std::pair<int64_t, int64_t> RowColumn(const std::string& ref) {
    size_t letters = 0;
    while (letters < ref.size() && std::isalpha(static_cast<unsigned char>(ref[letters]))) ++letters;
    if (letters == 0 || letters == ref.size()) return {0, 0};
    return {std::atoll(ref.c_str() + letters), Worksheet::ColumnNumber(ref.substr(0, letters))};
}

std::vector<ExpectedSheet> ReadExpected(const fs::path& file, std::string& problem) {
    std::vector<ExpectedSheet> sheets;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::vector<std::string> f = Fields(line);
        if (line.empty() || line[0] == '#') continue;
        if (f.size() == 4 && f[0] == "sheet") {
            sheets.push_back({Unescape(f[1]), std::atoll(f[2].c_str()), std::atoll(f[3].c_str()), {}});
        } else if (f.size() == 5 && f[0] == "cell" && !sheets.empty() &&
                   Unescape(f[1]) == sheets.back().name && RowColumn(f[2]).first > 0) {
            sheets.back().cells[RowColumn(f[2])] = {f[3], f[3] == "text" ? Unescape(f[4]) : f[4]};
        } else {
            problem = file.filename().string() + " line " + std::to_string(number) + " is not of the form";
            return {};
        }
    }
    return sheets;
}

CellText Describe(const CellValue& v) {
    switch (v.Kind()) {
        case CellKind::Empty:
            return {"empty", ""};
        case CellKind::Number:
            return {"number", Value(v.Number()).Text()};
        case CellKind::Text:
            return {"text", v.ToValue().Text()};
        case CellKind::Boolean:
            return {"boolean", v.Number() != 0 ? "TRUE" : "FALSE"};
        case CellKind::Error:
            return {"error", v.ToValue().Text()};
        case CellKind::Date:
            return {"date", Value(v.Number()).Text()};
        case CellKind::Time:
            return {"time", Value(v.Number()).Text()};
        case CellKind::DateTime:
            return {"datetime", Value(v.Number()).Text()};
    }
    return {"?", ""};
}

// Numbers match to the last digits the peer wrote (LibreOffice saves 15 significant digits); the serials of
// dates and times to 1e-9 of a day (under a tenth of a millisecond), far under the second that their texts
// show.
// A date at midnight is handed over alike as a date or as a date and time (its text shows the date alone):
// an .ods date cell says no more than its value, where the .xlsx of the same cell has the format's time part.
bool Same(const CellText& expected, const CellValue& actual, const CellText& shown) {
    const auto day = [](const std::string& kind) { return kind == "date" || kind == "datetime"; };
    const bool wholeDay = actual.Number() == std::floor(actual.Number());
    if (expected.kind != shown.kind && !(day(expected.kind) && day(shown.kind) && wholeDay)) return false;
    const bool date = expected.kind == "date" || expected.kind == "time" || expected.kind == "datetime";
    if (expected.kind != "number" && !date) return expected.value == shown.value;
    const double want = std::strtod(expected.value.c_str(), nullptr);
    const double tolerance = date ? 1e-9 : 1e-14 * std::max(1.0, std::fabs(want));
    return std::fabs(actual.Number() - want) <= tolerance;
}

// Every difference between the workbook as read and the peer's cells, one line each.
std::vector<std::string> Differences(const fs::path& workbook, const std::vector<ExpectedSheet>& expected) {
    std::vector<std::string> diffs;
    try {
        Workbook book(workbook.string());
        std::vector<std::string> names = book.SheetNames();
        std::vector<std::string> wanted;
        for (const ExpectedSheet& s : expected) wanted.push_back(s.name);
        if (names != wanted) {
            std::string got, want;
            for (const std::string& n : names) got += " \"" + Escape(n) + "\"";
            for (const std::string& n : wanted) want += " \"" + Escape(n) + "\"";
            return {"worksheets: expected" + want + ", read" + got};
        }
        for (size_t i = 0; i < expected.size(); ++i) {
            const ExpectedSheet& want = expected[i];
            const Worksheet& ws = book.Sheet(static_cast<int>(i + 1));
            const std::string at = Escape(want.name) + "!";
            if (ws.LastRow() != want.lastRow)
                diffs.push_back(Escape(want.name) + ": last used row: expected " +
                                std::to_string(want.lastRow) + ", read " + std::to_string(ws.LastRow()));
            if (ws.LastColumn() != want.lastColumn)
                diffs.push_back(Escape(want.name) + ": last used column: expected " +
                                std::to_string(want.lastColumn) + ", read " +
                                std::to_string(ws.LastColumn()));
            // The whole used range of both readers (a wild last row of this program's is cut, and said
            // above).
            const int64_t rows = std::min<int64_t>(std::max(ws.LastRow(), want.lastRow), want.lastRow + 1000);
            const int64_t cols =
                std::min<int64_t>(std::max(ws.LastColumn(), want.lastColumn), want.lastColumn + 100);
            for (int64_t r = 1; r <= rows; ++r) {
                for (int64_t c = 1; c <= cols; ++c) {
                    const auto found = want.cells.find({r, c});
                    const CellText expect = found == want.cells.end() ? CellText{"empty", ""} : found->second;
                    CellValue actual;
                    CellText shown;
                    try {
                        actual = ws.At(r, c);
                        shown = Describe(actual);
                    } catch (const WorkbookError& e) {
                        shown = e.Advice().empty() ? CellText{"failure", e.what()}
                                                   : CellText{kFormulaWithoutResult, ""};
                    }
                    if (Same(expect, actual, shown)) continue;
                    diffs.push_back(at + Worksheet::ColumnLetters(c) + std::to_string(r) + ": expected " +
                                    expect.kind + " \"" + Escape(expect.value) + "\", read " + shown.kind +
                                    " \"" + Escape(shown.value) + "\"");
                }
            }
        }
    } catch (const std::exception& e) {
        diffs.push_back(std::string("the workbook does not read: ") + e.what());
    }
    return diffs;
}

// pending.txt: "<workbook> <reason>" per line; the workbooks whose faults are being mended.
std::map<std::string, std::string> Pending() {
    std::map<std::string, std::string> pending;
    std::ifstream in(kCorpus / "pending.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find_first_of(" \t");
        const std::string name = line.substr(0, space);
        pending[name] = space == std::string::npos ? "" : line.substr(line.find_first_not_of(" \t", space));
    }
    return pending;
}

bool IsWorkbook(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".xlsx" || ext == ".xls" || ext == ".ods";
}

std::vector<std::string> CorpusWorkbooks() {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(kCorpus))
        if (e.is_regular_file() && IsWorkbook(e.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class WorkbookPeers : public testing::TestWithParam<std::string> {};

TEST_P(WorkbookPeers, EveryCellAsThePeerReadsIt) {
    const fs::path workbook = kCorpus / GetParam();
    std::string problem;
    const std::vector<ExpectedSheet> expected = ReadExpected(workbook.string() + ".expected", problem);
    ASSERT_TRUE(problem.empty()) << problem;
    ASSERT_FALSE(expected.empty()) << GetParam() << ".expected holds no worksheet";
    const std::vector<std::string> diffs = Differences(workbook, expected);
    std::string report;
    for (size_t i = 0; i < diffs.size() && i < 40; ++i) report += "\n  " + diffs[i];
    if (diffs.size() > 40) report += "\n  ... and " + std::to_string(diffs.size() - 40) + " more";

    const std::map<std::string, std::string> pending = Pending();
    if (const auto p = pending.find(GetParam()); p != pending.end()) {
        if (diffs.empty()) GTEST_SKIP() << GetParam() << " reads right now: remove it from pending.txt";
        GTEST_SKIP() << GetParam() << " is pending (" << p->second << "); " << diffs.size()
                     << " difference(s):" << report;
    }
    EXPECT_TRUE(diffs.empty()) << GetParam() << " differs from its peer reader in " << diffs.size()
                               << " place(s):" << report;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, WorkbookPeers, testing::ValuesIn(CorpusWorkbooks()), TestName);

// The corpus holds what it says: every workbook has its expected cells, and pending.txt names only workbooks
// of the corpus, each with its reason.
TEST(WorkbookCorpus, EveryWorkbookHasExpectedCellsAndEveryPendingEntryAWorkbook) {
    const std::vector<std::string> workbooks = CorpusWorkbooks();
    EXPECT_GE(workbooks.size(), 10u);
    for (const std::string& name : workbooks)
        EXPECT_TRUE(fs::exists(kCorpus / (name + ".expected"))) << name << " has no " << name << ".expected";
    for (const auto& [name, reason] : Pending()) {
        EXPECT_NE(std::find(workbooks.begin(), workbooks.end(), name), workbooks.end())
            << "pending.txt names " << name << ", which the corpus does not hold";
        EXPECT_FALSE(reason.empty()) << "pending.txt gives no reason for " << name;
    }
}

}  // namespace
}  // namespace zentio
