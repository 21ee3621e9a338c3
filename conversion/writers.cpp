#include "conversion/writers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <vector>

#include "conversion/dispatch.h"
#include "conversion/line_writer.h"
#include "platform/paths/paths.h"
#include "runtime/decimal_digits.h"
#include "runtime/number_reader.h"
#include "runtime/plain_number.h"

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

// The number a value holds or reads as, for the writer's tests; false for empty and non-numeric values.
bool NumberIn(const Value& v, double& d) {
    if (const double* n = v.NumberIf()) {
        d = *n;
        return true;
    }
    const std::string* t = v.TextIf();
    if (!t) return false;
    if (PlainNumber(*t, d)) return true;
    if (!IsNumeric(*t)) return false;
    d = CDbl(*t);
    return true;
}

bool IsEmptyText(const Value& v) {
    const std::string* t = v.TextIf();
    return t ? t->empty() : !v.NumberIf();
}

bool IsXCode(const Value& code) {
    const std::string* t = code.TextIf();
    if (!t) return false;
    if (t->size() != 1 && (t->empty() || (t->front() != ' ' && t->back() != ' '))) return false;
    std::string_view c = TrimBlanks(*t);
    return c.size() == 1 && (c[0] == 'X' || c[0] == 'x');
}

const RunContext::WriterCache& Cache(RunContext& ctx) {
    RunContext::WriterCache& c = ctx.writerCache;
    if (!c.optOld || c.system != ctx.system) {
        const SystemTraits& traits = ctx.Traits();
        c.system = ctx.system;
        c.eWorks = traits.exportsXCategory;
        c.dates = traits.lineStyle == LineStyle::WorkDates;
        c.generations = traits.lineStyle == LineStyle::Generations;
        c.optOld = &ctx.window["optOldFormat"];
        c.optNew = &ctx.window["optNewFormat"];
    }
    return c;
}

void ApplyShiftRule(OutputRec& rec) {
    if (const double* d = rec.Shift.NumberIf()) {
        if (*d == 0 || *d == 1) rec.Shift.Clear();  // written "0" or "1"
        return;
    }
    const std::string* t = rec.Shift.TextIf();
    if (!t) return;
    std::string_view s = TrimBlanks(*t);
    if (s == "0" || s == "00" || s == "1") rec.Shift.Clear();
}

// The stream of the output file at `path` (`what` it is to the operator), where it was created.
TextStream& OpenStream(TextStream& stream, const std::string& path, const char* what) {
    if (!stream.IsOpen())
        throw RunFailure(Fault::OutputNotWritten)
            .In(path, "output file")
            .Detail(std::string("The ") + what + " was not created.");
    return stream;
}

// Why an hours, amount or pay-rate value cannot go into the import line: written in exponent form ("1E+20",
// "1e3", "1d3"), or with more whole digits than a double holds exactly (15). Payroll reads neither as the
// number meant. Other text that is no number stays as read (the import takes it as it stands).
enum class Refusal { None, Exponent, Digits, Character };

Refusal NumberFormRefusal(const Value& v) {
    std::string text;
    if (const std::string* t = v.TextIf()) {
        if (IsExponentForm(*t)) return Refusal::Exponent;
        if (!ParseNumber(*t)) return Refusal::None;
        text = *t;
    } else if (const double* d = v.NumberIf()) {
        // A number shows in exponent form where it is very large ("1E+16") or very small: a large one has
        // more whole digits than payroll reads, however it shows.
        if (std::fabs(*d) >= 1e15) return Refusal::Digits;
        text = TextOf(v);
    } else {
        return Refusal::None;
    }
    if (text.find_first_of("eE") != std::string::npos) return Refusal::Exponent;
    int whole = 0;
    bool significant = false;
    for (const char c : text) {
        if (c == '.') break;
        if (c < '0' || c > '9') continue;
        significant = significant || c != '0';
        if (significant) ++whole;
    }
    return whole > 15 ? Refusal::Digits : Refusal::None;
}

