#pragma once
// Inside the workbook layer: what the readers of legacy Excel files (.xls) share, from Excel 2.1 to Excel
// 2003. Each of them is a run of BIFF records (an id, a length, the data), whether it stands alone in the
// file (Excel 2.1 to 4.0) or in the workbook stream of an OLE2 compound file (Excel 5 and later). Shared
// here: reading records from a byte stream, a cursor that never reads past a record's end, texts in the
// file's code page, whether a number is a date by its number format, and the walk over a worksheet's cell
// records, whose layout each BIFF version changes a little.
//
// Every length and position comes from the file and is checked before use; damage throws
// std::runtime_error saying what is wrong, and the reader names the file.
#include <iconv.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sheets/sheet_store.h"

namespace zentio {

// The file formats of the BIFF records, by the Excel version that wrote them.
enum class Biff : uint8_t {
    v2,  // Excel 2.1: one worksheet a file
    v3,  // Excel 3.0: one worksheet a file
    v4,  // Excel 4.0: one worksheet a file, or a workbook of several
    v5,  // Excel 5.0 and 95: a workbook stream, texts as bytes in the code page
    v8,  // Excel 97 to 2003: a workbook stream, texts in Unicode
};

constexpr uint16_t kBiffEof = 0x000A;
// The BOF record that begins each sheet: 0x0009 (Excel 2.1), 0x0209 (3.0), 0x0409 (4.0), 0x0809 (5.0 on).
constexpr bool IsBiffBof(uint16_t id) {
    return id == 0x0009 || id == 0x0209 || id == 0x0409 || id == 0x0809;
}

[[noreturn]] void BiffDamaged(const std::string& what);

// Bytes read in place by position: a stream of a compound file, or a whole file of records.
class ByteStream {
  public:
    virtual ~ByteStream() = default;
    virtual uint64_t Size() const = 0;
    // Copies `n` bytes from `pos`; throws when they are not all inside.
    virtual void Read(uint64_t pos, void* out, size_t n) = 0;
};

// A whole file, read through a window of it: records are read in order, most of them inside the window.
class FileStream : public ByteStream {
  public:
    explicit FileStream(const std::string& path);
    uint64_t Size() const override { return size_; }
    void Read(uint64_t pos, void* out, size_t n) override;

  private:
    std::ifstream in_;
    uint64_t size_ = 0;
    uint64_t windowStart_ = 0;
    std::vector<unsigned char> window_;
};

// One record's data; for the records whose data may run on in CONTINUE records (the shared-string table,
// a cell's text, a formula's text result) the data of those as well, with the end of each part.
struct Record {
    uint16_t id = 0;
    std::vector<unsigned char> data;
    std::vector<size_t> ends;
};

// The CONTINUE records added to a record being read, taken from a workbook's allowance for as long as this
// lives: their bytes (counted as text), and the memory the record's data grows into, spent before it grows.
// When it goes, the record's data is freed (the next record is read into a small block again) and all of it
// given back.
class HeldBytes {
  public:
    explicit HeldBytes(Record& record) : record_(record) {}
    ~HeldBytes();
    HeldBytes(const HeldBytes&) = delete;
    HeldBytes& operator=(const HeldBytes&) = delete;
    // Takes `bytes` more of the record's data (one CONTINUE record) and makes room for them and their end.
    void Take(Allowance& allowance, uint64_t bytes);

  private:
    Record& record_;
    Allowance* allowance_ = nullptr;
    uint64_t bytes_ = 0;
    uint64_t spent_ = 0;  // the memory of the record's data and ends, while they grow past one record
};

// The records of a stream from a position on.
class RecordReader {
  public:
    RecordReader(ByteStream& stream, uint64_t pos) : stream_(stream), pos_(pos) {}
    // The next record; false at the end of the stream.
    bool Next(Record& r);
    // Adds the CONTINUE records that follow to `r`, taking their bytes from `allowance` (a file can chain
    // CONTINUE records without end); `held` is given back when the record has been read.
    void AddContinues(Record& r, Allowance& allowance, HeldBytes& held);

  private:
    ByteStream& stream_;
    uint64_t pos_;
};

// The records of one sheet, from after its BOF record to its EOF record. The records of blocks nested in it
// (a chart placed on a worksheet) are no records of the sheet and are passed over; a sheet that ends without
// its EOF record is damage.
class SheetRecords {
  public:
    explicit SheetRecords(RecordReader& in) : in_(in) {}  // `in` has just read the sheet's BOF record
    // The sheet's next record; false after its EOF record.
    bool Next(Record& r);
    void AddContinues(Record& r, Allowance& allowance, HeldBytes& held) {
        in_.AddContinues(r, allowance, held);
    }

  private:
    RecordReader& in_;
    int depth_ = 1;
};

// Reads a record's data in order; reading past its end is damage.
class Cursor {
  public:
    explicit Cursor(const Record& r) : data_(r.data), ends_(r.ends) {}

