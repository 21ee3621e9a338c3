// Legacy Excel workbooks (.xls): the BIFF records of the workbook stream inside an OLE2 compound file, as
// Excel 5/95 wrote them (BIFF5, the stream "Book", texts as bytes in the workbook's code page) and Excel 97
// and later (BIFF8, the stream "Workbook", texts in Unicode). Some exporters write that stream alone, without
// its compound file; it reads the same way.
//
// The workbook's global records come first: the code page, the date system, the number formats and cell
// formats (which say whether a number is a date), the shared-string table and the list of sheets with the
// stream position of each. A worksheet's records follow from its position up to its EOF record; charts
// placed on it are nested BOF/EOF blocks and hold no cells of the sheet. The cell records themselves are
// read as in every BIFF version (xls_records.cpp).
//
// Every length and position comes from the file and is checked before use: a record never reads past its
// own end, the stream's or the file's (compound_file.cpp), and damage is an error naming the file. A sheet
// the list places past the end of the stream is missing, which is damage (Missing); so are two worksheets
// listed at one position and a number format defined twice. Each sheet listed,
// cell format, number format and shared text, and the CONTINUE records of the shared-string table, are
// taken from the workbook's allowance before they are kept.
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "platform/sheets/compound_file.h"
#include "platform/sheets/xls_records.h"

namespace zentio {

namespace {

enum RecordId : uint16_t {
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kCodePage = 0x0042,
    kBoundSheet = 0x0085,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kFormat = 0x041E,
    kBof = 0x0809,
};

// A stream of the compound file as the record reader reads it.
class CompoundStream : public ByteStream {
  public:
    explicit CompoundStream(std::unique_ptr<CompoundFile::Stream> stream) : stream_(std::move(stream)) {}
    uint64_t Size() const override { return stream_->Size(); }
    void Read(uint64_t pos, void* out, size_t n) override { stream_->Read(pos, out, n); }

  private:
    std::unique_ptr<CompoundFile::Stream> stream_;
};

class XlsReader : public Workbook::Reader {
  public:
    // The workbook stream of a compound file.
    XlsReader(const std::string& path, const std::string& shown) : Reader(path, shown) {
        Biff version = Biff::v8;
        try {
            file_ = std::make_unique<CompoundFile>(path);
            std::unique_ptr<CompoundFile::Stream> stream = file_->OpenStream({"Workbook"});
            if (!stream) {
                stream = file_->OpenStream({"Book"});
                version = Biff::v5;
            }
            if (stream) stream_ = std::make_unique<CompoundStream>(std::move(stream));
        } catch (const std::bad_alloc&) {
            throw;  // the workbook front says it in words
        } catch (const FileEndsEarly& e) {
            Fail(std::string("is damaged or not an Excel workbook (") + e.what() + ").", {},
                 WorkbookError::Kind::CutShort);
        } catch (const std::exception& e) {
            // A compound file that is no workbook's, or a workbook's that is damaged: which cannot be told.
            Fail(std::string("is damaged or not an Excel workbook (") + e.what() + ").", {},
                 WorkbookError::Kind::DamagedOrNotAWorkbook);
        }
        if (!stream_)
            Fail("is not an Excel workbook (it holds no workbook stream).", {},
                 WorkbookError::Kind::NotAWorkbook);
        Open(version);
    }

    // A workbook stream that is the whole file.
    struct WholeFile {};
    XlsReader(const std::string& path, const std::string& shown, WholeFile) : Reader(path, shown) {
        ReadOrFail([&] { stream_ = std::make_unique<FileStream>(path); });
        Open(Biff::v8);
    }

  protected:
    void Load(int index0, Worksheet::Store& store) override {
        store.sharedTexts = sst_;
        RecordReader in(*stream_, positions_[static_cast<size_t>(index0)]);
        Record r;
        if (!in.Next(r) || r.id != kBof)
            BiffDamaged("the worksheet does not begin where the sheet list says");
        SheetRecords records(in);
        cells_.ReadSheet(records, store);
    }

  private:
    // Reads the global records; `version` is what the stream's name says, which the header may correct.
    void Open(Biff version) {
        ReadOrFail([&] { ReadGlobals(version); });
        if (names_.empty()) Fail("has no worksheet.", {}, WorkbookError::Kind::NoSuchSheet);
    }

