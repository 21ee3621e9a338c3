#pragma once
// Fixed-width records read by field name. A system's layout is a table of named fields, each with its first
// position (counted from 1) and its width:
//
//     constexpr FixedField kEmpNo{"employee number", 1, 9};
//     r.Employee_no = Value(TakeTrimmed(rec, kEmpNo));
//
// so the layout reads as a table next to the importer instead of positions spread over its code. A record
// that ends inside a field gives what it holds of it (nothing when it ends before the field).
#include <string>
#include <string_view>

#include "conversion/reader_loops.h"
#include "conversion/record_layout.h"

namespace zentio {

// The field as it stands in the record, blanks kept.
std::string Take(std::string_view rec, const FixedField& field);
// The field without the blanks around it.
std::string TakeTrimmed(std::string_view rec, const FixedField& field);
// The field in the messages: its characters, and its name as the layout gives it (or `subject`).
Place CharactersOf(const FixedField& field);
ValueName NameOf(const FixedField& field);
ValueName NameOf(const FixedField& field, std::string_view subject);

// The next fixed-length record of file `fileNo` as one text of its first `width` characters (the fields and
// not the line end), for its fields to be taken by name. A line that ends early holds blanks where it does
// not reach; a last line without its line end that ends before the last position `layout` reads was cut
// short, and so was a record that a line break inside a value ends there (ReadRecord).
ReadResult ReadFixedRecord(RunContext& ctx, int fileNo, int width, std::string& rec,
                           const RecordLayout& layout);

}  // namespace zentio
