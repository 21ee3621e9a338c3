#include "conversion/writers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/plain_number.h"
#include "platform/paths/paths.h"

namespace zentio {

void OutputRec::Reset() {
    Employee_no = Value();
    Employee_Name = Value();
    PayRate = Value();
    DorE = Value("E");
    Earning_Code = Value("?");
    Amount = Value();
    Hours = Value();
    Division = Value();
    Branch = Value();
    Department = Value();
    Job = Value();
    Shift = Value();
    Seq = Value("1");
    Team = Value();
    SSN = Value();
    WorkersComp = Value();
    RateNumber = Value();
    State = Value();
}

namespace {

constexpr char CR = '\r';

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A value's text without building a string for the common cases.
void AppendNumber(std::string& out, double d) {
    char buf[48];
    const double a = std::fabs(d);
    if (d == std::trunc(d) && a < 1e15) {
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(d));
        out.append(buf, r.ptr);
        return;
    }
    if (a >= 1e-10 && a < 1e15) {  // the plain notation of NumberText: shortest text that reads back exactly
        auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
        if (r.ec == std::errc()) {
            out.append(buf, r.ptr);
            return;
        }
    }
    out += NumberText(d);
}

// The number a value holds or reads as, for the writer's tests; false for empty and non-numeric values.
bool NumberIn(const Value& v, double& d) {
    if (v.IsNumber()) {
        d = v.Number();
        return true;
    }
    if (!v.IsText()) return false;
    const std::string& t = v.RawText();
    if (PlainNumber(t, d)) return true;
    if (!IsNumeric(t)) return false;
    d = CDbl(t);
    return true;
}

enum class Mend { None, QuotedField, PlainField };

// Appends the value; in the import line a character the line cannot carry becomes a blank.
void AppendValue(std::string& out, const Value& v, Mend mend = Mend::None) {
    if (v.IsEmpty()) return;
    if (v.IsNumber()) {
        AppendNumber(out, v.Number());
        return;
    }
    const std::string& s = v.RawText();
    if (mend == Mend::None) {
        out += s;
        return;
    }
    const bool needs =
        s.find('"') != std::string::npos || (mend == Mend::PlainField && s.find(',') != std::string::npos);
    const size_t start = out.size();
    out += s;
    if (!needs) return;
    for (size_t i = start; i < out.size(); ++i) {
        char& c = out[i];
        if (c == '"' || (c == ',' && mend == Mend::PlainField)) c = ' ';
    }
}

bool IsEmptyText(const Value& v) {
    return v.IsEmpty() || (v.IsText() && v.RawText().empty());
}

bool IsXCode(const Value& code) {
    if (!code.IsText()) return false;
    std::string_view t = TrimBlanks(code.RawText());
    return t.size() == 1 && (t[0] == 'X' || t[0] == 'x');
}

const RunContext::WriterCache& Cache(RunContext& ctx) {
    RunContext::WriterCache& c = ctx.writerCache;
    if (!c.optOld || c.system != ctx.state.ChosenTC) {
        c.system = ctx.state.ChosenTC;
        c.eWorks = c.system == "eWorks";
        c.dates = c.system == "B2W" || c.system == "Ziviz's DINE - Dodud";
        c.generations = c.system == "Generations";
        c.optOld = &ctx.window["optOldFormat"];
        c.optNew = &ctx.window["optNewFormat"];
    }
    return c;
}

// Fields 23 and 29: Team goes to 23 with the old format, to 29 with the new one (the buttons as they are
// now).
void TeamPlacement(const RunContext::WriterCache& c, bool& field23, bool& field29) {
    const bool oldFmt = c.optOld->value == 1;
    const bool newFmt = c.optNew->value == 1;
    field23 = oldFmt && !newFmt;
    field29 = newFmt && !oldFmt;
}

void ApplyShiftRule(OutputRec& rec) {
    if (rec.Shift.IsNumber()) {
        const double d = rec.Shift.Number();
        if (d == 0 || d == 1) rec.Shift = Value();  // written "0" or "1"
        return;
    }
    if (!rec.Shift.IsText()) return;
    std::string_view t = TrimBlanks(rec.Shift.RawText());
    if (t == "0" || t == "00" || t == "1") rec.Shift = Value();
}

// Builds the 29-field line into state.Build_String.
void BuildImportLine(RunContext& ctx, bool other) {
    const RunContext::WriterCache& cache = Cache(ctx);
    const OutputRec& r = ctx.rec;
    const RunState& st = ctx.state;
    std::string& s = ctx.state.Build_String;
    s.clear();
    const bool dates = !other && cache.dates;
    const bool generations = cache.generations;
    bool team23 = false, team29 = false;
    TeamPlacement(cache, team23, team29);

    constexpr Mend P = Mend::PlainField;
    s.append("\"", 1);
    AppendValue(s, r.Employee_no, Mend::QuotedField);  // 1
    s.append("\",\"", 3);
    AppendValue(s, r.Employee_Name, Mend::QuotedField);  // 2
    s.append("\",", 2);
    AppendValue(s, r.Department, P);  // 3
    s.append(",", 1);
    AppendValue(s, r.Job, P);  // 4
    s.append(",", 1);
    AppendValue(s, r.Shift, P);  // 5
    s.append(",", 1);
    AppendValue(s, r.DorE, P);  // 6
    s.append(",", 1);
    AppendValue(s, r.Earning_Code, P);  // 7
    s.append(",", 1);
    AppendValue(s, r.PayRate, P);  // 8
    s.append(",", 1);
    AppendValue(s, r.Hours, P);  // 9
    if (dates) {                 // 10 to 12
        s.append(",", 1);
        AppendValue(s, r.CvYear, P);
        s.append(",", 1);
        AppendValue(s, r.CvMonth, P);
        s.append(",", 1);
        AppendValue(s, r.CvDay, P);
        s.append(",,,", 3);  // 13, 14
    } else {
        s.append(",,,,,,", 6);
    }
    AppendValue(s, r.Amount, P);  // 15
    s.append(",", 1);
    AppendValue(s, r.Seq, P);  // 16
    s.append(",", 1);
    AppendValue(s, r.Division, P);  // 17
    s.append(",", 1);
    AppendValue(s, r.Branch, P);  // 18
    s.append(",", 1);
    if (!other) AppendValue(s, r.State, P);  // 19
    s.append(",,,,", 4);                     // 20, 21, 22
    if (team23) AppendValue(s, r.Team, P);   // 23
    s.append(",", 1);
    AppendValue(s, r.SSN, P);  // 24
    s.append(",", 1);
    AppendValue(s, r.WorkersComp, P);  // 25
    s.append(",", 1);
    AppendValue(s, r.RateNumber, P);  // 26
    s.append(",", 1);
    if (generations) AppendValue(s, st.Generations_Start, P);  // 27
    s.append(",", 1);
    if (generations) AppendValue(s, st.Generations_End, P);  // 28
    s.append(",", 1);
    if (team29) AppendValue(s, r.Team, P);  // 29
}

void WriteLineTo(RunContext& ctx, TextStream& stream, const char* what) {
    if (!stream.IsOpen()) throw RunFailure(std::string("the ") + what + " was not created");
    stream.WriteLine(ctx.state.Build_String);
}

void WriteRecord(RunContext& ctx, bool other) {
    OutputRec& r = ctx.rec;
    // "X" marks a category that is not exported ("eWorks" exports it, on the import file only).
    if (IsXCode(r.Earning_Code) && (other || !Cache(ctx).eWorks)) return;
    // A line that carries nothing: both values zero, or both empty.
    if (FormatsToZero(r.Hours) && FormatsToZero(r.Amount)) return;
    if (IsEmptyText(r.Hours) && IsEmptyText(r.Amount)) return;
    ApplyShiftRule(r);
    BuildImportLine(ctx, other);
    WriteLineTo(ctx, other ? ctx.state.x : ctx.state.A, other ? "management file" : "import file");
    ctx.state.RecCount += 1;
    WriteAuditRec(ctx);
}

std::string CompanyTrimmed(const RunContext& ctx) {
    return Trim(ctx.Text("CoNum"));
}
std::string LocationTrimmed(const RunContext& ctx) {
    return Trim(ctx.Text("LocNum"));
}

[[noreturn]] void EndRunAfterMessage(RunContext& ctx) {
    ctx.state.Ready = false;
    ReleaseRunFiles(ctx);
    throw DispatchLeft{};
}

std::string Describe(const std::exception& e) {
    return e.what();
}

}  // namespace

