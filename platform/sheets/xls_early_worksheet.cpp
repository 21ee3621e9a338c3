// Excel 2.1, 3.0 and 4.0 worksheets (.xls): BIFF2, BIFF3 and BIFF4 records from the first byte of the file,
// with no compound file around them. Report writers still offer "Excel 2.1" as an export, and some
// exporters write it because it is the simplest .xls there is.
//
// Such a file is one worksheet: its BOF record, the settings (code page, date system, the list of number
// formats and, from Excel 3.0 on, the cell formats that name them), the cells, and its EOF record. In the
// list of number formats a format's id is its position; an Excel 2.1 cell names its number format in its
// own cell attributes, a later one through its cell format. Spreadsheet programs show the file's one
// worksheet under the file's name, and so does the program.
//
// The same BOF record also begins an Excel 2.1 to 4.0 chart or macro sheet and an Excel 4.0 workbook that
// bundles several sheets; none of them is read: the message says what the file is.
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "platform/sheets/xls_records.h"

namespace zentio {

namespace {

constexpr uint16_t kDateMode = 0x0022, kFilePass = 0x002F, kCodePage = 0x0042;

struct Version {
    uint16_t bof;
    Biff biff;
    const char* name;
    uint16_t format;  // the FORMAT record
    uint16_t xf;      // the XF record, when a cell names its format through one
};
constexpr Version kVersions[] = {
    {0x0009, Biff::v2, "Excel 2.1", 0x001E, 0},
    {0x0209, Biff::v3, "Excel 3.0", 0x001E, 0x0243},
    {0x0409, Biff::v4, "Excel 4.0", 0x041E, 0x0443},
};

// The file's name without its folder and extension.
std::string SheetNameOf(const std::string& shown) {
    const size_t slash = shown.find_last_of("\\/");
    std::string name = shown.substr(slash == std::string::npos ? 0 : slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

class EarlyXlsReader : public Workbook::Reader {
  public:
    EarlyXlsReader(const std::string& path, const std::string& shown) : Reader(path, shown) {
        ReadOrFail([&] {
            stream_ = std::make_unique<FileStream>(path);
            ReadSettings();
        });
        names_.push_back(SheetNameOf(shown));
    }

  protected:
    void Load(int /*index0*/, Worksheet::Store& store) override {
        RecordReader in(*stream_, 0);
        Record bof;
        in.Next(bof);  // read and checked when the file was opened
        SheetRecords records(in);
        cells_.ReadSheet(records, store);
    }

  private:
    // Reads the BOF record, refusing what is no worksheet, and the settings the cells need.
    void ReadSettings() {
        RecordReader in(*stream_, 0);
        Record r;
        if (!in.Next(r)) BiffDamaged("the file is empty");
        const Version* version = nullptr;
        for (const Version& v : kVersions)
            if (v.bof == r.id) version = &v;
        if (!version) BiffDamaged("the file does not begin with a BOF record");
        Cursor bof(r);
        bof.U16();
        const uint16_t type = bof.U16();
        const std::string name = version->name;
        if (type == 0x0100) {
            throw WorkbookError::Of(
                shown_, "is an " + name + " workbook of several sheets, which this program cannot read.",
                "Open " + shown_ +
                    " in a spreadsheet program and save it as an Excel workbook (.xlsx), then "
                    "run the conversion again.",
                WorkbookError::Kind::OtherForm)
                .InForm("an " + name + " workbook of several sheets");
        }
        if (type == 0x0020)
            Fail("is an " + name + " chart, not a worksheet: it holds no cells to read.", {},
                 WorkbookError::Kind::NoSuchSheet);
        if (type == 0x0040)
            Fail("is an " + name + " macro sheet, not a worksheet: it holds no cells to read.", {},
                 WorkbookError::Kind::NoSuchSheet);
        if (type != 0x0010)
            Fail("is an " + name + " file that holds no worksheet.", {}, WorkbookError::Kind::NoSuchSheet);

        cells_.SetVersion(version->biff);
        NumberFormats& formats = cells_.Formats();
        formats.builtins = false;
        uint32_t nextFormat = 0;  // a format's id is its position in the list
        SheetRecords records(in);
        while (records.Next(r)) {
            Cursor c(r);
            if (r.id == kFilePass) {
                Fail("is protected by a password and cannot be read.", {}, WorkbookError::Kind::Protected);
            } else if (r.id == kCodePage) {
                cells_.Texts().Set(c.U16());
            } else if (r.id == kDateMode) {
                formats.date1904 = c.U16() == 1;
            } else if (r.id == version->format) {
                allowance_->Take(Held::Styles);
                // Ids are 16 bits: a list longer than they count would give a later format the id of an
                // earlier one (General, id 0, made a date).
                if (nextFormat > UINT16_MAX)
                    BiffDamaged("it lists more than 65,536 number formats, more than their ids can count");
                if (version->biff == Biff::v4) c.U16();  // not used
                formats.formats[static_cast<uint16_t>(nextFormat++)] = cells_.FormatStyle(c);
            } else if (r.id == version->xf && version->xf != 0) {
                allowance_->Take(Held::Styles);
                c.U8();  // the font
                formats.xfFormats.push_back(c.U8());
            }
        }
    }

    std::unique_ptr<FileStream> stream_;
    BiffCells cells_{Biff::v2};
};

}  // namespace

std::unique_ptr<Workbook::Reader> OpenEarlyXlsFile(const std::string& path, const std::string& shown) {
    return std::make_unique<EarlyXlsReader>(path, shown);
}

}  // namespace zentio
