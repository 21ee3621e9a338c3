#pragma once
// The cutting of comma-delimited lines into fields: quotes, doubled quotes, blanks around a field, and a
// record read over lines (the rules are at the top of files.h).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/line_ends.h"
#include "runtime/value.h"

namespace zentio {

// One comma-delimited field as read: its characters (quotes removed, leading blanks skipped, trailing blanks
// of an unquoted field dropped) and whether it was quoted.
struct Field {
    std::string text;
    bool quoted = false;
    // The field read into an untyped value: an unquoted numeric field is a number (0001 gives 1, 8.50 gives
    // 8.5), an empty field is empty, quoted ("") or not, anything else is its text.
    Value ToValue() const;
};

// A comma-delimited field seen where it lies (the same characters and flag as Field), valid until the next
// read of its file number: for readers of large inputs that convert each field themselves.
struct FieldView {
    std::string_view text;
    bool quoted = false;
    Value ToValue() const;  // as Field::ToValue
    // The same into an existing value (its text room reused).
    void AssignTo(Value& v) const;
};

// An open file number read by comma-delimited fields or by whole lines (OpenMode Text and Byte).
class DelimitedFields : public LineEnds {
  public:
    DelimitedFields(int number, int fd, std::string windowsPath, OpenMode mode)
        : LineEnds(number, fd, std::move(windowsPath), mode, RecordLineEnd::Last) {}

    bool ReadField(Field& out);
    // Reads `count` fields through `store(i, field)`; the rules of ReadFields.
    template <typename Store>
    bool ReadRecord(size_t count, Store&& store);
    bool ReadViews(std::span<FieldView> out);
    // The next out.size() fields as views when they lie on one line of the data already read, unquoted (the
    // record of nearly every line): the same fields and the same reader state as out.size() ReadField calls.
    // False, touching nothing, for any other record, which ReadField then reads.
    bool CutRecordOnLine(std::span<FieldView> out);
    // Whether the rest of the line being read (from the unread character, its first `most` characters)
    // holds `commas` commas before any quote or CR: the next `commas` + 1 fields then all begin on this line,
    // and none of them is quoted or meets the end of the data but the last. Reads nothing.
    bool CommasAhead(size_t commas, size_t most);

  private:
    void ConsumeSeparator();
#if defined(__SSE2__)
    static uint32_t Separators(const char* p);
#endif
    bool PassSeparator(const char*& p, const char* end);
    bool EndCut(const char* p, const char* end);
    bool CutOneLine(std::span<FieldView> out);
    bool CutInPlace(std::span<FieldView> out);
    bool ReadOneField(Field& out);
    bool CutFieldHere(std::string& text);
    bool CutViewHere(FieldView& out);

    Field scratch_;
    std::vector<Field> held_;  // the fields of ReadViews when they could not be cut in place
};

}  // namespace zentio
