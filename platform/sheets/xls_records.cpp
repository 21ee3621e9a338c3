// What the legacy Excel readers share: records, number formats and the cell records of a worksheet in every
// BIFF version (see xls_records.h); their texts are read in xls_texts.cpp.
#include "platform/sheets/xls_records.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace zentio {

namespace {

using Kind = Worksheet::Store::Kind;

// A cell as messages name it ("F1").
std::string CellName(uint32_t row, uint32_t col) {
    return Worksheet::ColumnLetters(col) + std::to_string(row);
}

std::string ErrorText(uint8_t code) {
    switch (code) {
        case 0x00:
            return "#NULL!";
        case 0x07:
            return "#DIV/0!";
        case 0x0F:
            return "#VALUE!";
        case 0x17:
            return "#REF!";
        case 0x1D:
            return "#NAME?";
        case 0x24:
            return "#NUM!";
        default:
            return "#N/A";
    }
}

// An RK number: a 30-bit integer or the upper 30 bits of a double, perhaps divided by 100.
double RkNumber(uint32_t rk) {
    const double n = (rk & 0x02) ? static_cast<double>(static_cast<int32_t>(rk) >> 2)
                                 : std::bit_cast<double>(static_cast<uint64_t>(rk & 0xFFFFFFFC) << 32);
    return (rk & 0x01) ? n / 100 : n;
}

// The records that hold a cell's value, and in which versions each id means that record. Excel 2.1 cell
// records carry three bytes of cell attributes where later versions carry the index of a cell format. A
// formula under the id of Excel 3.0 or 4.0 in a later file (some writers keep it) begins as every later
// formula does, with its cell and its saved result, and is read as one: the peer readers read it too.
enum class CellRecord : uint8_t { Integer, Number, Rk, MulRk, Label, SharedLabel, BoolErr, Formula };
struct CellRecordId {
    uint16_t id;
    CellRecord kind;
    Biff from, to;
};
constexpr CellRecordId kCellRecords[] = {
    {0x0002, CellRecord::Integer, Biff::v2, Biff::v2},     {0x0003, CellRecord::Number, Biff::v2, Biff::v2},
    {0x0004, CellRecord::Label, Biff::v2, Biff::v2},       {0x0005, CellRecord::BoolErr, Biff::v2, Biff::v2},
    {0x0006, CellRecord::Formula, Biff::v2, Biff::v2},     {0x0203, CellRecord::Number, Biff::v3, Biff::v8},
    {0x0204, CellRecord::Label, Biff::v3, Biff::v8},       {0x0205, CellRecord::BoolErr, Biff::v3, Biff::v8},
    {0x027E, CellRecord::Rk, Biff::v3, Biff::v8},          {0x0206, CellRecord::Formula, Biff::v3, Biff::v8},
    {0x0406, CellRecord::Formula, Biff::v4, Biff::v8},     {0x0006, CellRecord::Formula, Biff::v5, Biff::v8},
    {0x00BD, CellRecord::MulRk, Biff::v5, Biff::v8},       {0x00D6, CellRecord::Label, Biff::v5, Biff::v8},
    {0x00FD, CellRecord::SharedLabel, Biff::v8, Biff::v8},
};

// The record of a cell's value that `id` is in `version`; nullptr for any other record.
const CellRecordId* CellRecordOf(uint16_t id, Biff version) {
    const auto known = std::ranges::find_if(kCellRecords, [&](const CellRecordId& k) {
        return k.id == id && version >= k.from && version <= k.to;
    });
    return known == std::end(kCellRecords) ? nullptr : &*known;
}

// Every BIFF version has 256 columns (A to IV): a cell past them is damage, as a cell past XFD is in an
// .xlsx (kept, it would be a value no spreadsheet program shows there).
void InsideSheet(uint32_t row, uint32_t col) {
    constexpr uint32_t kLastColumn = 256;
    if (col > kLastColumn)
        BiffDamaged("cell " + CellName(row, col) + " is outside the sheet, past its last column IV");
}

// The records of a formula's own (shared, array or table) that may stand between it and the STRING record
// with its text result.
constexpr uint16_t kFormulaParts[] = {0x04BC, 0x0221, 0x0236, 0x0021, 0x0036, 0x0037};

}  // namespace

void BiffDamaged(const std::string& what) {
    throw std::runtime_error(what);
}

// ---- streams and records ----

FileStream::FileStream(const std::string& path) : in_(path, std::ios::binary) {
    if (!in_) BiffDamaged("the file cannot be read");
    in_.seekg(0, std::ios::end);
    const std::streamoff end = in_.tellg();
    if (end < 0) BiffDamaged("the file cannot be read");
    size_ = static_cast<uint64_t>(end);
}

