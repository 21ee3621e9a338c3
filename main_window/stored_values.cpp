#include "main_window/stored_values.h"

#include <cctype>

#include "main_window/category_rows.h"
#include "main_window/company_number.h"
#include "main_window/main_window.h"

namespace zentio {
namespace {

struct BoxRow {
    const CategoryRow* row = nullptr;
    bool ed = false;
};

BoxRow RowOf(std::string_view box) {
    for (const CategoryRow& r : CategoryRowsInRowOrder()) {
        if (r.ed == box) return {&r, true};
        if (r.code == box) return {&r, false};
    }
    return {};
}

// The 14 named rows are the ones a location profile keeps (their factory codes are theirs alone).
bool InProfile(const CategoryRow& row) {
    return !row.factoryCode.empty();
}

}  // namespace

std::string BoxDescription(std::string_view box) {
    if (const BoxRow b = RowOf(box); b.row) {
        const std::string what = b.ed ? "E/D letter" : "code";
        if (InProfile(*b.row)) return "the " + b.row->designCaption + " " + what;
        return "the " + what + " of row " + b.row->key;
    }
    if (box == "CoNum") return "the company number";
    if (box == "LocNum") return "the location number";
    if (box == "txtMinWage") return "the minimum wage";
    if (box == "txtMiscText") return "the misc text";
    if (box == "CvInputFile") return "the input file";
    if (box == "CvOutputPath") return "the output folder";
    return "the box " + std::string(box);
}

std::string LocationFileCharacter(std::string_view value) {
    const size_t at = value.find_first_of(",\"\r\n");
    if (at == std::string_view::npos) return {};
    return value[at] == ',' ? "a comma" : value[at] == '"' ? "a double quote" : "a line break";
}

std::string StoredValueProblem(std::string_view box, std::string_view text) {
    const BoxRow b = RowOf(box);
    const bool profile = (b.row && InProfile(*b.row)) || box == "LocNum";
    const bool settingsLine = b.row || box == "CoNum" || box == "txtMinWage" || box == "txtMiscText";
    const bool stored = settingsLine || box == "LocNum" || box == "CvInputFile" || box == "CvOutputPath";
    if (stored && text.find_first_of("\r\n") != std::string_view::npos) {
        // The location number is kept in the location file alone, never in the settings file.
        if (box == "LocNum")
            return "This box cannot hold a line break: the location profile file (LocFile.dat) keeps each "
                   "profile on a line of its own.";
        return "This box cannot hold a line break: the settings are stored one value to a line.";
    }
    if (settingsLine && text.size() > kSettingsLineWidth)
        return "This box holds at most 60 characters: the settings file keeps no more.";
    if (box == "CoNum") {
        // The company number keys the rows of the earning-code and dialog settings files, which have no
        // quoting: refuse here what those files cannot hold.
        if (std::string problem = CompanyNumberProblem(text); !problem.empty()) return problem;
    }
    if (profile && !LocationFileCharacter(text).empty())
        return "A location number, earning code or E/D letter cannot contain a comma or a double quote: the "
               "location profile file (LocFile.dat) has no room for them.";
    // A profile keeps the letter and the code as one value, the letter first: a second letter would come
    // back as the first character of the code.
    if (profile && b.ed && text.size() > 1)
        return "The location profile file (LocFile.dat) keeps one E/D letter before each code of this row.";
    return {};
}

std::string TypedValueProblem(std::string_view box, std::string_view text) {
    if (text.find_first_of("\r\n") == std::string_view::npos && RowOf(box).ed && text.size() > 1)
        return "The E/D box holds one letter.";
    return StoredValueProblem(box, text);
}

std::string MessageQuote(std::string_view text) {
    std::string shown = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF: one line break
        shown += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return shown + "\"";
}

std::string Capitalised(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string InvisibleName(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\t') return "a tab";
    if (c == '\n' || c == '\r') return "a line break";
    if (c == 0) return "a NUL character";
    if (c == 0xA0) return "a non-breaking space";
    if (c == 0x1B) return "Esc";
    if (c == 0x7F) return "Del";
    if (c < 32) return std::string("Ctrl-") + static_cast<char>('A' + c - 1);
    return {};
}

std::string Quoted(std::string_view value) {
    std::string s = "\"";
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ' || InvisibleName(c).empty()) {
            s += c;
        } else if (c == '\t') {
            s += "[tab]";
        } else if (c == '\n' || c == '\r') {
            // CR LF, and the CRs before an LF, are one line break.
            while (c == '\r' && i + 1 < value.size() && (value[i + 1] == '\r' || value[i + 1] == '\n')) {
                if (value[++i] == '\n') break;
            }
            s += "[line break]";
        } else if (u == 0) {
            s += "[NUL]";
        } else if (u == 0xA0) {
            s += "[non-breaking space]";
        } else {
            s += "[" + InvisibleName(c) + "]";
        }
    }
    return s + "\"";
}

}  // namespace zentio
