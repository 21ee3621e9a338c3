// Legacy Excel workbooks (.xls, BIFF) through freexl. freexl recognises date and time formats itself and
// hands such cells over as "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS" texts, which become serial
// day numbers again here. It does not give the saved result of a formula cell: such cells read as empty.
#include <freexl.h>

#include <cstdio>

#include "platform/sheets/sheet_store.h"

namespace zentio {

namespace {

using Kind = Worksheet::Store::Kind;

class XlsReader : public Workbook::Reader {
  public:
    XlsReader(const std::string& path, const std::string& shown) : Reader(path, shown) {
        const int rc = freexl_open(path.c_str(), &handle_);
        if (rc != FREEXL_OK) {
            Fail("is damaged or not an Excel workbook (the legacy .xls reader gave error " +
                 std::to_string(rc) + ").");
        }
        unsigned int info = 0;
        if (freexl_get_info(handle_, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
            info == FREEXL_BIFF_OBFUSCATED) {
            Fail("is protected by a password and cannot be read.");
        }
        unsigned int count = 0;
        if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
            Fail("is damaged (no sheet list).");
        for (unsigned int i = 0; i < count && i < 65536; ++i) {
            const char* name = nullptr;
            if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &name) != FREEXL_OK) {
                Fail("is damaged (worksheet " + std::to_string(i + 1) + " has no name).");
            }
            names_.push_back(Utf8To1252(name ? name : ""));
        }
        if (names_.empty()) Fail("has no worksheet.");
    }
    ~XlsReader() override {
        if (handle_) freexl_close(handle_);
    }

  protected:
    void Load(int index0, Worksheet::Store& store) override {
        if (freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index0)) != FREEXL_OK) {
            Fail("is damaged (worksheet \"" + names_[static_cast<size_t>(index0)] +
                 "\" cannot be selected).");
        }
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_worksheet_dimensions(handle_, &rows, &cols) != FREEXL_OK) {
            Fail("is damaged (worksheet \"" + names_[static_cast<size_t>(index0)] + "\" has no size).");
        }
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(handle_, r, c, &v) != FREEXL_OK) continue;
                Put(store, r + 1, c + 1u, v);
            }
        }
    }

  private:
    static void Put(Worksheet::Store& store, uint32_t row, uint32_t col, const FreeXL_CellValue& v) {
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        switch (v.type) {
            case FREEXL_CELL_INT:
                store.Put(row, col, Kind::Number, v.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                store.Put(row, col, Kind::Number, v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                store.PutText(row, col, Utf8To1252(v.value.text_value ? v.value.text_value : ""));
                break;
            case FREEXL_CELL_DATE:
                if (v.value.text_value && std::sscanf(v.value.text_value, "%d-%d-%d", &y, &mo, &d) == 3) {
                    store.Put(row, col, Kind::Date, SerialOf(y, mo, d, 0, 0, 0));
                }
                break;
            case FREEXL_CELL_DATETIME:
                if (v.value.text_value &&
                    std::sscanf(v.value.text_value, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) == 6) {
                    store.Put(row, col, Kind::DateTime, SerialOf(y, mo, d, h, mi, s));
                }
                break;
            case FREEXL_CELL_TIME:
                if (v.value.text_value && std::sscanf(v.value.text_value, "%d:%d:%d", &h, &mi, &s) == 3) {
                    store.Put(row, col, Kind::Time, (h * 3600.0 + mi * 60.0 + s) / 86400.0);
                }
                break;
            default:
                break;  // empty
        }
    }

    const void* handle_ = nullptr;
};

}  // namespace

std::unique_ptr<Workbook::Reader> OpenXlsWorkbook(const std::string& path, const std::string& shown) {
    return std::make_unique<XlsReader>(path, shown);
}

}  // namespace zentio
