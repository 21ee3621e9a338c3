#include "platform/table/table.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "runtime/legacy.h"

namespace zentio {

namespace {

bool SameFieldName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string Upper(std::string_view s) {
    return UCase(s);
}

}  // namespace

void Recordset::AppendField(std::string name, FieldType type, int size) {
    if (open_) throw TableError("field " + name + " appended to an open table");
    if (FieldIndex(name)) throw TableError("field " + name + " appended twice");
    fields_.push_back(FieldDef{std::move(name), type, size});
}

void Recordset::Open() {
    open_ = true;
    RebuildView();
}

void Recordset::Close() {
    fields_.clear();
    rows_.clear();
    view_.clear();
    filterField_.reset();
    filterText_.clear();
    cursor_ = 0;
    bof_ = false;
    open_ = false;
}

std::optional<size_t> Recordset::FieldIndex(std::string_view name) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (SameFieldName(fields_[i].name, name)) return i;
    }
    return std::nullopt;
}

size_t Recordset::Require(std::string_view field) const {
    if (auto i = FieldIndex(field)) return *i;
    throw TableError("no field named " + std::string(field));
}

size_t Recordset::CurrentRow() const {
    if (!open_) throw TableError("the table is not open");
    if (bof_ || cursor_ >= view_.size()) throw TableError("no current row");
    return view_[cursor_];
}

void Recordset::AddNew() {
    if (!open_) throw TableError("the table is not open");
    rows_.emplace_back(fields_.size());
    // The new row is current and stays in the view until the filter is set again.
    view_.push_back(rows_.size() - 1);
    cursor_ = view_.size() - 1;
    bof_ = false;
}

void Recordset::Update() {
    CurrentRow();
}

void Recordset::Delete() {
    const size_t row = CurrentRow();
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    view_.erase(view_.begin() + static_cast<std::ptrdiff_t>(cursor_));
    for (size_t& r : view_) {
        if (r > row) --r;
    }
}

void Recordset::Clear() {
    rows_.clear();
    view_.clear();
    cursor_ = 0;
    bof_ = false;
}

Value Recordset::Convert(size_t field, const Value& value) const {
    const FieldDef& def = fields_[field];
    if (value.IsEmpty()) return Value();
    auto refuse = [&](const std::string& why) -> TableError {
        return TableError("field " + def.name + ": " + why);
    };
    switch (def.type) {
        case FieldType::Text: {
            std::string text = value.Text();
            if (def.size > 0 && text.size() > static_cast<size_t>(def.size)) {
                throw refuse("\"" + text + "\" is longer than " + std::to_string(def.size) + " characters");
            }
            return Value(std::move(text));
        }
        case FieldType::Integer:
        case FieldType::Number: {
            if (!IsNumeric(value)) throw refuse("\"" + value.Text() + "\" is not a number");
            const double n = value.IsNumber() ? value.Number() : CDbl(value.RawText());
            if (def.type == FieldType::Number) return Value(n);
            if (n < std::numeric_limits<int32_t>::min() - 0.5 ||
                n > std::numeric_limits<int32_t>::max() + 0.5) {
                throw refuse(value.Text() + " does not fit a whole-number field");
            }
            return Value(static_cast<long long>(CLng(n)));
        }
        case FieldType::Boolean: {
            if (value.IsNumber()) return Value(value.Number() != 0 ? "True" : "False");
            const std::string up = Upper(Trim(value.RawText()));
            if (up == "TRUE") return Value("True");
            if (up == "FALSE") return Value("False");
            if (IsNumeric(value.RawText())) return Value(CDbl(value.RawText()) != 0 ? "True" : "False");
            throw refuse("\"" + value.RawText() + "\" is not True or False");
        }
    }
    return value;
}

Value Recordset::Get(std::string_view field) const {
    return rows_[CurrentRow()][Require(field)];
}

std::string Recordset::Text(std::string_view field) const {
    return rows_[CurrentRow()][Require(field)].Text();
}

bool Recordset::Bool(std::string_view field) const {
    const Value& v = rows_[CurrentRow()][Require(field)];
    return v.IsText() && v.RawText() == "True";
}

void Recordset::Set(std::string_view field, const Value& value) {
    const size_t row = CurrentRow();
    const size_t f = Require(field);
    rows_[row][f] = Convert(f, value);
}

void Recordset::SetBool(std::string_view field, bool value) {
    Set(field, Value(value ? "True" : "False"));
}

bool Recordset::PassesFilter(size_t row) const {
    if (!filterField_) return true;
    return rows_[row][*filterField_].Text() == filterText_;
}

void Recordset::RebuildView() {
    view_.clear();
    for (size_t r = 0; r < rows_.size(); ++r) {
        if (PassesFilter(r)) view_.push_back(r);
    }
    cursor_ = 0;
    bof_ = false;
}

void Recordset::SetFilter(std::string_view field, const Value& value) {
    filterField_ = Require(field);
    filterText_ = value.Text();
    RebuildView();
}

void Recordset::ClearFilter() {
    filterField_.reset();
    filterText_.clear();
    RebuildView();
}

void Recordset::MoveFirst() {
    cursor_ = 0;
    bof_ = false;
}

void Recordset::MoveNext() {
    if (Eof()) throw TableError("MoveNext past the end of the table");
    if (bof_) {
        bof_ = false;
        return;
    }
    ++cursor_;
}

void Recordset::MovePrevious() {
    if (Bof()) throw TableError("MovePrevious before the start of the table");
    if (cursor_ == 0) {
        bof_ = true;
        return;
    }
    --cursor_;
}

void Recordset::MoveLast() {
    bof_ = false;
    cursor_ = view_.empty() ? 0 : view_.size() - 1;
}

bool Recordset::Eof() const {
    return view_.empty() || (!bof_ && cursor_ >= view_.size());
}
bool Recordset::Bof() const {
    return view_.empty() || bof_;
}

size_t Recordset::RecordCount() const {
    return view_.size();
}

const Value& Recordset::At(size_t viewRow, size_t field) const {
    if (viewRow >= view_.size() || field >= fields_.size()) throw TableError("cell outside the table");
    return rows_[view_[viewRow]][field];
}

void Recordset::SetAt(size_t viewRow, size_t field, const Value& value) {
    if (viewRow >= view_.size() || field >= fields_.size()) throw TableError("cell outside the table");
    rows_[view_[viewRow]][field] = Convert(field, value);
}

void Recordset::MoveTo(size_t viewRow) {
    if (viewRow > view_.size()) throw TableError("row outside the table");
    cursor_ = viewRow;
    bof_ = false;
}

size_t Recordset::Position() const {
    return bof_ ? 0 : std::min(cursor_, view_.size());
}

const Value& Recordset::RowValue(size_t row, size_t field) const {
    if (row >= rows_.size() || field >= fields_.size()) throw TableError("cell outside the table");
    return rows_[row][field];
}

}  // namespace zentio
