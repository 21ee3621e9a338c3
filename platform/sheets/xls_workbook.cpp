// Legacy Excel workbooks (.xls): the BIFF records of the workbook stream inside an OLE2 compound file, as
// Excel 5/95 wrote them (BIFF5, the stream "Book", texts as bytes in the workbook's code page) and Excel 97
// and later (BIFF8, the stream "Workbook", texts in Unicode).
//
// The workbook's global records come first: the code page, the date system, the number formats and cell
// formats (which say whether a number is a date), the shared-string table and the list of sheets with the
// stream position of each. A worksheet's records follow from its position up to its EOF record; charts
// placed on it are nested BOF/EOF blocks and hold no cells of the sheet. A formula cell carries the result
// the spreadsheet saved with it: a number in the record itself, a boolean, an error or an empty text coded in
// its place, or a text in the STRING record after it.
//
// Every length and position comes from the file and is checked before use: a record never reads past its
// own end, the stream's or the file's (compound_file.cpp), and damage is an error naming the file.
#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/sheets/compound_file.h"
#include "platform/sheets/sheet_store.h"

namespace zentio {

namespace {

using Kind = Worksheet::Store::Kind;

enum RecordId : uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kContinue = 0x003C,
    kCodePage = 0x0042,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kRString = 0x00D6,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kArray = 0x0221,
    kTable = 0x0236,
    kRk = 0x027E,
    kFormat = 0x041E,
    kSharedFormula = 0x04BC,
    kBof = 0x0809,
};

[[noreturn]] void Damaged(const std::string& what) {
    throw std::runtime_error(what);
}

// One record's data; for the records whose data may run on in CONTINUE records (the shared-string table,
// a formula's text result) the data of those as well, with the end of each part.
struct Record {
    uint16_t id = 0;
    std::vector<unsigned char> data;
    std::vector<size_t> ends;
};

// The records of the workbook stream from a position on.
class RecordReader {
  public:
    RecordReader(CompoundFile::Stream& stream, uint64_t pos) : stream_(stream), pos_(pos) {}

    // The next record; false at the end of the stream.
    bool Next(Record& r) {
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

    // Adds the CONTINUE records that follow to `r`.
    void AddContinues(Record& r) {
        unsigned char head[4];
        while (pos_ + 4 <= stream_.Size()) {
            stream_.Read(pos_, head, sizeof head);
            if ((head[0] | (head[1] << 8)) != kContinue) break;
            const size_t length = static_cast<size_t>(head[2] | (head[3] << 8));
            const size_t before = r.data.size();
            r.data.resize(before + length);
            stream_.Read(pos_ + 4, r.data.data() + before, length);
            pos_ += 4 + length;
            r.ends.push_back(r.data.size());
        }
    }

  private:
    CompoundFile::Stream& stream_;
    uint64_t pos_;
};

// UTF-16 code units to Windows-1252; a character the code page cannot hold becomes "?", a surrogate pair
// (one character past U+FFFF) a single "?".
class Utf16To1252 {
  public:
    explicit Utf16To1252(std::string& out) : out_(out) {}
    void Put(uint16_t unit) {
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (low && afterHigh_) {
            afterHigh_ = false;
            return;
        }
        afterHigh_ = unit >= 0xD800 && unit <= 0xDBFF;
        out_.push_back(unit < 0x80 ? static_cast<char>(unit) : ByteOf1252Or(unit));
    }

  private:
    std::string& out_;
    bool afterHigh_ = false;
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

    // A BIFF8 string after its character count: the flags (two bytes a character or one; rich-text runs;
    // phonetic data), the characters, then the runs and phonetic data, which are skipped. Where the
    // characters run on into the next CONTINUE record, that record begins with the flags of the rest.
    void UnicodeChars(uint32_t count, std::string& out) {
        const uint8_t flags = U8();
        const uint32_t runs = (flags & 0x08) ? U16() : 0;
        const uint32_t phonetic = (flags & 0x04) ? U32() : 0;
        bool wide = flags & 0x01;
        Utf16To1252 text(out);
        while (count > 0) {
            size_t end = PartEnd();
            if (pos_ == end) {
                wide = U8() & 0x01;
                end = PartEnd();
            }
            const size_t width = wide ? 2 : 1;
            const size_t fit = std::min<size_t>((end - pos_) / width, count);
            if (fit == 0) Short();
            for (size_t i = 0; i < fit; ++i, pos_ += width)
                text.Put(wide ? static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8)) : data_[pos_]);
            count -= static_cast<uint32_t>(fit);
        }
        Skip(4ull * runs);
        Skip(phonetic);
    }

    // `count` bytes as they stand (a BIFF5 string).
    std::string_view Bytes(size_t count) {
        Need(count);
        pos_ += count;
        return {reinterpret_cast<const char*>(data_.data()) + pos_ - count, count};
    }

