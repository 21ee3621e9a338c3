#pragma once
// The cutting of comma-delimited lines into fields: quotes, doubled quotes, blanks around a field, and a
// record read over lines (the rules of quotes are at the top of files.h, those of line ends at the top of
// open_file.h).
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/open_file.h"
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
class DelimitedFields : public OpenFile {
  public:
    DelimitedFields(int number, int fd, std::string windowsPath, OpenMode mode)
        : OpenFile(number, fd, std::move(windowsPath), mode, RecordLineEnd::Last) {}

    bool ReadField(Field& out);
    // Reads `count` fields through `store(i, field)`; the rules of ReadFields.
    template <typename Store>
    bool ReadRecord(size_t count, Store&& store);
    bool ReadViews(std::span<FieldView> out);
    // The next `count` fields as `count` ReadField calls take them, when they stand on the line being read in
    // the data read so far (the record of nearly every line): the same fields and reader state, the fields
    // as views in storage of the reader, valid until its next read. Empty, touching nothing, for any other
    // fields, which ReadField then reads.
    std::span<const FieldView> FieldsOnLine(size_t count);
    // The next `count` fields (two or more) as one ReadViews of them gives them, when they all begin on the
    // line being read (none of them quoted, nor meeting the end of the data but the last, where they lie
    // past the data read so far): views in storage of the reader, valid until its next read. Empty,
    // touching nothing, for any other fields, which ReadViews of one field at a time then reads.
    std::span<const FieldView> ViewsOnLine(size_t count);
    // Whether the rest of the line being read (from the unread character, its first `most` characters)
    // holds `commas` commas before any quote or CR: the next `commas` + 1 fields then all begin on this line,
    // and none of them is quoted or meets the end of the data but the last. Reads nothing.
    bool CommasAhead(size_t commas, size_t most);
    // Reads every field the long way, never cutting one where it lies: for the tests that hold each cut to
    // the read it stands for.
    void ReadLongWayOnly() { longWayOnly_ = true; }

  private:
    // What ended a field cut where it lies (CutField): a comma, a line end, the end of the data, or nothing
    // the cut may judge, so the long way (ReadOneField) reads the field.
    enum class Ender : unsigned char { Comma, LineEnd, DataEnd, LongWay };
    struct Cut {
        const char* next;  // past the ender
        Ender ender;
    };
    // How a read that a cut takes ends (never LongWay).
    static ReadEnd ReadEndOf(Ender ender) {
        static_assert(static_cast<int>(Ender::Comma) == static_cast<int>(ReadEnd::Comma) &&
                      static_cast<int>(Ender::LineEnd) == static_cast<int>(ReadEnd::LineEnd) &&
                      static_cast<int>(Ender::DataEnd) == static_cast<int>(ReadEnd::DataEnd));
        assert(ender != Ender::LongWay);
        return static_cast<ReadEnd>(ender);
    }
    // How far a cut of several fields may run: on the line its first field begins on, or over line ends as
    // a record read takes them.
    enum class Reach : bool { OneLine, OverLines };

    Cut CutField(const char* p, bool afterComma, FieldEndSearch& search, FieldView& field);
    bool NoteCutLineEnd(const char* p, const char*& crLf) const;
    bool CutRecord(std::span<FieldView> out, Reach reach);
    template <bool noting>
    bool CutRecordNoting(std::span<FieldView> out, Reach reach);
    void ConsumeSeparator();
    bool ReadOneField(Field& out);

    Field scratch_;
    std::vector<Field> held_;       // the fields of ReadViews when they could not be cut in place
    std::vector<FieldView> views_;  // the fields of FieldsOnLine and ViewsOnLine
    bool longWayOnly_ = false;
};

}  // namespace zentio