    void ReadGlobals(Biff version) {
        RecordReader in(*stream_, 0);
        Record r;
        if (!in.Next(r) || r.id != kBof || r.data.size() < 4)
            BiffDamaged("the workbook stream has no header");
        const uint16_t header = static_cast<uint16_t>(r.data[0] | (r.data[1] << 8));
        if (header == 0x0600) version = Biff::v8;
        if (header == 0x0500) version = Biff::v5;
        cells_.SetVersion(version);
        NumberFormats& formats = cells_.Formats();
        auto sst = std::make_shared<TextTable>();
        std::unordered_map<uint64_t, size_t> starts;  // stream position -> worksheet
        for (;;) {
            if (!in.Next(r)) EndsEarly("the workbook stream ends inside its global records");
            if (r.id == kBiffEof) break;
            Cursor c(r);
            switch (r.id) {
                case kFilePass:
                    Fail("is protected by a password and cannot be read.", {},
                         WorkbookError::Kind::Protected);
                case kCodePage:
                    cells_.Texts().Set(c.U16());
                    break;
                case kDateMode:
                    formats.date1904 = c.U16() == 1;
                    break;
                case kFormat: {
                    allowance_->Take(Held::Styles);
                    const uint16_t id = c.U16();
                    const DateStyle style = cells_.FormatStyle(c);
                    // Of two formats of one id, either could be the one the cells mean.
                    if (!formats.formats.emplace(id, style).second)
                        BiffDamaged("the number format " + std::to_string(id) + " is defined twice");
                    break;
                }
                case kXf:
                    allowance_->Take(Held::Styles);
                    c.U16();
                    formats.xfFormats.push_back(c.U16());
                    break;
                case kSst:
                    ReadSharedTexts(in, r, *sst);
                    break;
                case kBoundSheet: {
                    allowance_->Take(Held::Sheets);
                    const uint32_t pos = c.U32();
                    c.U8();
                    const uint8_t type = c.U8();
                    std::string name = cells_.Text(c, c.U8());
                    if (type != 0) break;  // charts, macro sheets and modules are no worksheets
                    allowance_->Spend(Held::Sheets,
                                      2 * StringHeapCost(name.size()));  // the list's, its sheet's
                    if (pos >= stream_->Size()) {
                        Missing("the worksheet \"" + name + "\", at byte " + std::to_string(pos) +
                                " of a workbook stream of " + std::to_string(stream_->Size()) + " bytes,");
                    }
                    // Each worksheet has records of its own; two at one position would read the same cells
                    // (and have them read once for each).
                    const auto [same, added] = starts.emplace(pos, names_.size());
                    if (!added) {
                        Fail("is damaged (its worksheets \"" + names_[same->second] + "\" and \"" + name +
                             "\" are one sheet in the file).");
                    }
                    names_.push_back(std::move(name));
                    positions_.push_back(pos);
                    break;
                }
                default:
                    break;
            }
        }
        sst_ = std::move(sst);
        cells_.SetSharedTexts(sst_);
    }

    // The shared-string table: the SST record and its CONTINUE records, held while it is read (their bytes
    // taken from the allowance), each text kept taken from the allowance as well.
    void ReadSharedTexts(RecordReader& in, Record& r, TextTable& sst) {
        HeldBytes held(r);
        in.AddContinues(r, *allowance_, held);
        Cursor strings(r);
        strings.U32();
        const uint32_t count = strings.U32();
        while (sst.Size() < count && strings.Left() > 0)
            sst.Add(cells_.Text(strings, strings.U16()), *allowance_);
    }

    std::unique_ptr<CompoundFile> file_;  // before the stream, which reads through it
    std::unique_ptr<ByteStream> stream_;
    BiffCells cells_{Biff::v8};
    std::shared_ptr<const TextTable> sst_;
    std::vector<uint64_t> positions_;  // each worksheet's position in the stream
};

}  // namespace

std::unique_ptr<Workbook::Reader> OpenXlsWorkbook(const std::string& path, const std::string& shown) {
    return std::make_unique<XlsReader>(path, shown);
}

std::unique_ptr<Workbook::Reader> OpenXlsWorkbookStream(const std::string& path, const std::string& shown) {
    return std::make_unique<XlsReader>(path, shown, XlsReader::WholeFile{});
}

}  // namespace zentio
