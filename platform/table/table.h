#pragma once
// The in-memory recordset behind the earning-code table, its grid editor and the settings tables of the two
// dialogs: fields appended at run time, rows added with AddNew/Update, a filter that keeps the rows whose
// field equals a value, and a cursor over the rows that pass the filter. Rows grow without limit and keep
// the order in which they were added.
//
// The filter compares values directly: the value is never parsed, so an apostrophe, "=", "or" or any other
// text an operator typed is just part of the value compared.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value.h"

namespace zentio {

enum class FieldType {
    Text,     // text of at most `size` characters (0: no limit)
    Integer,  // 32-bit whole number; numeric text is converted, halves to the even neighbour
    Number,   // any number
    Boolean,  // stored and shown as "True" / "False"
};

// A misuse of the recordset: unknown field, no current row, a field appended after Open, a text longer than
// its field's width, a value the field's type cannot hold.
class TableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Recordset {
  public:
    struct FieldDef {
        std::string name;
        FieldType type = FieldType::Text;
        int size = 0;
    };

    // ---- structure ----
    // Field names are found without regard to case. Appending is allowed until Open.
    void AppendField(std::string name, FieldType type = FieldType::Text, int size = 0);
    void Open();
    bool IsOpen() const { return open_; }
    // Drops rows, fields and filter; the recordset can be built anew.
    void Close();
    const std::vector<FieldDef>& Fields() const { return fields_; }
    // The index of a field by name, or nothing.
    std::optional<size_t> FieldIndex(std::string_view name) const;

    // ---- rows ----
    // Adds an empty row at the end and makes it the current row (also when the filter would hide it).
    void AddNew();
    // Ends the editing of the current row. Values are stored as they are set; Update only ends AddNew.
    void Update();
    // Removes the current row; the cursor stays at the same place in the view (the next row, or the end).
    void Delete();
    // Removes every row (fields and filter stay).
    void Clear();

    // ---- fields of the current row ----
    Value Get(std::string_view field) const;
    // The value as text (empty: "", number: its plain decimal text, Boolean: "True"/"False").
    std::string Text(std::string_view field) const;
    bool Bool(std::string_view field) const;
    // Stores a value converted to the field's type. Throws TableError when the type cannot hold it.
    void Set(std::string_view field, const Value& value);
    void SetBool(std::string_view field, bool value);

    // ---- filter and cursor ----
    // Keeps the rows whose field's text equals the value's text exactly (case and blanks count), and moves
    // to the first of them.
    void SetFilter(std::string_view field, const Value& value);
    // Shows all rows again and moves to the first.
    void ClearFilter();
    bool Filtered() const { return filterField_.has_value(); }
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    // EOF: past the last row of the view (also when the view is empty). BOF: before the first.
    bool Eof() const;
    bool Bof() const;
    // The number of rows in the view (all rows when no filter is set).
    size_t RecordCount() const;

    // ---- the view as a grid (for the grid editor) ----
    // Row r of the view, field f: 0-based.
    const Value& At(size_t viewRow, size_t field) const;
    void SetAt(size_t viewRow, size_t field, const Value& value);
    // Makes view row r the current row.
    void MoveTo(size_t viewRow);
    // The position of the current row in the view (RecordCount() when at EOF).
    size_t Position() const;

    // ---- every row, filter or not ----
    size_t TotalRows() const { return rows_.size(); }
    const Value& RowValue(size_t row, size_t field) const;

  private:
    size_t Require(std::string_view field) const;
    Value Convert(size_t field, const Value& value) const;
    bool PassesFilter(size_t row) const;
    void RebuildView();
    size_t CurrentRow() const;

    std::vector<FieldDef> fields_;
    std::vector<std::vector<Value>> rows_;
    std::vector<size_t> view_;  // rows that pass the filter, in order
    std::optional<size_t> filterField_;
    std::string filterText_;
    size_t cursor_ = 0;  // position in view_; view_.size() = EOF
    bool bof_ = false;
    bool open_ = false;
};

}  // namespace zentio
