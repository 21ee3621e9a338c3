#include "importers/common/workbook_input.h"

#include <string>
#include <utility>

#include "conversion/reader_loops.h"
#include "conversion/writers.h"

namespace zentio {

InputSheet OpenSheet(RunContext& ctx, std::string_view path, std::string_view role) {
    InputSheet in;
    StopFacts at;
    at.file = std::string(path);
    at.role = std::string(role);
    StopOnFailure(ctx, at, [&] {
        in.book = std::make_unique<Workbook>(Workbook::OpenWindowsPath(path));
        in.sheet = &in.book->Sheet(1);
    });
    return in;
}

InputSheet OpenInputSheet(RunContext& ctx) {
    return OpenSheet(ctx, ctx.state.INFile);
}

void WalkRows(RunContext& ctx, const Worksheet& sheet, const RowWalk& walk,
              const std::function<void(int64_t)>& import) {
    const int64_t lastRow = sheet.LastRow();
    int64_t& count = ctx.state.TCcount;
    const int64_t blankColumn = walk.blankColumn.empty() ? 0 : Worksheet::ColumnNumber(walk.blankColumn);
    const auto ends = [&](int64_t row) {
        if (!walk.blankColumn.empty() && ReadBlank(ctx, sheet, row, blankColumn)) return true;
        return walk.stop && walk.stop(row);
    };
    const auto passed = [&](int64_t row) { return walk.passEmptyRows && sheet.RowIsEmpty(row); };
    const auto stop = [&](int64_t row) {
        if (walk.count == RowCount::RowNumber) count = row;
        if (row <= lastRow && passed(row)) return false;
        if (!walk.closingRow.empty()) {
            if (ends(row)) return true;
            if (row > lastRow) {
                RunFailure f(Fault::ClosingLineMissing);
                f.Expected("its " + walk.closingRow).InRow(lastRow).facts().atEnd = true;
                throw f;
            }
            return false;
        }
        return row > lastRow || ends(row);
    };
    // A walk that passes over empty rows steps from a row straight to the next one holding a cell: the rows
    // between would neither end it nor be imported.
    const auto next = [&](int64_t row) {
        if (!walk.passEmptyRows || row >= lastRow) return row + 1;
        const int64_t used = sheet.NextUsedRow(row + 1);
        return used > row ? used : row + 1;
    };
    WorkbookRows(
        ctx, walk.firstRow, stop,
        [&](int64_t row) {
            if (passed(row)) return;
            if (walk.count == RowCount::BeforeImport) count += 1;
            import(row);
            if (walk.count == RowCount::AfterImport) count += 1;
        },
        sheet.Name(), next);
}

namespace {

// A column's letters, made where they stand without taking memory: every cell read is noted by them.
class ColumnLetters {
  public:
    explicit ColumnLetters(int64_t col) {
        for (; col > 0 && at_ > 0; col = (col - 1) / 26)
            letters_[--at_] = static_cast<char>('A' + (col - 1) % 26);
    }
    std::string_view View() const { return {letters_ + at_, sizeof letters_ - at_}; }

  private:
    char letters_[14] = {};  // the columns a cell can be read by have 14 letters at most
    size_t at_ = sizeof letters_;
};

// Whether a cell is taken as it stands: empty (most cells of a sheet's empty rows), or an ordinary number
// or text, tested where it stands without a value made of it.
bool Plain(const CellView& cell) {
    switch (cell.kind) {
        case CellKind::Empty:
            return true;
        case CellKind::Number:
            return !ValuePlaces::MayRefuse(cell.number);
        case CellKind::Text:
            return !ValuePlaces::MayRefuse(cell.text);
        default:
            return false;
    }
}

// The value of a cell `cell` that is not plain, read at `row`, `col`: an error value stops the run, and a
// value the import line may refuse is noted where it stands; the column's letters are made only for a cell
// whose place must be told.
Value NotPlain(RunContext& ctx, const Worksheet& sheet, int64_t row, int64_t col, const CellView& cell) {
    if (cell.kind == CellKind::Error) {
        const ColumnLetters column(col);
        throw RunFailure(Fault::ErrorValue)
            .In(sheet.WorkbookName())
            .InSheet(sheet.Name())
            .InRow(row)
            .At(Column(std::string(column.View())))
            .Value(std::string(cell.text));
    }
    Value value = cell.ToValue();
    // A number or a text is here because it may be refused; a boolean, a date or a time is tested by the
    // text it gives.
    const bool mayRefuse = cell.kind == CellKind::Number || cell.kind == CellKind::Text;
    if (mayRefuse || ValuePlaces::MayRefuse(value)) {
        const ColumnLetters column(col);
        ctx.state.valuePlaces.NoteCell(value, sheet.WorkbookName(), sheet.Name(), column.View(), row);
    }
    return value;
}

std::string_view TrimmedOfBlanks(std::string_view s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

Value ReadCell(RunContext& ctx, const Worksheet& sheet, std::string_view column, int64_t row) {
    return ReadCell(ctx, sheet, row, Worksheet::ColumnNumber(column));
}

Value ReadCell(RunContext& ctx, const Worksheet& sheet, int64_t row, int64_t col) {
    // A plain cell (most cells) gives its value at once.
    const CellView cell = sheet.View(row, col);
    if (!Plain(cell)) return NotPlain(ctx, sheet, row, col, cell);
    if (cell.kind == CellKind::Number) return Value(cell.number);
    if (cell.kind == CellKind::Text) return Value(cell.text);
    return Value();
}

std::string ReadTrimmed(RunContext& ctx, const Worksheet& sheet, std::string_view column, int64_t row) {
    const int64_t col = Worksheet::ColumnNumber(column);
    const CellView cell = sheet.View(row, col);
    const bool plain = Plain(cell);
    if (cell.kind == CellKind::Empty) return {};
    if (cell.kind == CellKind::Text) {
        if (!plain) NotPlain(ctx, sheet, row, col, cell);
        return std::string(TrimmedOfBlanks(cell.text));
    }
    std::string text = TextOf(plain ? Value(cell.number) : NotPlain(ctx, sheet, row, col, cell));
    // A text without blanks at either end (a number's never has any) is given as it is.
    const std::string_view trimmed = TrimmedOfBlanks(text);
    if (trimmed.size() != text.size()) text = std::string(trimmed);
    return text;
}

bool ReadBlank(RunContext& ctx, const Worksheet& sheet, int64_t row, int64_t col) {
    const CellView cell = sheet.View(row, col);
    if (!Plain(cell)) NotPlain(ctx, sheet, row, col, cell);  // an error value stops here; a value is noted
    return cell.kind == CellKind::Empty ||
           (cell.kind == CellKind::Text && cell.text.find_first_not_of(' ') == std::string_view::npos);
}

}  // namespace zentio