bool FormatsToZero(const Value& v) {
    double d;
    if (!NumberIn(v, d)) return false;
    // ".00" rounds halves away from zero: 0.005 gives .01, anything smaller gives .00.
    return std::fabs(d) < 0.005;
}

std::string AuditEmpNo(const Value& v) {
    double d;
    if (NumberIn(v, d)) {
        if (std::fabs(d) < 1e15) {
            double r = std::round(d);  // halves away from zero, as display rounding does
            if (r == 0) return {};
            char buf[24];
            auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(r));
            return std::string(buf, res.ptr);
        }
        return Format(d, "######");
    }
    return v.Text();
}

std::string TextOf(const Value& v) {
    std::string out;
    AppendValue(out, v);
    return out;
}

void WriteOutputRec(RunContext& ctx) {
    WriteRecord(ctx, false);
}
void WriteOutputRecOther(RunContext& ctx) {
    WriteRecord(ctx, true);
}

void WriteAuditRec(RunContext& ctx) {
    const OutputRec& r = ctx.rec;
    std::string& s = ctx.state.Build_String;
    s.assign("Emp_no: ");
    s += AuditEmpNo(r.Employee_no);
    s += ", Emp_Name: ";
    AppendValue(s, r.Employee_Name);
    s += ", Dept: ";
    AppendValue(s, r.Department);
    s += ", Shift: ";
    AppendValue(s, r.Shift);
    WriteLineTo(ctx, ctx.state.B, "audit trail");
    s.assign(" ");
    AppendValue(s, r.DorE);
    AppendValue(s, r.Earning_Code);
    s += " - ";
    if (!IsEmptyText(r.Hours)) {
        AppendValue(s, r.Hours);
        s += " Hours";
    } else {
        AppendValue(s, r.Amount);
        s += " Dollars";
    }
    WriteLineTo(ctx, ctx.state.B, "audit trail");
}

