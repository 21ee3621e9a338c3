// scenario_workbook [--excel-2.1] <cells file> <workbook>
//
// Makes the input workbook of a scenario case at test time from a text description, so that no generated
// binary file is kept in the repository. A workbook ending in .xlsx is written with libxlsxwriter; one ending
// in .xls is written by cells_to_xls.pl (Spreadsheet::WriteExcel) beside this source, run with /usr/bin/perl.
// With --excel-2.1 the workbook is an Excel 2.1 worksheet, written by cells_to_biff2.py beside this source,
// run with /usr/bin/python3.
//
// The description (one worksheet, "Sheet1"): one cell per line, "<column letters><row> = <value>";
// blank lines and lines starting with '#' are ignored. A value that reads wholly as a number is a number;
// a value in double quotes is a text without its quotes (blanks and digits kept: "Totals:", " 8", "0.00");
// any other value is a text. A cell that is not named stays empty.
// A value that starts with "=" is a formula: "=8*5 -> 40" is saved with the number 40 as its result,
// "=A2&\"x\" -> \"Amyx\"" with a text, "=NA() -> #N/A" with an error value (#N/A, #DIV/0!, #VALUE! ...);
// "=8*5" alone is saved without a result, as some generators write formulas (.xlsx only: an .xls always holds
// a result). The program never calculates a formula: what it reads is the result given here. Inside a text in
// double quotes, "\xHH" (two hexadecimal digits) stands for the character of that code, for the control
// characters a cell can hold: "Marlowe,\x0ATessa" holds a line break typed with Alt+Enter. In an .xlsx a NUL
// is saved as Excel saves it, "_x0000_" (the package's XML cannot hold the character itself).
//
// The workbooks the scripts write cost a start of their interpreter each. The checks that make a case's
// input again for every change they try (most changes leave most of a case's workbooks as they were) name a
// folder in SCENARIO_WORKBOOK_CACHE: a script's workbook is kept there under the script and the description
// it was made from, and made again from the same pair it is copied.
#include <unistd.h>
#include <xlsxwriter.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// Formulas written with their result 0, from which the result is then taken away (libxlsxwriter always
// saves one), and formulas written with a text result that is then made an error value (libxlsxwriter
// writes no error values): the package is rewritten by xlsx_without_results.py beside this source, which
// takes "B4" for the first and "B4=e" for the second.
std::string withoutResult;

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

// A quoted text's "\xHH" escapes as the characters they stand for; a NUL as "_x0000_" (see the top).
std::string Unescaped(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 2, "\\x") == 0 && i + 4 <= s.size() &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 3]))) {
            const char c = static_cast<char>(std::stoi(s.substr(i + 2, 2), nullptr, 16));
            out += c == '\0' ? std::string("_x0000_") : std::string(1, c);
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

int Fail(const std::string& why) {
    std::cerr << "scenario_workbook: " << why << "\n";
    return 1;
}

bool ReadWhole(const std::string& path, std::string& into) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    into.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Writes the workbook `out` from `cells` with `script`, run by `interpreter`; with a cache folder named, a
// workbook made before from the same script and description is copied instead.
int RunScript(const std::string& interpreter, const std::string& script, const std::string& cells,
              const std::string& out) {
    const std::string command = interpreter + " '" + script + "' '" + cells + "' '" + out + "'";
    const char* cache = std::getenv("SCENARIO_WORKBOOK_CACHE");
    std::string key;
    if (cache && *cache && ReadWhole(script, key)) {
        std::string description;
        if (!ReadWhole(cells, description)) return Fail("cannot read " + cells);
        key += '\0' + description + '\0' + interpreter;
        uint64_t h = 1469598103934665603ull;  // FNV-1a over the script, the description and the interpreter
        for (const unsigned char c : key) h = (h ^ c) * 1099511628211ull;
        char name[32];
        std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
        namespace fs = std::filesystem;
        const fs::path kept = fs::path(cache) / (std::string(name) + fs::path(out).extension().string());
        std::error_code ec;
        if (fs::exists(kept, ec)) {
            fs::copy_file(kept, out, fs::copy_options::overwrite_existing, ec);
            if (!ec) return 0;
        }
        if (std::system(command.c_str()) != 0) return 1;
        // Kept under a name of its own first, so that a check running beside this one never copies half a
        // file.
        const fs::path part = kept.string() + "." + std::to_string(getpid());
        fs::create_directories(cache, ec);
        if (fs::copy_file(out, part, fs::copy_options::overwrite_existing, ec)) fs::rename(part, kept, ec);
        return 0;
    }
    return std::system(command.c_str()) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--excel-2.1") {
        const std::string script = std::string(ZENTIO_SCENARIO_TOOLS) + "/cells_to_biff2.py";
        return RunScript("/usr/bin/python3", script, argv[2], argv[3]) == 0
                   ? 0
                   : Fail(std::string("cells_to_biff2.py failed for ") + argv[3]);
    }
    if (argc != 3)
        return Fail("usage: scenario_workbook [--excel-2.1] <cells file> <workbook.xlsx|workbook.xls>");
    const std::string cells = argv[1], out = argv[2];
    if (out.size() > 4 && out.substr(out.size() - 4) == ".xls") {
        const std::string script = std::string(ZENTIO_SCENARIO_TOOLS) + "/cells_to_xls.pl";
        return RunScript("/usr/bin/perl", script, cells, out) == 0
                   ? 0
                   : Fail("cells_to_xls.pl failed for " + out);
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
        if (!value.empty() && value.front() == '=') {
            const size_t arrow = value.find(" -> ");
            const std::string formula = Trim(value.substr(0, arrow));
            const std::string result = arrow == std::string::npos ? "" : Trim(value.substr(arrow + 4));
            if (arrow == std::string::npos) {
                err = worksheet_write_formula_num(sheet, r, c, formula.c_str(), nullptr, 0);
                withoutResult += " " + ref;
            } else if (result.size() >= 2 && result.front() == '"' && result.back() == '"') {
                err = worksheet_write_formula_str(sheet, r, c, formula.c_str(), nullptr,
                                                  result.substr(1, result.size() - 2).c_str());
            } else if (result.size() >= 2 && result.front() == '#') {
                err = worksheet_write_formula_str(sheet, r, c, formula.c_str(), nullptr, result.c_str());
                withoutResult += " " + ref + "=e";
            } else if (WholeNumber(result, number)) {
                err = worksheet_write_formula_num(sheet, r, c, formula.c_str(), nullptr, number);
            } else {
                return Fail(cells + " line " + std::to_string(lineNo) +
                            ": a formula's result is a number, a "
                            "text in double quotes or an error value");
            }
        } else if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            err = worksheet_write_string(sheet, r, c, Unescaped(value.substr(1, value.size() - 2)).c_str(),
                                         nullptr);
        else if (WholeNumber(value, number))
            err = worksheet_write_number(sheet, r, c, number, nullptr);
        else
            err = worksheet_write_string(sheet, r, c, value.c_str(), nullptr);
        if (err != LXW_NO_ERROR)
            return Fail(cells + " line " + std::to_string(lineNo) + ": " + lxw_strerror(err));
    }
    if (workbook_close(book) != LXW_NO_ERROR) return Fail("cannot write " + out);
    if (!withoutResult.empty()) {
        const std::string script = std::string(ZENTIO_SCENARIO_TOOLS) + "/xlsx_without_results.py";
        const std::string command = "/usr/bin/python3 '" + script + "' '" + out + "'" + withoutResult;
        if (std::system(command.c_str()) != 0) return Fail("xlsx_without_results.py failed for " + out);
    }
    return 0;
}
