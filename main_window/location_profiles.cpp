// Location profiles: per location or store number, the E/D letter and code of the 14 named categories.
// In memory the table LocationTable (100 rows of 15 cells), on disk c:\Zentora\LocFile.dat: one line per
// used row, the 15 cells separated by commas, nothing quoted.
#include <array>

#include "main_window/category_rows.h"
#include "main_window/main_window.h"
#include "platform/files/files.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

constexpr int kLocationFileNumber = 5;

// The 14 named rows in stored order: cells 2 to 15 of a profile.
std::array<const CategoryRow*, kLocationCells - 1> ProfileRows() {
    std::array<const CategoryRow*, kLocationCells - 1> rows{};
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = CategoryRowsInStoredOrder()[i];
    return rows;
}

}  // namespace

void MainWindow::cmdLookup_Click() {
    FileNumbers files;
    try {
        files.Open(kLocationFileNumber, LocFile, OpenMode::Text);
    } catch (const FileOpenError& e) {
        if (e.kind() == FileOpenError::Kind::PathNotFound) {
            // No settings folder yet, so no profiles either: the table is what the (absent) file holds.
            locationLoaded_ = true;
            return;
        }
        if (e.kind() != FileOpenError::Kind::NotFound) return;
        try {
            // A missing file is created empty and read as empty.
            FileSystem().CreateTextFile(LocFile, false).Close();
            files.Open(kLocationFileNumber, LocFile, OpenMode::Text);
        } catch (const std::exception&) {
            return;
        }
    }

    for (LocationRow& row : locationTable_) row.fill(std::string());
    bool whole = true;
    for (LocationRow& row : locationTable_) {
        std::array<Field, kLocationCells> fields;
        bool complete = true;
        size_t got = fields.size();
        try {
            if (!files.ReadFields(kLocationFileNumber, fields)) break;
            files.EndRecord(kLocationFileNumber, fields.size());
        } catch (const FileReadError& e) {
            // The end of the file cut the row short: it keeps the fields read. A file that could not be read
            // to its end (a NUL character, a row whose line holds further values, which would shift every
            // row after it) is never saved over from the rows before.
            complete = false;
            got = e.kind() == FileReadError::Kind::IncompleteRecord ? e.fieldsRead() : 0;
            whole = e.kind() == FileReadError::Kind::IncompleteRecord;
        }
        for (size_t i = 0; i < got && i < fields.size(); ++i) row[i] = fields[i].text;
        if (!complete) break;
    }
    files.Close(kLocationFileNumber);
    locationLoaded_ = whole;

    const std::string wanted = Trim(Text("LocNum"));
    const auto rows = ProfileRows();
    bool found = false;
    for (int i = 0; i < kLocationRows; ++i) {
        const LocationRow& row = locationTable_[static_cast<size_t>(i)];
        const std::string number = Trim(row[0]);
        if (number == wanted) {
            if (wanted.empty()) continue;
            // A later row with the same number loads again: the last one wins.
            found = true;
            for (size_t c = 0; c < rows.size(); ++c) {
                const std::string cell = Trim(row[c + 1]);
                SetText(rows[c]->ed, Left(cell, 1));
                SetText(rows[c]->code, Mid(cell, 2));
            }
        } else if (number.empty() && !found) {
            if (!wanted.empty()) SaveLocationProfile(i + 1);
            break;
        }
    }
}

void MainWindow::SaveLocationProfile(int row) {
    if (row < 1 || row > kLocationRows) return;
    LocationRow& cells = locationTable_[static_cast<size_t>(row - 1)];
    cells[0] = Text("LocNum");
    const auto rows = ProfileRows();
    for (size_t c = 0; c < rows.size(); ++c) cells[c + 1] = Text(rows[c]->ed) + Trim(Text(rows[c]->code));
}

void MainWindow::SaveLocations() {
    // Profiles never read this session (a start-up that stopped early) are left in their file untouched
    // rather than replaced by an empty table.
    if (!locationLoaded_) return;
    const std::string wanted = Trim(Text("LocNum"));
    for (int i = 0; i < kLocationRows; ++i) {
        const std::string number = Trim(locationTable_[static_cast<size_t>(i)][0]);
        if (number == wanted || number.empty()) {
            if (!wanted.empty()) SaveLocationProfile(i + 1);
            break;
        }
    }
    TextStream out = FileSystem().ReplaceTextFile(LocFile);
    for (const LocationRow& row : locationTable_) {
        std::string line = Trim(row[0]);
        if (line.empty()) break;
        for (size_t c = 1; c < row.size(); ++c) line = RTrim(line) + "," + row[c];
        out.WriteLine(line);
    }
    out.Close();
}

}  // namespace zentio
