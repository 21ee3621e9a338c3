#include "dialogs/settings_format.h"

#include <charconv>
#include <limits>
#include <vector>

#include "runtime/legacy.h"

namespace zentio {
namespace {

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// The value of one field read from the file, converted to the field's type; a reason when it does not
// convert.
std::optional<std::string> Convert(const Recordset::FieldDef& def, const std::string& name,
                                   const std::string& text, Value& out) {
    switch (def.type) {
        case FieldType::Boolean: {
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
    FileNumbers& files, int n, Recordset& table,
    const std::function<std::string(std::string_view)>& caption) {
    const auto& defs = table.Fields();
    const size_t count = defs.size();
    Field field;
    std::vector<Value> values(count);
    for (;;) {
        int64_t line = files.LineNumber(n);  // the line the row begins on
        // A line end ends a value as a comma does: a row is the next Fields().size() values, whatever the
        // line breaks. Each value is converted as it is read, so the first fault of a row is the one named.
        // Where a row ends, its line must end too: values after it would begin the next row inside the line
        // and shift every row after it.
        const auto onItsLine = [&](int64_t at, std::string reason) {
            if (at == line) return SettingsLoadProblem{line, std::move(reason)};
            return SettingsLoadProblem{
                line, "its row goes on to line " + std::to_string(at) + ", where " + std::move(reason)};
        };
        try {
            for (size_t i = 0; i < count; ++i) {
                if (!files.ReadField(n, field)) {
                    if (i == 0) return std::nullopt;
                    return SettingsLoadProblem{line, "the file ends after " + std::to_string(i) + " of the " +
                                                         std::to_string(count) + " values of a row"};
                }
                const int64_t at = files.LastReadLine(n);
                if (i == 0) line = at;
                if (auto reason = Convert(defs[i], caption(defs[i].name), field.text, values[i]))
                    return onItsLine(at, std::move(*reason));
            }
            if (files.LineGoesOn(n)) {
                const int64_t at = files.LastReadLine(n);
                if (at == line)
                    return SettingsLoadProblem{
                        line, "it holds more than the " + std::to_string(count) + " values of a row"};
                return SettingsLoadProblem{line, "its row goes on to line " + std::to_string(at) +
                                                     ", which holds more after the row's last value"};
            }
        } catch (const FileReadError& e) {
            return SettingsLoadProblem{line, e.what()};
        }
        table.AddNew();
        for (size_t i = 0; i < count; ++i) table.Set(defs[i].name, values[i]);
        table.Update();
    }
}

std::string SettingsLine(const Recordset& table, size_t row) {
    std::string line;
    const auto& defs = table.Fields();
    for (size_t i = 0; i < defs.size(); ++i) {
        if (i > 0) line += ',';
        const Value& v = table.RowValue(row, i);
        std::string text;
        if (defs[i].type == FieldType::Boolean) {
            text = v.Text() == "True" ? "True" : "False";
        } else if (v.IsNumber()) {
            text = std::to_string(static_cast<int64_t>(v.Number()));
        } else {
            text = v.Text();
        }
        line += Quoted(text);
    }
    return line;
}

void WriteSettingsFile(const Recordset& table, std::string_view windowsPath) {
    TextStream out = FileSystem().ReplaceTextFile(windowsPath);
    for (size_t row = 0; row < table.TotalRows(); ++row) out.WriteLine(SettingsLine(table, row));
    out.Close();
}

}  // namespace zentio