void InitFiles(RunContext& ctx) {
    RunState& st = ctx.state;
    ctx.rec.Reset();
    st.exceptionFileCreated = false;

    // The audit trail's name.
    const std::string loc = LocationTrimmed(ctx);
    const std::string co = CompanyTrimmed(ctx);
    const bool qsr = st.ChosenTC == "QsrSoft";
    const bool processAll = ctx.Checked("chkAll");
    if (loc.empty() && qsr && processAll) {
        st.AuditFile = st.Output_Path + "\\Zentio_Audit_QsrSoft.txt";
    } else if (loc.empty() && st.ChosenTC == "Ampay") {
        st.AuditFile.clear();  // the "Ampay" branch names it from its data
    } else if (loc.empty()) {
        st.AuditFile = st.Output_Path + "\\Zentio_Audit_" + co + ".txt";
    } else {
        st.AuditFile = st.Output_Path + "\\Zentio_Audit_" + co + "_" + loc + ".txt";
    }

    // The input as file 1 ("QsrSoft": under the number of this InitFiles call).
    const InputOpenMode mode = InputOpenModeOf(st.ChosenTC);
    if (mode.opened) {
        const int n = qsr ? static_cast<int>(st.QsrOUTFileCount) : 1;
        const OpenMode how = qsr ? OpenMode::Byte : mode.mode;
        try {
            ctx.files.Close(n);
            ctx.files.Open(n, st.INFile, how, mode.recordLength);
        } catch (const FileOpenError& e) {
            std::string text;
            if (e.kind() == FileOpenError::Kind::NotFound || e.kind() == FileOpenError::Kind::PathNotFound)
                text = "The input file was not found:\r" + st.INFile;
            else
                text = "The input file cannot be opened:\r" + st.INFile + "\r\r" + Describe(e);
            ctx.prompts.MsgBox(text, Buttons::Ok, kProgramTitle);
            EndRunAfterMessage(ctx);
        } catch (const std::exception& e) {
            ctx.prompts.MsgBox("The input file cannot be opened:\r" + st.INFile + "\r\r" + Describe(e),
                               Buttons::Ok, kProgramTitle);
            EndRunAfterMessage(ctx);
        }
        if (qsr && processAll && st.QsrOUTFileCount == 1) return;
    }

    // The output folder and streams. A name this run did not set ("Ampay", "QsrSoft" before their branches
    // name their files) creates nothing, so no earlier run's file is replaced.
    FileSystem fs;
    try {
        if (!fs.FolderExists(st.Output_Path)) fs.CreateFolder(st.Output_Path);
        st.A.Close();
        st.B.Close();
        if (!st.OUTFile.empty()) st.A = fs.CreateTextFile(st.OUTFile, true);
        if (!st.AuditFile.empty()) st.B = fs.CreateTextFile(st.AuditFile, true);
        if (qsr) {
            st.x.Close();
            if (!st.OtherOUTFile.empty()) st.x = fs.CreateTextFile(st.OtherOUTFile, true);
        }
    } catch (const std::exception& e) {
        st.Build_String = std::string("Trouble creating output path to store your Corvantis Import file.") +
                          CR + CR + Describe(e) + CR + CR + st.OUTFile;
        Answer a = ctx.prompts.MsgBox(st.Build_String, Buttons::Ok, "Check your Output Path");
        st.Response = a == Answer::Ok ? kResponseOk : kResponseCancel;
        EndRunAfterMessage(ctx);
    }
}