void FileStream::Read(uint64_t pos, void* out, size_t n) {
    if (pos > size_ || n > size_ - pos) EndsEarly("a record runs past the end of the file");
    if (n == 0) return;
    // A record is at most 4 + 65535 bytes, so it always fits in a window read from where it starts.
    constexpr uint64_t kWindow = 1 << 17;
    if (pos < windowStart_ || pos + n > windowStart_ + window_.size()) {
        windowStart_ = pos;
        window_.resize(static_cast<size_t>(std::min<uint64_t>(std::max<uint64_t>(kWindow, n), size_ - pos)));
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(pos));
        if (!in_.read(reinterpret_cast<char*>(window_.data()), static_cast<std::streamsize>(window_.size())))
            BiffDamaged("the file cannot be read");
    }
    std::memcpy(out, window_.data() + (pos - windowStart_), n);
}

bool RecordReader::Next(Record& r) {
    if (pos_ >= stream_.Size()) return false;
    unsigned char head[4];
    stream_.Read(pos_, head, sizeof head);
    r.id = static_cast<uint16_t>(head[0] | (head[1] << 8));
    r.data.resize(static_cast<size_t>(head[2] | (head[3] << 8)));
    stream_.Read(pos_ + 4, r.data.data(), r.data.size());
    pos_ += 4 + r.data.size();
    r.ends.assign(1, r.data.size());
    return true;
}

HeldBytes::~HeldBytes() {
    if (!allowance_) return;
    allowance_->Give(Held::TextBytes, bytes_);
    if (spent_ == 0) return;
    record_.data = std::vector<unsigned char>();
    record_.ends = std::vector<size_t>();
    allowance_->Refund(spent_);
}

void HeldBytes::Take(Allowance& allowance, uint64_t bytes) {
    allowance.Take(Held::TextBytes, bytes);
    allowance_ = &allowance;
    bytes_ += bytes;
    // The data and the ends grow by half again at least; both blocks are spent before they are made, the
    // old ones held beside them while the bytes move over.
    std::vector<unsigned char>& data = record_.data;
    std::vector<size_t>& ends = record_.ends;
    const uint64_t needData = data.size() + bytes, needEnds = ends.size() + 1;
    if (needData <= data.capacity() && needEnds <= ends.capacity()) return;
    const uint64_t wantData = std::max<uint64_t>(needData, data.capacity() + data.capacity() / 2);
    const uint64_t wantEnds = std::max<uint64_t>(needEnds, ends.capacity() + ends.capacity() / 2);
    const uint64_t cost = HeapCost(wantData) + HeapCost(wantEnds * sizeof(size_t));
    allowance.Spend(Held::Texts, cost);
    data.reserve(static_cast<size_t>(wantData));
    ends.reserve(static_cast<size_t>(wantEnds));
    allowance.Refund(spent_);
    spent_ = cost;
}

void RecordReader::AddContinues(Record& r, Allowance& allowance, HeldBytes& held) {
    constexpr uint16_t kContinue = 0x003C;
    unsigned char head[4];
    while (pos_ + 4 <= stream_.Size()) {
        stream_.Read(pos_, head, sizeof head);
        if ((head[0] | (head[1] << 8)) != kContinue) break;
        const size_t length = static_cast<size_t>(head[2] | (head[3] << 8));
        held.Take(allowance, length);
        const size_t before = r.data.size();
        r.data.resize(before + length);
        stream_.Read(pos_ + 4, r.data.data() + before, length);
        pos_ += 4 + length;
        r.ends.push_back(r.data.size());
    }
}

bool SheetRecords::Next(Record& r) {
    while (depth_ > 0) {
        if (!in_.Next(r)) EndsEarly("the worksheet ends without its end record");
        if (IsBiffBof(r.id)) {
            ++depth_;
        } else if (r.id == kBiffEof) {
            --depth_;
        } else if (depth_ == 1) {
            return true;
        }
    }
    return false;
}

// ---- numbers ----

// Excel 5 and later keep the ids below 164 for the built-in formats, which they need not define; a file's
// own formats begin at 164.
DateStyle NumberFormats::OfFormat(uint16_t id) const {
    constexpr uint16_t kFirstOwn = 164;
    const auto it = formats.find(id);
    if (it != formats.end()) return it->second;
    if (builtins && id < kFirstOwn) return BuiltinDateStyle(id);
    return DateStyle{};
}

DateStyle NumberFormats::OfXf(uint16_t xf) const {
    return xf < xfFormats.size() ? OfFormat(xfFormats[xf]) : DateStyle{};
}

// ---- cells ----

std::string BiffCells::Text(Cursor& c, uint32_t count) {
    if (version_ != Biff::v8) return codePage_.Text(c.Bytes(count));
    std::string out;
    c.UnicodeChars(count, out);
    return out;
}

std::string BiffCells::CellText(Cursor& c, uint32_t count) {
    if (version_ != Biff::v8) return codePage_.Text(c.Bytes(count));
    std::string out;
    c.LastUnicodeChars(count, out);
    return out;
}

DateStyle BiffCells::FormatStyle(Cursor& c) {
    try {
        const uint32_t count = version_ == Biff::v8 ? c.U16() : c.U8();
        return FormatCodeDateStyle(Text(c, count));
    } catch (const std::runtime_error&) {
        return DateStyle{};  // the cursor found the record short: nothing else reads from it
    }
}