  private:
    void Need(size_t n) const {
        if (n > Left()) Short();
    }
    [[noreturn]] static void Short() { Damaged("a record is shorter than its contents"); }
    // The end of the part (the record or one of its CONTINUE records) that the cursor stands in; at a
    // boundary, the end of the part before it.
    size_t PartEnd() {
        while (part_ < ends_.size() && ends_[part_] < pos_) ++part_;
        return part_ < ends_.size() ? ends_[part_] : data_.size();
    }

    const std::vector<unsigned char>& data_;
    const std::vector<size_t>& ends_;
    size_t pos_ = 0;
    size_t part_ = 0;
};

// Texts of a BIFF5 workbook are bytes in the code page its CODEPAGE record names. Windows-1252 (the
// program's own) and ASCII pass as they stand; another code page is converted through the C library's
// converter; one it does not know passes as it stands.
class CodePage {
  public:
    CodePage() = default;
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;
    ~CodePage() {
        if (cd_ != kNone) iconv_close(cd_);
    }

    void Set(uint16_t page) {
        if (cd_ != kNone) iconv_close(cd_);
        cd_ = kNone;
        if (page == 1252 || page == 367 || page == 1200 || page == 32769) return;
        const std::string name = page == 10000 || page == 32768 ? "MACINTOSH" : "CP" + std::to_string(page);
        cd_ = iconv_open("UTF-8", name.c_str());
    }

    std::string Text(std::string_view bytes) {
        if (cd_ == kNone) return std::string(bytes);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string utf8(bytes.size() * 4 + 8, '\0');
        char* in = const_cast<char*>(bytes.data());
        size_t inLeft = bytes.size();
        char* out = utf8.data();
        size_t outLeft = utf8.size();
        while (inLeft > 0) {
            if (iconv(cd_, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1)) break;
            if (errno == E2BIG || outLeft < 2) break;
            // A byte the code page gives no character.
            ++in;
            --inLeft;
            *out++ = '?';
            --outLeft;
        }
        utf8.resize(utf8.size() - outLeft);
        return Utf8To1252(utf8);
    }

  private:
    static inline const iconv_t kNone = reinterpret_cast<iconv_t>(static_cast<intptr_t>(-1));
    iconv_t cd_ = kNone;
};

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

class XlsReader : public Workbook::Reader {
  public:
    XlsReader(const std::string& path, const std::string& shown) : Reader(path, shown) {
        bool biff8 = true;
        try {
            file_ = std::make_unique<CompoundFile>(path);
            stream_ = file_->OpenStream({"Workbook"});
            if (!stream_) {
                stream_ = file_->OpenStream({"Book"});
                biff8 = false;
            }
        } catch (const std::exception& e) {
            Fail(std::string("is damaged or not an Excel workbook (") + e.what() + ").");
        }
        if (!stream_) Fail("is not an Excel workbook (it holds no workbook stream).");
        try {
            ReadGlobals(biff8);
        } catch (const WorkbookError&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            Fail(std::string("is damaged and cannot be read (") + e.what() + ").");
        }
        if (names_.empty()) Fail("has no worksheet.");
    }

  protected:
    void Load(int index0, Worksheet::Store& store) override {
        store.sharedTexts = sst_;
        RecordReader in(*stream_, positions_[static_cast<size_t>(index0)]);
        Record r;
        if (!in.Next(r) || r.id != kBof) Damaged("the worksheet does not begin where the sheet list says");
        int depth = 1;
        std::optional<std::pair<uint32_t, uint32_t>> textResult;  // a formula whose text is in STRING
        while (depth > 0) {
            if (!in.Next(r)) Damaged("the worksheet ends without its end record");
            if (textResult && r.id == kString) {
                in.AddContinues(r);
                Cursor c(r);
                store.PutText(textResult->first, textResult->second, Text(c, c.U16()));
                textResult.reset();
                continue;
            }
            // Shared and array formulas stand between a formula and its text; anything else means the text
            // was not saved.
            if (textResult && r.id != kSharedFormula && r.id != kArray && r.id != kTable) {
                store.Put(textResult->first, textResult->second, Kind::FormulaWithoutResult, 0);
                textResult.reset();
            }
            if (r.id == kBof) {
                ++depth;
            } else if (r.id == kEof) {
                --depth;
            } else if (depth == 1) {
                Cell(r, store, textResult);
            }
        }
    }