void WriteExceptionRec(RunContext& ctx, const Value& value, const Value& aspectEmpNum,
                       const Value& aspectE3Amount) {
    RunState& st = ctx.state;
    const OutputRec& r = ctx.rec;
    const std::string& sys = st.ChosenTC;
    std::string name;
    std::string& line = st.Build_String;
    if (sys == "Sage (Mas90)" || sys == "ADP/Aspect") {
        name = "Zentio_Exception_" + CompanyTrimmed(ctx) + ".txt";
        if (sys == "Sage (Mas90)") {
            line = "Sage Mas90 code '" + value.Text() +
                   "' not found.\t\tEmp_no: " + AuditEmpNo(r.Employee_no) + " Hours: " + r.Hours.Text() +
                   "  not written.";
        } else {
            line = "ADP/Aspect code '" + value.Text() + "' unrecognized.\tEmp_no: " + aspectEmpNum.Text() +
                   " - " + aspectE3Amount.Text() + " dollars not written.";
        }
    } else if (sys == "HomeTrak") {
        name = "E02_Exception.txt";
        line = "Employee: " + r.Employee_no.Text() + " - " + r.Employee_Name.Text() +
               "\t E02 Hours: " + value.Text() + " exceeds the Per Payroll Hours.";
    } else if (sys == "Digital Dining") {
        name = "DD_Employee_Check.txt";
        line = "Employee: " + r.Employee_no.Text() + " - " + r.Employee_Name.Text() +
               "\tDepartment: " + r.Department.Text() + "\t";
    } else {
        return;  // no other system keeps an exception file
    }
    // A failure to create the file or write the line goes to the importer, for "HomeTrak" too: a lost
    // exception line is reported, never ignored.
    st.ExceptionFile = st.Output_Path + "\\" + name;
    if (!st.exceptionFileCreated) {
        st.x.Close();
        st.x = FileSystem().CreateTextFile(st.ExceptionFile, true);
        st.exceptionFileCreated = true;
    }
    st.x.WriteLine(line);
}

std::string RunSummary(const RunContext& ctx) {
    const RunState& st = ctx.state;
    const std::string& S = st.ChosenTC;
    const bool stopped = st.Stopped();
    std::vector<std::string> lines = {
        stopped ? "Import from " + S + " stopped before the end of the input."
                : "Import from " + S + " Complete.",
        "",
        std::to_string(st.TCcount) + " " + S + " records processed.",
        std::to_string(st.RecCount) + " Corvantis records created.",
        S == "HomePro" ? NumberText(st.TotHomeProHours) + " hours converted." : std::string(),
        "",
        stopped ? "The conversion stopped at " + st.stoppedAt +
                      ". The file is NOT ready for import into Corvantis: correct the input and run it again."
                : std::string("The file is now ready for import into Corvantis."),
        "",
        st.OUTFile,
        "",
        "An audit trail of the input transactions has also been prepared:",
        "",
        st.AuditFile,
        "",
    };
    if (S == "Digital Dining") {
        lines.push_back("Any employees with multiple departments have been prepared for your review: ");
        lines.push_back("");
        lines.push_back("DD_Employee_Check.txt");
    } else {
        lines.push_back("");
    }
    std::string t;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) t += CR;
        t += lines[i];
    }
    return t;
}

void CloseFiles(RunContext& ctx) {
    RunState& st = ctx.state;
    // Close the streams first: a last block that cannot be written means the file is not complete.
    for (TextStream* s : {&st.A, &st.B, &st.x}) {
        try {
            s->Close();
        } catch (const std::exception& e) {
            if (!st.Stopped()) st.stoppedAt = "writing " + s->Path() + " (" + e.what() + ")";
        }
    }
    ctx.files.Close(1);
    ctx.files.Close(9);
    st.runECodes.reset();
    ctx.prompts.MsgBox(RunSummary(ctx), Buttons::Ok, kProgramTitle);
    ClearData(ctx);
}

void ClearData(RunContext& ctx) {
    const BranchEntry* e = FindBranch(ctx.state.ChosenTC);
    if (e && e->clearData) e->clearData(ctx);
}

void ReleaseRunFiles(RunContext& ctx) {
    RunState& st = ctx.state;
    for (TextStream* s : {&st.A, &st.B, &st.x}) {
        try {
            s->Close();
        } catch (const std::exception&) {
        }
    }
    for (int n = 1; n <= 6; ++n) ctx.files.Close(n);
    ctx.files.Close(9);
    for (int64_t n = 7; n <= st.QsrOUTFileCount && n <= FileNumbers::kMaxFileNumber; ++n)
        if (n != 7 && n != 8) ctx.files.Close(static_cast<int>(n));
}

}  // namespace zentio
