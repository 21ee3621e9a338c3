// Location profiles: per location or store number, the E/D letter and code of the 14 named categories.
// In memory the table LocationTable (100 rows of 15 cells to begin with, more when needed), on disk
// c:\Zentora\LocFile.dat: one line per row that holds anything, the 15 cells separated by commas, nothing
// quoted.
#include <algorithm>
#include <array>
#include <cctype>

#include "main_window/category_rows.h"
#include "main_window/main_window.h"
#include "platform/files/files.h"
#include "platform/prompts/prompts.h"
#include "runtime/legacy.h"

namespace zentio {
namespace {

constexpr int kLocationFileNumber = 5;
constexpr std::string_view kProfileShape = "15 values of a profile (a location number and its 14 codes)";

// The 14 named rows in stored order: cells 2 to 15 of a profile.
std::array<const CategoryRow*, kLocationCells - 1> ProfileRows() {
    std::array<const CategoryRow*, kLocationCells - 1> rows{};
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = CategoryRowsInStoredOrder()[i];
    return rows;
}

// Why the profile starting on line `start` could not be read.
std::string ReadFailure(const FileReadError& e, int64_t start) {
    const bool sameLine = e.line() == start;
    switch (e.kind()) {
        case FileReadError::Kind::EndsInsideLine:
            return sameLine ? "it holds more than the " + std::string(kProfileShape)
                            : "it holds fewer than the " + std::string(kProfileShape) +
                                  ", so the profile runs on into line " + std::to_string(e.line());
        case FileReadError::Kind::NulCharacter:
            return (sameLine ? std::string("it holds") : "line " + std::to_string(e.line()) + " holds") +
                   " a NUL character (character 0), which no text file holds";
        case FileReadError::Kind::CutCharacter:
            return "the file ends inside a character there: it was cut short";
        default:
            return e.what();
    }
}

bool HoldsAnything(const LocationRow& row) {
    for (const std::string& cell : row)
        if (!Trim(cell).empty()) return true;
    return false;
}

}  // namespace

void MainWindow::ReadLocationFile(bool createMissing) {
    FileNumbers files;
    try {
        files.Open(kLocationFileNumber, LocFile, OpenMode::Text);
    } catch (const FileOpenError& e) {
        if (e.kind() == FileOpenError::Kind::PathNotFound) {
            // No settings folder yet, so no profiles either: the table is what the (absent) file holds.
            locationState_ = LocationState::Whole;
            locationProblem_.reset();
            return;
        }
        if (e.kind() == FileOpenError::Kind::NotFound && !createMissing) {
            locationTable_.assign(kLocationRows, LocationRow{});
            locationState_ = LocationState::Whole;
            locationProblem_.reset();
            return;
        }
        try {
            if (e.kind() != FileOpenError::Kind::NotFound) throw;
            // A missing file is created empty and read as empty.
            FileSystem().CreateTextFile(LocFile, false).Close();
            files.Open(kLocationFileNumber, LocFile, OpenMode::Text);
        } catch (const std::exception& failure) {
            locationState_ = LocationState::NotRead;
            locationProblem_ = LocationFileProblem{0, failure.what()};
            return;
        }
    }

    LocationTableRows rows;
    rows.reserve(kLocationRows);
    std::optional<LocationFileProblem> problem;
    std::array<Field, kLocationCells> fields;
    for (;;) {
        const int64_t start = files.LineNumber(kLocationFileNumber);
        LocationRow row;
        try {
            if (!files.ReadFields(kLocationFileNumber, fields)) break;
            files.EndRecord(kLocationFileNumber, fields.size());
            for (size_t i = 0; i < fields.size(); ++i) row[i] = std::move(fields[i].text);
            rows.push_back(std::move(row));
        } catch (const FileReadError& e) {
            if (e.kind() == FileReadError::Kind::IncompleteRecord) {
                // The end of the file cut the last row short: it keeps the fields read.
                for (size_t i = 0; i < e.fieldsRead() && i < fields.size(); ++i) row[i] = fields[i].text;
                rows.push_back(std::move(row));
            } else {
                // A line that cannot be read (a value too many or too few, which would shift every row after
                // it; a NUL character): the rows before it are used, and the file is never saved over from
                // them.
                problem = LocationFileProblem{start, ReadFailure(e, start)};
            }
            break;
        }
    }
    files.Close(kLocationFileNumber);
    if (rows.size() < kLocationRows) rows.resize(kLocationRows);
    locationTable_ = std::move(rows);
    locationProblem_ = std::move(problem);
    locationState_ = locationProblem_ ? LocationState::Partial : LocationState::Whole;
}

std::string MainWindow::LocationProblemText() const {
    if (!locationProblem_) return {};
    if (locationProblem_->line == 0)
        return "the location-profile file " + LocFile + " cannot be read: " + locationProblem_->reason;
    return "line " + std::to_string(locationProblem_->line) + " of " + LocFile +
           " cannot be read: " + locationProblem_->reason;
}

size_t MainWindow::LocationRowFor(const std::string& number) const {
    for (size_t i = 0; i < locationTable_.size(); ++i)
        if (Trim(locationTable_[i][0]) == number) return i + 1;
    // A new profile takes the first free row, or a row of its own after the last.
    for (size_t i = 0; i < locationTable_.size(); ++i)
        if (Trim(locationTable_[i][0]).empty()) return i + 1;
    return locationTable_.size() + 1;
}

void MainWindow::cmdLookup_Click() {
    ReadLocationFile(true);
    const std::string wanted = Trim(Text("LocNum"));
    const bool opened = locationState_ != LocationState::NotRead;
    bool found = false;
    if (opened && !wanted.empty()) {
        const auto rows = ProfileRows();
        for (const LocationRow& row : locationTable_) {
            if (Trim(row[0]) != wanted) continue;
            // A later row with the same number loads again: the last one wins.
            found = true;
            for (size_t c = 0; c < rows.size(); ++c) {
                const std::string cell = Trim(row[c + 1]);
                SetText(rows[c]->ed, Left(cell, 1));
                SetText(rows[c]->code, Mid(cell, 2));
            }
        }
        if (!found) SaveLocationProfile(LocationRowFor(wanted));
    }
    if (!locationProblem_) return;

    std::string text = LocationProblemText();
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    text += ".\r";
    if (locationProblem_->line > 0)
        text +=
            "The location profiles from that line on were not loaded. The program leaves the file as it "
            "is, so that they are not lost, until that line is mended or removed.";
    else
        text += "The location profiles were not loaded.";
    if (!wanted.empty()) {
        if (found)
            text += "\rThe codes shown for location " + wanted +
                    " are those stored before that line; changes to them are not stored.";
        else if (opened)
            text += "\rLocation " + wanted +
                    " is not among the profiles loaded (it may be stored after that line): the codes shown "
                    "are not stored under it.";
        else
            text +=
                "\rThe codes shown for location " + wanted + " are not stored while the file cannot be read.";
    }
    prompts_.MsgBox(text, Buttons::Ok, kProgramTitle);
}

void MainWindow::SaveLocationProfile(size_t row) {
    if (row < 1 || row > locationTable_.size() + 1) return;
    if (row > locationTable_.size()) locationTable_.emplace_back();
    LocationRow& cells = locationTable_[row - 1];
    cells[0] = Text("LocNum");
    const auto rows = ProfileRows();
    for (size_t c = 0; c < rows.size(); ++c) cells[c + 1] = Text(rows[c]->ed) + Trim(Text(rows[c]->code));
}

void MainWindow::SaveLocations() {
    const std::string wanted = Trim(Text("LocNum"));
    // Profiles never read this session (a start-up that stopped early, a file that could not be opened at
    // the last lookup) are read now rather than replaced by an empty table.
    if (locationState_ == LocationState::NotRead) ReadLocationFile(false);
    if (locationState_ != LocationState::Whole) {
        // The file is left as it is: rewriting it from the rows read would lose the rest.
        if (!wanted.empty()) {
            const bool atLine = locationProblem_ && locationProblem_->line > 0;
            prompts_.MsgBox(
                "The codes shown for location " + wanted + " were not stored: " + LocationProblemText() +
                    ".\rThe file was left as it was, so that no stored profile is lost. " +
                    (atLine
                         ? "Mend or remove that line, then enter the codes of location " + wanted + " again."
                         : "Enter the codes of location " + wanted + " again once the file can be read."),
                Buttons::Ok, kProgramTitle);
        }
        return;
    }
    if (!wanted.empty()) SaveLocationProfile(LocationRowFor(wanted));
    // With nothing to store, a file that is not there is not created.
    if (std::none_of(locationTable_.begin(), locationTable_.end(), HoldsAnything) &&
        !FileSystem().FileExists(LocFile))
        return;
    // Every row that holds anything is written, in table order; a free row ends nothing.
    TextStream out = FileSystem().ReplaceTextFile(LocFile);
    for (const LocationRow& row : locationTable_) {
        if (!HoldsAnything(row)) continue;
        std::string line = Trim(row[0]);
        for (size_t c = 1; c < row.size(); ++c) line = RTrim(line) + "," + row[c];
        out.WriteLine(line);
    }
    out.Close();
}

}  // namespace zentio
