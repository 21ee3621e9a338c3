/*
 * Turns a line-based text table into ExpectedLayout records for the layout tests. Each line is
 * consumed from the front through one string_view: a leading word picks the field, and quoted
 * texts, words or a number follow until nothing may be left. Blank lines separate blocks, a new
 * block must open with a system line, and an indented quoted line extends the text read just
 * before it. SecondHalf runs the reader once and hands out the same table afterwards.
 */
#include "expected_layouts.h"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace zentio::testing {
namespace {

struct Reader {
    const std::string& path;
    int lineNo = 0;

    [[noreturn]] void Fail(std::string_view what) const {
        throw std::runtime_error(path + " line " + std::to_string(lineNo) + ": " + std::string(what));
    }

    // A quoted text at the start of `s` (\" \\ \t escaped); `s` is left after the closing quote.
    std::string Quoted(std::string_view& s) const {
        if (s.empty() || s.front() != '"') Fail("a text in double quotes expected");
        std::string text;
        size_t i = 1;
        for (; i < s.size() && s[i] != '"'; ++i) {
            if (s[i] != '\\') {
                text += s[i];
                continue;
            }
            if (++i == s.size()) Fail("the text ends in a backslash");
            if (s[i] == 't')
                text += '\t';
            else if (s[i] == '"' || s[i] == '\\')
                text += s[i];
            else
                Fail("unknown escape");
        }
        if (i == s.size()) Fail("the closing quote is missing");
        s.remove_prefix(i + 1);
        return text;
    }

    // The next blank-separated word of `s`.
    std::string Word(std::string_view& s) const {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        const size_t end = s.find(' ');
        std::string word(s.substr(0, end));
        if (word.empty()) Fail("a word expected");
        // Drops the one blank after the word too, so that a quoted text behind it starts at the
        // front, where Quoted needs it: row Reg "Reg" leaves just "Reg" with its quotes after two
        // words.
        s.remove_prefix(end == std::string_view::npos ? s.size() : end + 1);
        return word;
    }

    size_t Number(std::string_view& s) const {
        const std::string word = Word(s);
        // Checked before std::stoul, which on its own would accept a sign and would stop quietly
        // at the x of 3x.
        if (word.find_first_not_of("0123456789") != std::string::npos) Fail("a number expected");
        return std::stoul(word);
    }

    void End(std::string_view s) const {
        if (!s.empty()) Fail("unexpected text at the end of the line");
    }
};

}  // namespace

std::vector<ExpectedLayout> ReadExpectedLayouts(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    Reader r{path};
    std::vector<ExpectedLayout> table;
    bool inBlock = false;
    std::string* continued = nullptr;  // the text that an indented quoted line goes on with
    std::string line;
    while (std::getline(in, line)) {
        ++r.lineNo;
        std::string_view s = line;
        if (s.starts_with("    \"")) {
            if (!continued) r.Fail("a continued text without a key before it");
            s.remove_prefix(4);
            *continued += r.Quoted(s);
            r.End(s);
            continue;
        }
        // Cleared before any vector grows, because the pointer aims at a text inside one and a
        // reallocation would leave it dangling. A comment line or a blank line therefore ends a
        // continued text as well.
        continued = nullptr;
        if (s.starts_with('#')) continue;
        if (s.empty()) {
            inBlock = false;
            continue;
        }
        const std::string key = r.Word(s);
        if (!inBlock) {
            if (key != "system") r.Fail("a block starts with its system");
            table.emplace_back();
            inBlock = true;
        }
        ExpectedLayout& e = table.back();
        // A further system line inside a block adds another name to the same record.
        if (key == "system") {
            continued = &e.systems.emplace_back(r.Quoted(s));
        } else if (key == "mask") {
            e.mask = r.Quoted(s);
            continued = &e.mask;
        } else if (key == "lines") {
            e.lines = r.Number(s);
        } else if (key == "hidden" || key == "shown") {
            auto& names = key == "hidden" ? e.hidden : e.shown;
            while (!s.empty()) names.push_back(r.Word(s));
        } else if (key == "row" || key == "hiddenrow" || key == "prop") {
            Pairs& pairs = key == "row" ? e.rows : key == "hiddenrow" ? e.hiddenRows : e.props;
            // Read in a statement of its own: as arguments of one call, the name and the quoted
            // text could be taken in either order.
            std::string name = r.Word(s);
            auto& pair = pairs.emplace_back(std::move(name), r.Quoted(s));
            continued = &pair.second;
        } else if (key == "minwage") {
            e.minWage = true;
        } else if (key == "line") {
            const size_t n = r.Number(s);
            continued = &e.exact.emplace_back(n, r.Quoted(s)).second;
        } else {
            r.Fail("unknown key " + key);
        }
        r.End(s);
    }
    return table;
}

const std::vector<ExpectedLayout>& SecondHalf() {
    static const std::vector<ExpectedLayout> table =
        ReadExpectedLayouts(ZENTIO_TEST_DIR "/systems/layouts_second_half.txt");
    return table;
}

}  // namespace zentio::testing
