/*
 * Turns the text of a settings file into table rows and back. Reading splits the text into rows of
 * values, converts each value to its field's type and adds a row only when all its values
 * converted; writing formats each row as a quoted line and replaces the file. Both directions
 * follow the table's field list, so the order in which a dialog appends its fields is the file's
 * layout.
 */
#include "dialogs/settings_format.h"

#include <charconv>
#include <limits>
#include <vector>

#include "main_window/stored_values.h"
#include "platform/files/files.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

// A value as the file writes it, in double quotes.
std::string InQuotes(std::string_view s) {
    // Adds no escaping, so the text must hold no double quote by the time it gets here.
    return "\"" + std::string(s) + "\"";
}

// The value of one field read from the file, converted to the field's type; a reason when it does not
// convert.
std::optional<std::string> Convert(const Recordset::FieldDef& def, const std::string& name,
                                   const std::string& text, Value& out) {
    switch (def.type) {
        case FieldType::Boolean: {
            // Case does not matter on reading: "true" is accepted and is written back as True.
            const std::string u = UCase(text);
            if (u != "TRUE" && u != "FALSE")
                return Quoted(text) + " is neither True nor False (" + name + ")";
            out = Value(u == "TRUE" ? "True" : "False");
            return std::nullopt;
        }
        case FieldType::Integer: {
            int32_t n = 0;
            const char* first = text.data();
            const char* last = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(first, last, n);
            // The whole text must be the number. "12a" stops before its end, " 5" and "+5" do not
            // start with a digit or minus sign, and 3000000000 does not fit in 32 bits; all are
            // refused.
            if (text.empty() || ec != std::errc() || ptr != last)
                return Quoted(text) + " is not a whole number (" + name + ")";
            out = Value(static_cast<double>(n));
            return std::nullopt;
        }
        case FieldType::Number: {
            const std::optional<double> v = ParseNumber(text);
            if (!v) return Quoted(text) + " is not a number (" + name + ")";
            out = Value(*v);
            return std::nullopt;
        }
        case FieldType::Text:
            // The file is written without escaping: a double quote (read from a doubled one) would be
            // written back as the end of the value, and the rest of the line would be lost.
            if (text.find('"') != std::string::npos)
                return Quoted(text) + " holds a double quote, which the file cannot keep inside a value (" +
                       name + ")";
            // A size of 0 means no limit, which is how the company field is declared.
            if (def.size > 0 && text.size() > static_cast<size_t>(def.size))
                return Quoted(text) + " is longer than the " + std::to_string(def.size) + " character" +
                       (def.size == 1 ? "" : "s") + " of " + name;
            out = Value(text);
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SettingsLoadProblem> ReadSettingsRows(
    std::istream& in, Recordset& table, const std::function<std::string(std::string_view)>& caption) {
    const auto& defs = table.Fields();
    const size_t count = defs.size();
    QuotedRowReader rows(in, count, QuotedRowReader::Rows::OverLines);
    std::vector<std::string> texts;
    std::vector<Value> values(count);
    while (rows.Next(texts)) {
        for (size_t i = 0; i < count; ++i) {
            if (auto reason = Convert(defs[i], caption(defs[i].name), texts[i], values[i])) {
                rows.RefuseValue(i, std::move(*reason));
                return rows.Problem();
            }
        }
        // The row is begun only after the last conversion, so the return above can never leave an
        // unfinished row in the table.
        table.AddNew();
        for (size_t i = 0; i < count; ++i) table.Set(defs[i].name, values[i]);
        table.Update();
    }
    // Next ends the loop at the end of the file and at an unreadable row alike; the problem tells
    // the two apart.
    return rows.Problem();
}

// A new Kronos v8 row for company 12 gives "12","True","True","True" followed by "-1" six times.
std::string SettingsLine(const Recordset& table, size_t row) {
    std::string line;
    const auto& defs = table.Fields();
    for (size_t i = 0; i < defs.size(); ++i) {
        if (i > 0) line += ',';
        const Value& v = table.RowValue(row, i);
        std::string text;
        if (defs[i].type == FieldType::Boolean) {
            // Anything but "True", an empty value included, is written as False, so the line can
            // be read back.
            text = v.Text() == "True" ? "True" : "False";
        } else if (v.IsNumber()) {
            // The cast makes 3 come out as 3; std::to_string of the double would give 3.000000,
            // which Convert refuses for a whole number.
            text = std::to_string(static_cast<int64_t>(v.Number()));
        } else {
            text = v.Text();
        }
        line += InQuotes(text);
    }
    return line;
}

void WriteSettingsFile(const Recordset& table, std::string_view windowsPath) {
    TextStream out = FileSystem().ReplaceTextFile(windowsPath);
    // Goes by the count of all rows, because a filter left on the table would otherwise drop the
    // other companies from the file.
    for (size_t row = 0; row < table.TotalRows(); ++row) out.WriteLine(SettingsLine(table, row));
    out.Close();
}

}  // namespace zentio