    size_t Left() const { return data_.size() - pos_; }
    uint8_t U8() {
        Need(1);
        return data_[pos_++];
    }
    uint16_t U16() {
        Need(2);
        pos_ += 2;
        return static_cast<uint16_t>(data_[pos_ - 2] | (data_[pos_ - 1] << 8));
    }
    uint32_t U32() {
        const uint32_t low = U16();
        return low | (static_cast<uint32_t>(U16()) << 16);
    }
    uint64_t U64() {
        const uint64_t low = U32();
        return low | (static_cast<uint64_t>(U32()) << 32);
    }
    void Skip(uint64_t n) {
        if (n > Left()) Short();
        pos_ += static_cast<size_t>(n);
    }
    // `count` bytes as they stand (a string of bytes, Excel 2.1 to 95).
    std::string_view Bytes(size_t count) {
        Need(count);
        pos_ += count;
        return {reinterpret_cast<const char*>(data_.data()) + pos_ - count, count};
    }
    // A BIFF8 string after its character count, in Windows-1252 (see xls_texts.cpp).
    void UnicodeChars(uint32_t count, std::string& out);
    // The same for a string that is all the record holds from here on (a cell's text, a formula's text
    // result), whose characters may run on into CONTINUE records without the flags the format puts at the
    // start of each (see xls_texts.cpp).
    void LastUnicodeChars(uint32_t count, std::string& out);

  private:
    void Need(size_t n) const {
        if (n > Left()) Short();
    }
    [[noreturn]] static void Short() { BiffDamaged("a record is shorter than its contents"); }
    size_t PartEnd();
    size_t PartEndAt(size_t pos, size_t& part) const;
    void Chars(uint32_t count, bool wide, std::string& out);
    size_t FlaggedEnd(uint32_t count, bool wide) const;

    const std::vector<unsigned char>& data_;
    const std::vector<size_t>& ends_;
    size_t pos_ = 0;
    size_t part_ = 0;
};

// Texts of Excel 2.1 to 95 files are bytes in the code page their CODEPAGE record names. Windows-1252 (the
// program's own) and ASCII pass as they stand; another code page is converted through the C library's
// converter; one it does not know passes as it stands.
class CodePage {
  public:
    CodePage() = default;
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;
    ~CodePage();

    void Set(uint16_t page);
    std::string Text(std::string_view bytes);

  private:
    static inline const iconv_t kNone = reinterpret_cast<iconv_t>(static_cast<intptr_t>(-1));
    iconv_t cd_ = kNone;
};

// What makes a number a date, a time or a plain number: its number format, named by the cell's format, and
// the date system of the file.
struct NumberFormats {
    std::map<uint16_t, DateStyle> formats;  // the number formats the file defines, by id
    std::vector<uint16_t> xfFormats;        // the number format of each cell format
    // Excel 5 and later leave Excel's built-in formats undefined; Excel 2.1 to 4.0 list every format, and
    // an id is the position in that list.
    bool builtins = true;
    bool date1904 = false;

    // The style of the number format `id` or of the cell format `xf`. A format the file lacks (a cell
    // format past the list, a number format neither defined nor built in) shows the number as General, as
    // spreadsheet programs show it and as an .xlsx cell whose cell format the styles lack reads.
    DateStyle OfFormat(uint16_t id) const;
    DateStyle OfXf(uint16_t xf) const;
};

// The cell records of a worksheet, read into the cell store with what the workbook's settings say about
// them: the version's record layouts, the code page, the number formats and (Excel 97) the shared texts.
class BiffCells {
  public:
    explicit BiffCells(Biff version) : version_(version) {}

    Biff Version() const { return version_; }
    void SetVersion(Biff version) { version_ = version; }
    CodePage& Texts() { return codePage_; }
    NumberFormats& Formats() { return formats_; }
    void SetSharedTexts(std::shared_ptr<const TextTable> texts) { sharedTexts_ = std::move(texts); }

    // A string after its character count: Unicode in Excel 97 files, bytes in the code page before.
    std::string Text(Cursor& c, uint32_t count);
    // The same for a cell's text or a formula's text result, which ends its record and may run on into
    // CONTINUE records: in Excel 97 files with or without the flags of the rest, before as bytes that
    // simply go on.
    std::string CellText(Cursor& c, uint32_t count);
    // The style of a number format from its FORMAT record, its code from the cursor on (the length of the
    // code, then the code). A record too short for the code its length gives is a number format that cannot
    // be read: it decides nothing but how a number shows, so it shows the number as General, as a number
    // format the file lacks does, and the rest of the workbook reads.
    DateStyle FormatStyle(Cursor& c);
    // Fills `store` with the cells of the sheet's records. A formula cell gives the result saved with it;
    // a text result stands in the STRING record after the formula.
    void ReadSheet(SheetRecords& records, Worksheet::Store& store);

  private:
    using Cell = std::pair<uint32_t, uint32_t>;  // row, column
    void ReadCell(const Record& r, Worksheet::Store& store, std::optional<Cell>& textResult);

    Biff version_;
    CodePage codePage_;
    NumberFormats formats_;
    std::shared_ptr<const TextTable> sharedTexts_ = std::make_shared<const TextTable>();
};

}  // namespace zentio