  private:
    void ReadGlobals(bool biff8) {
        RecordReader in(*stream_, 0);
        Record r;
        if (!in.Next(r) || r.id != kBof || r.data.size() < 4) Damaged("the workbook stream has no header");
        const uint16_t version = static_cast<uint16_t>(r.data[0] | (r.data[1] << 8));
        if (version == 0x0600) biff8 = true;
        if (version == 0x0500) biff8 = false;
        biff8_ = biff8;
        auto sst = std::make_shared<std::vector<std::string>>();
        for (;;) {
            if (!in.Next(r)) Damaged("the workbook stream ends inside its global records");
            if (r.id == kEof) break;
            Cursor c(r);
            switch (r.id) {
                case kFilePass:
                    Fail("is protected by a password and cannot be read.");
                case kCodePage:
                    codePage_.Set(c.U16());
                    break;
                case kDateMode:
                    date1904_ = c.U16() == 1;
                    break;
                case kFormat: {
                    const uint16_t id = c.U16();
                    formats_[id] = FormatCodeDateStyle(Text(c, biff8_ ? c.U16() : c.U8()));
                    break;
                }
                case kXf:
                    c.U16();
                    xfFormats_.push_back(c.U16());
                    break;
                case kSst: {
                    in.AddContinues(r);
                    Cursor strings(r);
                    strings.U32();
                    const uint32_t count = strings.U32();
                    while (sst->size() < count && strings.Left() > 0)
                        sst->push_back(Text(strings, strings.U16()));
                    break;
                }
                case kBoundSheet: {
                    const uint32_t pos = c.U32();
                    c.U8();
                    const uint8_t type = c.U8();
                    std::string name = Text(c, c.U8());
                    if (type != 0) break;  // charts, macro sheets and modules are no worksheets
                    if (pos >= stream_->Size()) Damaged("a worksheet lies outside the workbook stream");
                    names_.push_back(std::move(name));
                    positions_.push_back(pos);
                    break;
                }
                default:
                    break;
            }
        }
        sst->shrink_to_fit();
        sst_ = std::move(sst);
    }

    // A string after its character count: Unicode in BIFF8, bytes in the code page in BIFF5.
    std::string Text(Cursor& c, uint32_t count) {
        if (!biff8_) return codePage_.Text(c.Bytes(count));
        std::string out;
        c.UnicodeChars(count, out);
        return out;
    }

    // A number in the cell format `xf`: a date, a time or a number by the format's number format.
    void Number(Worksheet::Store& store, uint32_t row, uint32_t col, uint16_t xf, double value) const {
        DateStyle style;
        if (xf < xfFormats_.size()) {
            const uint16_t id = xfFormats_[xf];
            const auto it = formats_.find(id);
            style = it != formats_.end() ? it->second : BuiltinDateStyle(id);
        }
        PutNumber(store, row, col, value, style, date1904_);
    }

    void Cell(const Record& r, Worksheet::Store& store,
              std::optional<std::pair<uint32_t, uint32_t>>& textResult) {
        // Records of cells with a value; formats, blanks, row and column settings hold none.
        static constexpr uint16_t kValueCells[] = {kNumber, kRk,      kMulRk,   kLabelSst,
                                                   kLabel,  kRString, kBoolErr, kFormula};
        if (std::find(std::begin(kValueCells), std::end(kValueCells), r.id) == std::end(kValueCells)) return;
        Cursor c(r);
        const uint32_t row = c.U16() + 1u;
        uint32_t col = c.U16() + 1u;
        if (r.id == kMulRk) {
            // Cells side by side: (format, RK) pairs, then the last column.
            const size_t count = c.Left() < 2 ? 0 : (c.Left() - 2) / 6;
            for (size_t i = 0; i < count; ++i, ++col) {
                const uint16_t xf = c.U16();
                Number(store, row, col, xf, RkNumber(c.U32()));
            }
            return;
        }
        const uint16_t xf = c.U16();
        switch (r.id) {
            case kNumber:
                Number(store, row, col, xf, std::bit_cast<double>(c.U64()));
                break;
            case kRk:
                Number(store, row, col, xf, RkNumber(c.U32()));
                break;
            case kLabelSst: {
                const uint32_t index = c.U32();
                if (index >= sst_->size()) Damaged("a text cell names a shared text that is not there");
                store.Put(row, col, Kind::SharedText, index);
                break;
            }
            case kLabel:
            case kRString:
                store.PutText(row, col, Text(c, c.U16()));
                break;
            case kBoolErr: {
                const uint8_t value = c.U8();
                if (c.U8() != 0)
                    store.PutError(row, col, ErrorText(value));
                else
                    store.Put(row, col, Kind::Boolean, value != 0 ? 1 : 0);
                break;
            }
            case kFormula: {
                // The saved result: a double, or in place of one a kind (bytes 0 and 6-7) and a value (byte
                // 2).
                const uint64_t result = c.U64();
                const auto byte = [&](int i) { return static_cast<uint8_t>(result >> (8 * i)); };
                if ((result >> 48) != 0xFFFF) {
                    Number(store, row, col, xf, std::bit_cast<double>(result));
                } else if (byte(0) == 0) {
                    textResult = std::pair{row, col};  // the text follows in a STRING record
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
            default:
                break;
        }
    }

    std::unique_ptr<CompoundFile> file_;
    std::unique_ptr<CompoundFile::Stream> stream_;
    bool biff8_ = true;
    bool date1904_ = false;
    CodePage codePage_;
    std::map<uint16_t, DateStyle> formats_;  // number formats the workbook defines, by id
    std::vector<uint16_t> xfFormats_;        // the number format of each cell format
    std::shared_ptr<const std::vector<std::string>> sst_;
    std::vector<uint64_t> positions_;  // each worksheet's position in the stream
};

}  // namespace

std::unique_ptr<Workbook::Reader> OpenXlsWorkbook(const std::string& path, const std::string& shown) {
    return std::make_unique<XlsReader>(path, shown);
}

}  // namespace zentio