// A text in a number field of the import line (hours, amount, pay rate) that holds a comma, a double quote
// or a character that BreaksLine cannot go into the line: text fields take a blank in place of such a
// character; here a blank would change the number ("1,250.00" would read "1 250.00", "32,5" would read
// "32 5").
bool HoldsUncarriedCharacter(std::string_view t) {
    for (const char c : t)
        if (c == ',' || c == '"' || BreaksLine(c)) return true;
    return false;
}

bool HoldsLineBreaker(std::string_view t) {
    for (const char c : t)
        if (BreaksLine(c)) return true;
    return false;
}

// The stop for such a value, with its kind: a line break or another invisible character first (they split
// or spoil the line whatever the field), then a comma or a double quote, then the number's form.
[[noreturn]] void ThrowUncarriable(const ValueName& label, const Value& v, Refusal why) {
    const double* n = v.NumberIf();
    const std::string shown = n && std::fabs(*n) >= 1e15 ? LongNumberText(*n) : TextOf(v);
    for (const char c : shown) {
        if (!BreaksLine(c)) continue;
        const bool lineBreak = c == '\n' || c == '\r';
        throw RunFailure(lineBreak ? Fault::LineBreak : Fault::InvisibleCharacter).Named(label).Value(shown);
    }
    if (why == Refusal::Digits)
        throw RunFailure(Fault::NotOfItsKind).Named(label).Value(shown).Expected(std::string(kPayrollDigits));
    throw RunFailure(Fault::NumberNotCarried).Named(label).Value(shown);
}

// The full test of CheckCarriable, for the values its first look lets through.
[[gnu::noinline]] void CheckCarriableFully(const Value& v, const char* label, bool numberForm,
                                           const Place& at) {
    const ValueName what(label, at);
    if (const Refusal why = numberForm ? NumberFormRefusal(v) : Refusal::None; why != Refusal::None)
        ThrowUncarriable(what, v, why);
    if (const std::string* t = v.TextIf(); t && HoldsUncarriedCharacter(*t))
        ThrowUncarriable(what, v, Refusal::Character);
}

// The characters of a short text that CheckCarriable looks at twice: an exponent letter, and what a number
// field cannot carry.
enum : uint8_t { kExponentLetter = 1, kNotCarried = 2 };
constexpr std::array<uint8_t, 256> kNumberTextMarks = [] {
    std::array<uint8_t, 256> marks{};
    for (int c = 0; c < 256; ++c)
        if (BreaksLine(static_cast<char>(c)) || c == ',' || c == '"') marks[c] = kNotCarried;
    marks['e'] = marks['E'] = marks['d'] = marks['D'] = kExponentLetter;
    return marks;
}();

// A number field's value that the import line cannot carry stops the run, naming the field and the value
// (the loop that catches the failure names the record). The value is shown with a blank in place of each
// character that BreaksLine, so that the message stays readable. `numberForm`: the exponent form and the
// whole digits are checked too (hours, amounts and pay rates). `at`: where the value stands, where the reader
// knows it.
[[gnu::always_inline]] inline void CheckCarriable(const Value& v, const char* label, bool numberForm,
                                                  const Place& at = {}) {
    // Most values show at once that they can be written: a short text without an exponent letter or a
    // character that cannot be carried, a number whose text is plain and short (below 1e14 even a rounding
    // up keeps it so).
    if (const std::string* t = v.TextIf()) {
        if (t->size() <= 15) {
            uint8_t marks = 0;
            for (const char c : *t) marks |= kNumberTextMarks[static_cast<unsigned char>(c)];
            if (marks == 0 || (!numberForm && marks == kExponentLetter)) return;
        }
    } else if (const double* d = v.NumberIf()) {
        const double a = std::fabs(*d);
        if (!numberForm || a == 0 || (a >= 1e-4 && a < 1e14)) return;
    } else {
        return;
    }
    CheckCarriableFully(v, label, numberForm, at);
}

