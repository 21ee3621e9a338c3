// scenario_workbook <cells file> <workbook>
//
// Makes the input workbook of a scenario case at test time from a text description, so that no generated
// binary file is kept in the repository. A workbook ending in .xlsx is written with libxlsxwriter; one ending
// in .xls is written by cells_to_xls.py (xlwt) beside this source, run with /usr/bin/python3.
//
// The description (one worksheet, "Sheet1"): one cell per line, "<column letters><row> = <value>";
// blank lines and lines starting with '#' are ignored. A value that reads wholly as a number is a number;
// a value in double quotes is a text without its quotes (blanks and digits kept: "Totals:", " 8", "0.00");
// any other value is a text. A cell that is not named stays empty.
#include <xlsxwriter.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool WholeNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

int Fail(const std::string& why) {
    std::cerr << "scenario_workbook: " << why << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: scenario_workbook <cells file> <workbook.xlsx|workbook.xls>");
    const std::string cells = argv[1], out = argv[2];
    if (out.size() > 4 && out.substr(out.size() - 4) == ".xls") {
        const std::string script = std::string(ZENTIO_SCENARIO_TOOLS) + "/cells_to_xls.py";
        const std::string command = "/usr/bin/python3 '" + script + "' '" + cells + "' '" + out + "'";
        return std::system(command.c_str()) == 0 ? 0 : Fail("cells_to_xls.py failed for " + out);
    }
    std::ifstream in(cells, std::ios::binary);
    if (!in) return Fail("cannot read " + cells);
    lxw_workbook* book = workbook_new(out.c_str());
    if (!book) return Fail("cannot create " + out);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string t = Trim(line);
        if (t.empty() || t[0] == '#') continue;
        const size_t eq = t.find('=');
        if (eq == std::string::npos) return Fail(cells + " line " + std::to_string(lineNo) + ": no '='");
        const std::string ref = Trim(t.substr(0, eq));
        std::string value = Trim(t.substr(eq + 1));
        size_t i = 0;
        long col = 0;
        while (i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i])))
            col = col * 26 + (std::toupper(static_cast<unsigned char>(ref[i++])) - 'A' + 1);
        const long row = i < ref.size() ? std::strtol(ref.c_str() + i, nullptr, 10) : 0;
        if (col < 1 || row < 1) return Fail(cells + " line " + std::to_string(lineNo) + ": bad cell " + ref);
        const auto r = static_cast<lxw_row_t>(row - 1);
        const auto c = static_cast<lxw_col_t>(col - 1);
        double number = 0;
        lxw_error err;
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            err = worksheet_write_string(sheet, r, c, value.substr(1, value.size() - 2).c_str(), nullptr);
        else if (WholeNumber(value, number))
            err = worksheet_write_number(sheet, r, c, number, nullptr);
        else
            err = worksheet_write_string(sheet, r, c, value.c_str(), nullptr);
        if (err != LXW_NO_ERROR)
            return Fail(cells + " line " + std::to_string(lineNo) + ": " + lxw_strerror(err));
    }
    if (workbook_close(book) != LXW_NO_ERROR) return Fail("cannot write " + out);
    return 0;
}