void BiffCells::ReadSheet(SheetRecords& records, Worksheet::Store& store) {
    const uint16_t stringId = version_ == Biff::v2 ? 0x0007 : 0x0207;
    std::optional<Cell> textResult;  // a formula whose text is in the STRING record
    Record r;
    while (records.Next(r)) {
        HeldBytes held(r);  // the CONTINUE records of a text, while it is read
        if (textResult && r.id == stringId) {
            records.AddContinues(r, *store.allowance, held);
            Cursor c(r);
            const uint32_t count = version_ == Biff::v2 ? c.U8() : c.U16();
            store.PutText(textResult->first, textResult->second, CellText(c, count));
            textResult.reset();
            continue;
        }
        // Anything but the formula's own records means the text was not saved.
        if (textResult && std::ranges::find(kFormulaParts, r.id) == std::end(kFormulaParts)) {
            store.Put(textResult->first, textResult->second, Kind::FormulaWithoutResult, 0);
            textResult.reset();
        }
        const CellRecordId* known = CellRecordOf(r.id, version_);
        if (known && known->kind == CellRecord::Label) records.AddContinues(r, *store.allowance, held);
        ReadCell(r, store, textResult);
    }
    if (textResult) store.Put(textResult->first, textResult->second, Kind::FormulaWithoutResult, 0);
}

void BiffCells::ReadCell(const Record& r, Worksheet::Store& store, std::optional<Cell>& textResult) {
    // Records of cells with a value; formats, blanks, row and column settings hold none.
    const CellRecordId* known = CellRecordOf(r.id, version_);
    if (!known) return;
    Cursor c(r);
    const uint32_t row = c.U16() + 1u;
    uint32_t col = c.U16() + 1u;
    const auto number = [&](DateStyle style, double value) {
        PutNumber(store, row, col, value, style, formats_.date1904);
    };
    uint16_t format = 0;  // Excel 2.1: the number format; later: the cell format
    // The number format decides whether a number is a date. Asked for after the number is read.
    const auto numberInFormat = [&](double value) {
        number(version_ == Biff::v2 ? formats_.OfFormat(format) : formats_.OfXf(format), value);
    };
    if (known->kind == CellRecord::MulRk) {
        // Cells side by side: (format, RK) pairs, then the last column.
        const size_t count = c.Left() < 2 ? 0 : (c.Left() - 2) / 6;
        for (size_t i = 0; i < count; ++i, ++col) {
            InsideSheet(row, col);
            const DateStyle style = formats_.OfXf(c.U16());
            number(style, RkNumber(c.U32()));
        }
        return;
    }
    InsideSheet(row, col);
    if (version_ == Biff::v2) {
        // Cell attributes: the cell format, then the number format (low 6 bits) and font, then alignment.
        c.U8();
        format = static_cast<uint16_t>(c.U8() & 0x3F);
        c.U8();
    } else {
        format = c.U16();
    }
    switch (known->kind) {
        case CellRecord::Integer:
            numberInFormat(c.U16());
            break;
        case CellRecord::Number:
            numberInFormat(std::bit_cast<double>(c.U64()));
            break;
        case CellRecord::Rk:
            numberInFormat(RkNumber(c.U32()));
            break;
        case CellRecord::SharedLabel: {
            const uint32_t index = c.U32();
            if (index >= sharedTexts_->Size())
                Missing("the shared text " + std::to_string(index) + " of cell " + CellName(row, col));
            store.Put(row, col, Kind::SharedText, index);
            break;
        }
        case CellRecord::Label: {
            const uint32_t count = version_ == Biff::v2 ? c.U8() : c.U16();
            store.PutText(row, col, CellText(c, count));
            break;
        }
        case CellRecord::BoolErr: {
            const uint8_t value = c.U8();
            if (c.U8() != 0)
                store.PutError(row, col, ErrorText(value));
            else
                store.Put(row, col, Kind::Boolean, value != 0 ? 1 : 0);
            break;
        }
        case CellRecord::Formula: {
            // The saved result: a double, or in place of one a kind (bytes 0 and 6-7) and a value (byte 2).
            const uint64_t result = c.U64();
            const auto byte = [&](int i) { return static_cast<uint8_t>(result >> (8 * i)); };
            if ((result >> 48) != 0xFFFF) {
                numberInFormat(std::bit_cast<double>(result));
            } else if (byte(0) == 0) {
                textResult = Cell{row, col};  // the text follows in a STRING record
            } else if (byte(0) == 1) {
                store.Put(row, col, Kind::Boolean, byte(2) != 0 ? 1 : 0);
            } else if (byte(0) == 2) {
                store.PutError(row, col, ErrorText(byte(2)));
            } else if (byte(0) == 3) {
                store.PutText(row, col, std::string());
            } else {
                store.Put(row, col, Kind::FormulaWithoutResult, 0);
            }
            break;
        }
        case CellRecord::MulRk:
            break;
    }
}

}  // namespace zentio