// A refused value that the reader handed over with its name (its field's name and place) is named so, as the
// reader's own stops name it: "Reg Hours (field 6)", not "the hours".
}  // namespace

bool IsWritersName(std::string_view subject) {
    return subject == "the hours" || subject == "the amount" || subject == "the pay rate";
}

namespace {

// Without such a name, a value of the fixed-length record read last is named by the one field of its
// layout that holds it ("the hours (characters 29-36)").
void NameAsTheReader(const RunContext& ctx, RunFailure& failure) {
    const StopFacts& f = failure.facts();
    if (f.place.Known() || !f.value) return;
    const RunContext::WriterNames& names = ctx.writerNames;
    const ValueName* name = f.subject == "the hours"      ? names.hours
                            : f.subject == "the amount"   ? names.amount
                            : f.subject == "the pay rate" ? names.payRate
                                                          : nullptr;
    if (name) return void(failure.Named(*name));
    if (!IsWritersName(f.subject)) return;
    const RunState::FixedRecordRead& record = ctx.state.fixedRecord;
    const std::string_view value = TrimBlanks(*f.value);
    if (value.empty()) return;
    const FixedField* holds = nullptr;
    for (const FixedField& field : record.layout.fields) {
        const size_t start = static_cast<size_t>(field.start - 1);
        if (start >= record.text.size()) continue;
        if (TrimBlanks(std::string_view(record.text).substr(start, static_cast<size_t>(field.width))) !=
            value)
            continue;
        if (holds) return;  // two fields hold it: which one was written cannot be told
        holds = &field;
    }
    if (holds) failure.Named({holds->name, CharactersFrom(holds->start, holds->width)});
}

// FormatsToZero, a number told at once.
[[gnu::always_inline]] inline bool ZeroAtTwoPlaces(const Value& v) {
    if (v.IsNumber()) return std::fabs(*v.NumberIf()) < 0.005;
    return v.IsText() && FormatsToZero(v);
}

void WriteRecord(RunContext& ctx, bool other) {
    OutputRec& r = ctx.rec;
    const RunContext::WriterCache& cache = Cache(ctx);
    // "X" marks a category that is not exported ("eWorks" exports it, on the import file only).
    if (IsXCode(r.Earning_Code) && (other || !cache.eWorks)) return;
    // A line that carries nothing: both values zero, or both empty.
    if (ZeroAtTwoPlaces(r.Hours) && ZeroAtTwoPlaces(r.Amount)) return;
    if (IsEmptyText(r.Hours) && IsEmptyText(r.Amount)) return;
    try {
        CheckCarriable(r.Hours, "the hours", true);
        CheckCarriable(r.Amount, "the amount", true);
        CheckCarriable(r.PayRate, "the pay rate", true);
    } catch (RunFailure& failure) {
        NameAsTheReader(ctx, failure);
        // A refused value that came from a workbook cell or a side file (a rate looked up in a rate file) is
        // named where it stands there, before the reader's loop can name the record it was reading instead.
        ctx.state.valuePlaces.Place(failure);
        throw;
    }
    // An employee number is the key of every line of the record: one holding a control character or a line
    // break is no key that the payroll could match, and stops the run (the loop names the record). A line
    // without an employee number is keyed by its social security number.
    if (const std::string* t = r.Employee_no.TextIf(); t && HoldsLineBreaker(*t)) [[unlikely]]
        ThrowUncarriable("the employee number", r.Employee_no, Refusal::Character);
    if (IsEmptyText(r.Employee_no)) RequireNoLineBreaker(r.SSN, "the social security number");
    ApplyShiftRule(r);
    TextStream& out = other ? OpenStream(ctx.state.x, ctx.state.OtherOUTFile, "management file")
                            : OpenStream(ctx.state.A, ctx.state.OUTFile, "import file");
    // Fields 23 and 29: Team goes to 23 with the old format, to 29 with the new one (the buttons as they are
    // now).
    const bool oldFmt = cache.optOld->value == 1;
    const bool newFmt = cache.optNew->value == 1;
    const LineLayout layout{other, !other && cache.dates, cache.generations, oldFmt && !newFmt,
                            newFmt && !oldFmt};
    TextStream* audit = ctx.state.B.IsOpen() ? &ctx.state.B : nullptr;
    WriteLines(ctx, &out, audit, layout);
    ctx.state.RecCount += 1;
    if (!audit)
        OpenStream(ctx.state.B, ctx.state.AuditFile,
                   "audit trail");  // the import line is written, its audit lines not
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

// A failure to create or write the run's exception file: the stop names the file by its role.
RunFailure ExceptionFileFailure(const RunState& st, const std::exception& e) {
    RunFailure failure = FailureOf(e);
    if (failure.facts().file.empty()) failure.facts().file = st.ExceptionFile;
    failure.facts().role = "exception file";
    return failure;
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

std::string LongNumberText(double n) {
    if (!std::isfinite(n) || std::fabs(n) < 1e15 || std::fabs(n) >= 1e20) return TextOf(Value(n));
    const detail::DecimalDigits d = detail::ToDecimalDigits(n);
    if (d.point > 20) return TextOf(Value(n));  // rounded up to 21 whole digits at 15 significant ones
    std::string text = d.negative ? "-" : "";
    for (int i = 0; i < d.point; ++i) text += i < d.count ? d.digits[i] : '0';
    return text;
}

bool SameShownNumber(double a, double b) {
    if (a == b) return true;
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    const detail::DecimalDigits x = detail::ToDecimalDigits(a), y = detail::ToDecimalDigits(b);
    return x.negative == y.negative && x.point == y.point && x.count == y.count &&
           std::memcmp(x.digits, y.digits, static_cast<size_t>(x.count)) == 0;
}

void RequireCarriable(const Value& v, NumberField field, const Place& at) {
    switch (field) {
        case NumberField::Hours:
            return CheckCarriable(v, "the hours", true, at);
        case NumberField::Amount:
            return CheckCarriable(v, "the amount", true, at);
        case NumberField::PayRate:
            return CheckCarriable(v, "the pay rate", true, at);
    }
}

bool NoNumberByItsCommas(std::string_view t) {
    return t.find(',') != std::string_view::npos && ClassifyNumber(t) == NumberForm::CommasOnly;
}

void RequireCarriable(const Value& v, NumberField field, const ValueName& name) {
    try {
        RequireCarriable(v, field);
    } catch (RunFailure& failure) {
        failure.Named(name);
        throw;
    }
}

void RequireNumberFieldForm(const Value& v, const ValueName& what) {
    RequireNoLineBreaker(v, what);
    if (const std::string* t = v.TextIf(); t && (IsExponentForm(*t) || NoNumberByItsCommas(*t)))
        ThrowUncarriable(what, v, Refusal::Exponent);
}

void RequireComparableNumber(const Value& v, const ValueName& what) {
    RequireNumberFieldForm(v, what);
    if (NumberFormRefusal(v) == Refusal::Digits) ThrowUncarriable(what, v, Refusal::Digits);
}

void RequireNoLineBreaker(const Value& v, const ValueName& what) {
    if (const std::string* t = v.TextIf(); t && HoldsLineBreaker(*t))
        ThrowUncarriable(what, v, Refusal::Character);
}

void RequireNoLineBreaker(const Value& v, const char* what) {
    if (const std::string* t = v.TextIf(); t && HoldsLineBreaker(*t))
        ThrowUncarriable(what, v, Refusal::Character);
}

void WriteOutputRec(RunContext& ctx) {
    WriteRecord(ctx, false);
}
void WriteOutputRecOther(RunContext& ctx) {
    WriteRecord(ctx, true);
}

void WriteAuditRec(RunContext& ctx) {
    WriteLines(ctx, nullptr, &OpenStream(ctx.state.B, ctx.state.AuditFile, "audit trail"), LineLayout{});
}

void InitFiles(RunContext& ctx, int inputFileNumber) {
    RunState& st = ctx.state;
    ctx.rec.Reset();
    st.exceptionFileCreated = false;

    // The audit trail's name.
    const std::string loc = LocationTrimmed(ctx);
    const std::string co = CompanyTrimmed(ctx);
    const OutputFiles files = ctx.Traits().outputFiles;
    const bool qsr = files == OutputFiles::PerLocationRuns;
    const bool processAll = ctx.Checked("chkAll");
    if (loc.empty() && qsr && processAll) {
        st.AuditFile = st.Output_Path + "\\Zentio_Audit_QsrSoft.txt";
    } else if (loc.empty() && files == OutputFiles::NamedByBranch) {
        st.AuditFile.clear();  // the branch names it from its data
    } else if (loc.empty()) {
        st.AuditFile = st.Output_Path + "\\Zentio_Audit_" + co + ".txt";
    } else {
        st.AuditFile = st.Output_Path + "\\Zentio_Audit_" + co + "_" + loc + ".txt";
    }

    // The input as file 1 ("QsrSoft": under the number its branch gives, one more for each call).
    const InputOpenMode mode = ctx.system ? ctx.system->open : InputOpenMode::NotOpened();
    if (mode.opened) {
        const int n = inputFileNumber;
        const OpenMode how = qsr ? OpenMode::Byte : mode.mode;
        try {
            ctx.files.Close(n);
            ctx.files.Open(n, st.INFile, how, mode.recordLength, mode.recordLineEnd);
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
        if (qsr && processAll && inputFileNumber == 1) return;
    }

    // The output folder and streams. A name this run did not set (systems whose branches name their files,
    // before they do) creates nothing, so no earlier run's file is replaced.
    FileSystem fs;
    try {
        if (!fs.FolderExists(st.Output_Path)) fs.CreateFolder(st.Output_Path);
        st.A.Close();
        st.B.Close();
        // A system whose branch names its files from its data creates its streams itself; the names from the
        // location box (hidden for such a system) would only leave empty files behind.
        const bool byBranch = files == OutputFiles::NamedByBranch;
        if (!st.OUTFile.empty() && !byBranch) st.A = CreateRunFile(ctx, st.OUTFile);
        if (!st.AuditFile.empty() && !byBranch) st.B = CreateRunFile(ctx, st.AuditFile);
        if (qsr) {
            st.x.Close();
            if (!st.OtherOUTFile.empty()) st.x = CreateRunFile(ctx, st.OtherOUTFile);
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
    const ExceptionLineFn exceptionLine = ctx.Traits().exceptionLine;
    if (!exceptionLine) return;  // the system keeps no exception file
    std::string name;
    std::string& line = st.Build_String;
    exceptionLine(ctx, value, aspectEmpNum, aspectE3Amount, name, line);
    // A failure to create the file or write the line goes to the importer, for "HomeTrak" too: a lost
    // exception line is reported, never ignored, and the stop names the file by its role.
    st.ExceptionFile = st.Output_Path + "\\" + name;
    try {
        if (!st.exceptionFileCreated) {
            st.x.Close();
            st.x = CreateRunFile(ctx, st.ExceptionFile);
            st.exceptionFileCreated = true;
        }
        st.x.WriteLine(line);
    } catch (const std::exception& e) {
        throw ExceptionFileFailure(st, e);
    }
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
        // A stopped run's lines went with its files: written, then removed.
        std::to_string(st.RecCount) +
            (!stopped ? " Corvantis records created."
             : st.removedOutputs.empty()
                 ? " Corvantis records written."
                 : " Corvantis records written, then removed with the files of this run."),
        ctx.Traits().summaryLine ? ctx.Traits().summaryLine(ctx) : std::string(),
        "",
    };
    if (stopped) {
        // A stopped run keeps no file: it names the files it removed instead of offering them for import.
        std::string stop = "The conversion stopped at " + st.stopped.where + ".";
        if (!st.stopped.what.empty()) stop += " " + st.stopped.what;
        stop += " The file is NOT ready for import into Corvantis.";
        if (!st.stopped.advice.empty()) stop += " " + st.stopped.advice;
        lines.push_back(std::move(stop));
        lines.push_back("");
        if (!st.removedOutputs.empty()) {
            lines.push_back(
                "The files of this run were removed, and with them any earlier file of the same name, "
                "so that no incomplete import file is left:");
            lines.push_back("");
            for (const std::string& f : st.removedOutputs) lines.push_back(f);
        }
        lines.push_back("");
    } else {
        for (std::string line :
             {std::string("The file is now ready for import into Corvantis."), std::string(), st.OUTFile,
              std::string(), std::string("An audit trail of the input transactions has also been prepared:"),
              std::string(), st.AuditFile, std::string()})
            lines.push_back(std::move(line));
        lines.emplace_back(ctx.Traits().summaryNote);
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
            const bool exceptions = s == &st.x && st.exceptionFileCreated;
            RecordStop(ctx, exceptions ? ExceptionFileFailure(st, e) : FailureOf(e));
        }
    }
    ctx.files.Close(1);
    ctx.files.Close(9);
    st.runECodes.reset();
    // Only a run that reached its end gives its files their final names; the summary tells the truth about
    // them.
    if (!st.Stopped()) {
        try {
            st.outputs.Commit();
        } catch (const std::exception& e) {
            RecordStop(ctx, FailureOf(e));
        }
    }
    DiscardRunFiles(ctx);
    ctx.prompts.MsgBox(RunSummary(ctx), Buttons::Ok, st.Stopped() ? kStoppedSummaryTitle : kProgramTitle);
    ClearData(ctx);
}

void ClearData(RunContext& ctx) {
    const BranchEntry* e = ctx.system ? FindBranch(*ctx.system) : nullptr;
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
    // Every file number but the dialogs' settings files 7 and 8: the input (under the numbers "QsrSoft"
    // counts up as well), the side files and the earning-code table.
    for (int n = 1; n <= FileNumbers::kMaxFileNumber; ++n)
        if (n != 7 && n != 8) ctx.files.Close(n);
    // A run that ended without its closing step never reached its end: its files go.
    DiscardRunFiles(ctx);
}

TextStream CreateRunFile(RunContext& ctx, std::string_view windowsPath) {
    try {
        // Every file of the run lies in its output folder, whatever built the file's name.
        TextStream s = ctx.state.outputs.Create(windowsPath, ctx.state.Output_Path);
        s.KeepLinesWhole();  // importers that write their own lines go through WriteLine
        return s;
    } catch (const FileOpenError& e) {
        // A name that would leave the output folder is no failure of the disk: it stops the run naming it.
        if (e.kind() == FileOpenError::Kind::OutsideFolder) throw FailureOf(e);
        // An output file that cannot be created is an output that cannot be written.
        throw FileWriteError(e.path(), e.what(), e.error());
    }
}

void DiscardRunFiles(RunContext& ctx) {
    RunState& st = ctx.state;
    if (st.outputs.Empty()) return;
    for (TextStream* s : {&st.A, &st.B, &st.x}) {
        try {
            s->Close();
        } catch (const std::exception&) {
        }
    }
    std::filesystem::path input;
    try {
        if (!st.INFile.empty()) input = ToHostPath(st.INFile);
    } catch (const std::exception&) {
    }
    st.removedOutputs = st.outputs.Discard(input);
}

}  // namespace zentio
