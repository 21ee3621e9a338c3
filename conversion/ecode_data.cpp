#include "conversion/ecode_data.h"

#include <algorithm>
#include <memory>

#include "conversion/run_state.h"
#include "main_window/form.h"
#include "platform/files/files.h"
#include "platform/files/text_file_stream.h"
#include "platform/prompts/prompts.h"
#include "runtime/legacy.h"

namespace zentio {

namespace {

constexpr std::string_view kDataFolder = "c:\\Zentora";
constexpr std::string_view kAeSystem = "AE v1.0.28.616";

std::string SelectedEntry(const Control& list) {
    if (list.listIndex < 0 || static_cast<size_t>(list.listIndex) >= list.items.size()) return {};
    return list.items[static_cast<size_t>(list.listIndex)];
}

int32_t WholeField(const Value& v) {
    // Integer fields hold numbers; an unset field counts as 0.
    return v.IsNumber() ? static_cast<int32_t>(v.Number()) : 0;
}

}  // namespace

ECodeData::ECodeData(std::string_view coNum, std::string_view pickTC) : company_(coNum), package_(pickTC) {
    Load();
}

ECodeData::ECodeData(const Form& window) : ECodeData(window.Text("CoNum"), SelectedEntry(window["PickTC"])) {}

void ECodeData::Load() {
    // The text fields keep whatever they are given: system names longer than 15 characters reach the
    // Package field, and nothing of the program ever cut a value to a declared width.
    for (int f = 0; f < static_cast<int>(kECodeFields.size()); ++f)
        table_.AppendField(std::string(kECodeFields[static_cast<size_t>(f)]),
                           f == kHrsPos || f == kShift ? FieldType::Integer : FieldType::Text);
    table_.Open();

    // A missing file starts an empty table on disk (the data folder is created when needed). A file that
    // exists but cannot be read is never replaced: that would wipe every company's codes.
    const FileSystem fs;
    if (!fs.FileExists(kECodeFileName)) {
        if (!fs.FolderExists(kDataFolder)) {
            try {
                fs.CreateFolder(kDataFolder);
            } catch (const FileOpenError&) {
                // The file's creation below reports it.
            }
        }
        fs.CreateTextFile(kECodeFileName, true).Close();
    }
    std::unique_ptr<TextFileStream> in;
    try {
        in = std::make_unique<TextFileStream>(kECodeFileName);
    } catch (const FileOpenError&) {
        throw FileOpenError(FileOpenError::Kind::AccessDenied, std::string(kECodeFileName),
                            "The earning-code file " + std::string(kECodeFileName) + " cannot be opened.");
    }

    size_t companyRows = 0;
    ECodeFileReader reader(*in);
    // A damaged row, a NUL character, a file cut inside a character: the rows from that line on are not
    // loaded, and the table is not saved over the file.
    while (auto row = reader.Next()) {
        if (row->Company == company_) ++companyRows;
        Append(*row);
    }
    loadError_ = reader.Error();

    // The default row lives in memory only until the editor saves; it is left out when the file was read
    // only in part, since the company's rows may lie beyond the damaged line.
    if (companyRows == 0 && !loadError_) Append(ECodeRow{company_, package_, 1, "E", "?", "H", 1, "N"});

    FilterField(table_, "Company", company_);
    table_.MoveFirst();
}

void ECodeData::Append(const ECodeRow& row) {
    table_.AddNew();
    table_.Set("Company", row.Company);
    table_.Set("Package", row.Package);
    table_.Set("HrsPos", row.HrsPos);
    table_.Set("DorE", row.DorE);
    table_.Set("ErnCd", row.ErnCd);
    table_.Set("Hours_or_Amount", row.Hours_or_Amount);
    table_.Set("Shift", row.Shift);
    table_.Set("Skip", row.Skip);
    table_.Update();
}

void ECodeData::FilterToCompany(std::string_view company) {
    table_.ClearFilter();
    FilterField(table_, "Company", company);
}

ECodeRow ECodeData::ViewRow(size_t r) const {
    ECodeRow row;
    row.Company = table_.At(r, kCompany).Text();
    row.Package = table_.At(r, kPackage).Text();
    row.HrsPos = WholeField(table_.At(r, kHrsPos));
    row.DorE = table_.At(r, kDorE).Text();
    row.ErnCd = table_.At(r, kErnCd).Text();
    row.Hours_or_Amount = table_.At(r, kHoursOrAmount).Text();
    row.Shift = WholeField(table_.At(r, kShift));
    row.Skip = table_.At(r, kSkip).Text();
    return row;
}

size_t ECodeData::AddRow() {
    int32_t highest = 0;
    for (size_t r = 0; r < table_.RecordCount(); ++r)
        highest = std::max(highest, WholeField(table_.At(r, kHrsPos)));
    // A new row stays at the end of the view until the filter is set again.
    Append(ECodeRow{company_, package_, highest + 1, "E", "?", "H", 1, "N"});
    return table_.RecordCount() - 1;
}

void ECodeData::DeleteViewRow(size_t viewRow) {
    table_.MoveTo(viewRow);
    table_.Delete();
}

Recordset& FilterField(Recordset& rstTemp, std::string_view strField, std::string_view strFilter) {
    rstTemp.SetFilter(strField, Value(strFilter));
    return rstTemp;
}

bool SetEcodes(ECodeData& rs, int32_t colNum, OutputRec& rec, std::string& DolHrs, int32_t& eShift,
               std::string& eSkip) {
    rec.DorE = "E";
    rec.Earning_Code = "?";
    DolHrs = "H";
    eShift = 1;
    eSkip = "N";
    // Called for every value of every line: the table's columns stand where Load put them, so each row is
    // read by position, never by looking its columns up by name.
    Recordset& table = rs.rsECodes();
    size_t row = 0;  // the cursor's place in the view
    // The table's cells are texts as loaded: read where they stand, without a copy of each.
    auto text = [](const Value& v, auto use) {
        if (const std::string* t = v.TextIf()) return use(std::string_view(*t));
        return use(std::string_view(v.Text()));
    };
    for (table.MoveFirst(); !table.Eof(); table.MoveNext(), ++row) {
        if (WholeField(table.At(row, kHrsPos)) != colNum) continue;
        rec.DorE = text(table.At(row, kDorE), UCase);
        rec.Earning_Code = text(table.At(row, kErnCd), UCase);
        if (text(table.At(row, kHoursOrAmount), [](std::string_view t) { return t == "$"; })) DolHrs = "$";
        eShift = WholeField(table.At(row, kShift));
        text(table.At(row, kSkip), [&](std::string_view t) { eSkip.assign(t); });
    }
    return true;
}

void FlagMissingCode(MissingCodeFlags& flags, int64_t column) {
    if (column < 1) return;
    const auto at = static_cast<size_t>(column);
    if (flags.size() <= at) flags.resize(at + 1);
    flags[at] = "X";
}

std::vector<std::string> MissingCodeMessages(const MissingCodeFlags& missingCodeFlags,
                                             std::string_view system) {
    std::vector<std::string> messages;
    for (size_t c = 1; c < missingCodeFlags.size(); ++c) {
        if (missingCodeFlags[c] != "X") continue;
        const std::string ending = " needs an Earning Code assigned to it.";
        if (system == kAeSystem)
            messages.push_back("Pay Designation " + std::to_string(c) + ending);
        else
            messages.push_back(std::string(system) + " column " + std::to_string(c) + ending);
    }
    return messages;
}

void ReportMissingCodes(const MissingCodeFlags& missingCodeFlags, std::string_view system, Prompts& prompts) {
    for (const auto& text : MissingCodeMessages(missingCodeFlags, system)) prompts.MsgBox(text, Buttons::Ok);
}

std::string ECodeLoadMessage(const ECodeReadError& error, bool forRun) {
    std::string text = "Line " + std::to_string(error.line) + " of " + std::string(kECodeFileName) +
                       " cannot be read: " + error.reason +
                       ".\rThe earning codes from that line on were not loaded";
    text += forRun ? ", so the conversion was not run." : ", and the table is not saved over the file.";
    text += "\rCorrect or delete that line in a text editor (each row is one line of 8 values: ";
    for (int f = 0; f < 8; ++f) text += std::string(f ? ", " : "") + std::string(ECodeColumnTitle(f));
    text += forRun ? "), then run the conversion again." : "), then open the earning codes again.";
    return text;
}

std::optional<std::string> SaveECodes(ECodeData& data) {
    if (const auto& error = data.LoadError()) {
        return "The earning codes were not saved: line " + std::to_string(error->line) + " of " +
               std::string(kECodeFileName) +
               " could not be read, and saving would drop every row from that line on.\r"
               "Mend or remove that line, then open the editor again.";
    }
    Recordset& table = data.rsECodes();
    table.ClearFilter();
    // A value the file cannot hold (a double quote, a line break) would make every row from its line on
    // unreadable: nothing is written then. The entries refuse such values; this holds whatever put one in.
    for (size_t r = 0; r < table.RecordCount(); ++r) {
        for (const ECodeField f : {kCompany, kPackage, kDorE, kErnCd, kHoursOrAmount, kSkip}) {
            const std::string value = table.At(r, static_cast<size_t>(f)).Text();
            if (const auto refusal = RefuseECodeText(value)) {
                const std::string company = table.At(r, kCompany).Text();
                data.FilterToCompany(data.Company());
                return "The earning codes were not saved: a row of company " + company + " holds \"" + value +
                       "\" in its column \"" + std::string(ECodeColumnTitle(f)) + "\".\r" + *refusal;
            }
        }
    }
    std::optional<std::string> failure;
    try {
        TextStream out = FileSystem().ReplaceTextFile(kECodeFileName);
        for (size_t r = 0; r < table.RecordCount(); ++r) {
            ECodeRow row = data.ViewRow(r);
            NormaliseECodeRow(row);
            table.SetAt(r, kDorE, row.DorE);
            table.SetAt(r, kHoursOrAmount, row.Hours_or_Amount);
            table.SetAt(r, kShift, row.Shift);
            table.SetAt(r, kSkip, row.Skip);
            out.WriteLine(ECodeLine(row));
        }
        out.Close();
    } catch (const std::exception& e) {
        failure = "The earning codes could not be saved to " + std::string(kECodeFileName) + ":\r" +
                  e.what() + "\rThe file was left as it was.";
    }
    data.FilterToCompany(data.Company());
    return failure;
}

}  // namespace zentio
