// Location profiles: per location or store number, the E/D letter and code of the 14 named categories.
// In memory the table LocationTable (100 rows of 15 cells to begin with, more when needed), on disk
// c:\Zentora\LocFile.dat: one line per row that holds anything, the 15 cells separated by commas, nothing
// quoted.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main_window/category_rows.h"
#include "main_window/main_window.h"
#include "main_window/stored_values.h"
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
                   " a NUL character at character " + std::to_string(e.column()) +
                   ", which no text file holds";
        case FileReadError::Kind::CutCharacter:
            return "the file ends inside a character there: it was cut short";
        default:
            return e.what();
    }
}

// Why a value read from the file cannot be kept: the file is written without quotes, so a value that holds
// a comma, a double quote or a line break (a spreadsheet program saved the file again with such a value in
// quotes) would be written back as a line that shifts every value after it.
std::string UnwritableValue(std::string_view value) {
    const std::string what = LocationFileCharacter(value);
    if (what.empty()) return {};
    return "the value " + Quoted(value) + " holds " + what +
           ", which the file has no room for inside a value";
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
            locationLines_.assign(kLocationRows, 0);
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
    std::vector<int64_t> lines;
    std::optional<LocationFileProblem> problem;
    std::array<Field, kLocationCells> fields;
    // A row whose values can all be written back as they were read is kept; the first that cannot stops the
    // reading as a damaged line does.
    auto keep = [&](LocationRow row, int64_t start) {
        for (const std::string& value : row) {
            if (std::string why = UnwritableValue(value); !why.empty()) {
                problem = LocationFileProblem{start, std::move(why)};
                return false;
            }
        }
        rows.push_back(std::move(row));
        lines.push_back(start);
        return true;
    };
    for (;;) {
        const int64_t start = files.LineNumber(kLocationFileNumber);
        LocationRow row;
        try {
            if (!files.ReadFields(kLocationFileNumber, fields)) break;
            files.EndRecord(kLocationFileNumber, fields.size());
            for (size_t i = 0; i < fields.size(); ++i) row[i] = std::move(fields[i].text);
            if (!keep(std::move(row), start)) break;
        } catch (const FileReadError& e) {
            if (e.kind() == FileReadError::Kind::IncompleteRecord) {
                // The end of the file cut the last row short: it keeps the fields read.
                for (size_t i = 0; i < e.fieldsRead() && i < fields.size(); ++i) row[i] = fields[i].text;
                keep(std::move(row), start);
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
    lines.resize(rows.size(), 0);
    locationTable_ = std::move(rows);
    locationLines_ = std::move(lines);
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

std::optional<size_t> MainWindow::LastLocationRow(std::string_view number) const {
    for (size_t i = locationTable_.size(); i-- > 0;)
        if (Trim(locationTable_[i][0]) == number) return i;
    return std::nullopt;
}

std::string MainWindow::StoredProfileProblem(size_t row) const {
    const LocationRow& cells = locationTable_[row];
    const auto rows = ProfileRows();
    for (size_t c = 0; c < rows.size(); ++c) {
        const std::string cell = Trim(cells[c + 1]);
        const std::pair<const std::string&, std::string> boxes[] = {{rows[c]->ed, Left(cell, 1)},
                                                                    {rows[c]->code, Mid(cell, 2)}};
        for (const auto& [box, value] : boxes) {
            const std::string problem = StoredValueProblem(box, value);
            if (problem.empty()) continue;
            const int64_t line = row < locationLines_.size() ? locationLines_[row] : 0;
            const std::string length =
                value.size() > kSettingsLineWidth ? " (" + std::to_string(value.size()) + " characters)" : "";
            return "the profile of location " + Trim(cells[0]) +
                   (line > 0 ? ", on line " + std::to_string(line) + " of " + LocFile + "," : "") +
                   " holds " + BoxDescription(box) + " " + MessageQuote(value) + length +
                   ", which is not used.\r" + problem;
        }
    }
    return {};
}

std::string MainWindow::ScreenProfileProblem() const {
    // The cells SaveLocationProfile builds: the location number, each letter as it stands, each code trimmed.
    std::vector<std::pair<std::string, std::string>> values = {{"LocNum", Text("LocNum")}};
    for (const CategoryRow* r : ProfileRows()) {
        values.emplace_back(r->ed, Text(r->ed));
        values.emplace_back(r->code, Trim(Text(r->code)));
    }
    for (const auto& [box, value] : values) {
        if (const std::string problem = StoredValueProblem(box, value); !problem.empty())
            return BoxDescription(box) + " " + MessageQuote(value) + " cannot be stored.\r" + problem;
    }
    return {};
}

void MainWindow::cmdLookup_Click() {
    ReadLocationFile(true);
    refusedLocation_.clear();
    const std::string wanted = Trim(Text("LocNum"));
    const bool opened = locationState_ != LocationState::NotRead;
    bool found = false;
    std::string refusal;
    if (opened && !wanted.empty()) {
        if (const std::optional<size_t> shown = LastLocationRow(wanted)) {
            found = true;
            // A value its box cannot hold (a code longer than a settings line) would be refused at shut-down
            // with the whole session: the profile is refused here, before any box takes it.
            if (const std::string problem = StoredProfileProblem(*shown); !problem.empty()) {
                refusedLocation_ = wanted;
                refusal =
                    Capitalised(problem) + "\rThe codes of location " + wanted +
                    " were not loaded, and the codes shown are not stored under it. Correct that line of "
                    "the file, then press Lookup again.";
            } else {
                const auto rows = ProfileRows();
                for (size_t c = 0; c < rows.size(); ++c) {
                    const std::string cell = Trim(locationTable_[*shown][c + 1]);
                    SetText(rows[c]->ed, Left(cell, 1));
                    SetText(rows[c]->code, Mid(cell, 2));
                }
            }
        } else if (const std::string problem = ScreenProfileProblem(); !problem.empty()) {
            refusal = "The codes shown cannot be stored under location " + wanted + ": " + problem +
                      "\rType the value as the box asks, then press Lookup again.";
        } else {
            SaveLocationProfile(LocationRowFor(wanted));
        }
    }
    if (!refusal.empty()) prompts_.MsgBox(refusal, Buttons::Ok, kProgramTitle);
    if (!locationProblem_) return;

    std::string text = Capitalised(LocationProblemText());
    text += ".\r";
    if (locationProblem_->line > 0)
        text +=
            "The location profiles from that line on were not loaded. The program leaves the file as it "
            "is, so that they are not lost, until that line is mended or removed.";
    else
        text += "The location profiles were not loaded.";
    if (!wanted.empty() && refusedLocation_.empty()) {
        if (found)
            text += "\rThe codes shown for location " + wanted +
                    " are those stored before that line; changes to them are not stored.";
        else if (opened)
            text += "\rLocation " + wanted +
                    " is not among the profiles loaded (it may be stored on or after that line): the codes "
                    "shown are not stored under it.";
        else
            text +=
                "\rThe codes shown for location " + wanted + " are not stored while the file cannot be read.";
    }
    prompts_.MsgBox(text, Buttons::Ok, kProgramTitle);
}

void MainWindow::SaveLocationProfile(size_t row) {
    if (row < 1 || row > locationTable_.size() + 1) return;
    if (row > locationTable_.size()) locationTable_.emplace_back();
    locationLines_.resize(locationTable_.size(), 0);
    locationLines_[row - 1] = 0;  // the row now holds the screen, not a line of the file
    LocationRow& cells = locationTable_[row - 1];
    cells[0] = Text("LocNum");
    const auto rows = ProfileRows();
    for (size_t c = 0; c < rows.size(); ++c) cells[c + 1] = Text(rows[c]->ed) + Trim(Text(rows[c]->code));
}

bool MainWindow::SaveLocations() {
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
        return false;
    }
    bool stored = false;
    if (!wanted.empty()) {
        std::string notStored;
        if (wanted == refusedLocation_) {
            // The stored profile was never shown: the screen is not stored over it.
            if (const std::optional<size_t> row = LastLocationRow(wanted)) {
                notStored = StoredProfileProblem(*row);
                if (!notStored.empty())
                    notStored +=
                        "\rThe file keeps that profile as it was. Correct that line of the file, then "
                        "enter the codes of location " +
                        wanted + " again.";
            }
        } else if (const std::string problem = ScreenProfileProblem(); !problem.empty()) {
            notStored = problem + "\rThe location profile file keeps what it held for location " + wanted +
                        "; every other profile was stored.";
        }
        stored = notStored.empty();
        if (stored)
            SaveLocationProfile(LocationRowFor(wanted));
        else
            prompts_.MsgBox("The codes shown for location " + wanted + " were not stored: " + notStored,
                            Buttons::Ok, kProgramTitle);
    }
    // With nothing to store, a file that is not there is not created.
    if (std::none_of(locationTable_.begin(), locationTable_.end(), HoldsAnything) &&
        !FileSystem().FileExists(LocFile))
        return false;
    // Every row that holds anything is written, in table order; a free row ends nothing.
    TextStream out = FileSystem().ReplaceTextFile(LocFile);
    for (const LocationRow& row : locationTable_) {
        if (!HoldsAnything(row)) continue;
        std::string line = Trim(row[0]);
        for (size_t c = 1; c < row.size(); ++c) line = RTrim(line) + "," + row[c];
        out.WriteLine(line);
    }
    out.Close();
    return stored;
}

}  // namespace zentio
