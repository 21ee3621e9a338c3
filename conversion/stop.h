#pragma once
// Why a conversion stopped, as facts.
//
// A reader or writer that meets a fault it cannot read past throws a RunFailure of one kind (Fault) with the
// facts it knows: the file and its role, the line, the value as it stands in the file, where in its line the
// value stands, the counts. It never words the fault itself: conversion/stop_words.cpp turns every kind into
// one sentence and the advice that fits that kind, so that the same fault reads alike in every system and the
// payroll operator, who has only the message and the file, can find the place and knows what to do. The
// loop that catches a failure adds the facts the reader left out (the file it reads, the line the record
// began on, the worksheet and row), then stops the run (StopRun, conversion/run_context.h).
//
//     throw RunFailure(Fault::NotANumber).Subject("the regular hours").At(Characters(29, 36)).Value(text);
//     throw RunFailure(Fault::CutShort).Holds(5, 11, Unit::Fields);
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zentio {

// The kinds of fault, each with its own wording and advice (conversion/stop_words.cpp).
enum class Fault : uint8_t {
    // The data ends inside a record or line: an export or copy that was interrupted.
    CutShort,
    // The data ends without the closing line, record or section that the rules read on to.
    ClosingLineMissing,
    // A line ends before its record does, or a value holds a line break: a line break inside a record.
    LineBreak,
    // A line holds values after its record's last field: a spreadsheet program's padding, an extra column.
    ValuesAfterLastField,
    // A value the rules take as a number is none.
    NotANumber,
    // A value of another kind the rules read (a date, hours and minutes, a whole number, one of the codes
    // the rules know) is not one: `expected` says what it should be.
    NotOfItsKind,
    // A number the import line cannot carry as it stands: a comma, a double quote, exponent form, more
    // whole digits than payroll reads.
    NumberNotCarried,
    // A value in double quotes holding a comma, in an export whose rules cut every comma: every field after
    // it would move one place.
    CommaInQuotedValue,
    // An invisible character (a control character) in a value that no line can carry or that keys a record.
    InvisibleCharacter,
    // A NUL character in a text file: the file is no text export.
    NulCharacter,
    // A line that is not the one the rules expect where it stands (a line of another kind): `expected` and
    // `detail` say what.
    UnexpectedLine,
    // Lines out of the order the rules read them in: `subject` and `value` name what comes back after
    // another's lines ("the store", "1806"), `expected` what the lines are grouped by ("store"), `detail` why
    // that cannot be read.
    LinesOutOfOrder,
    // A side file the run needs is not there.
    SideFileMissing,
    // A side file (or another file the run reads) is there but cannot be opened or read.
    FileUnreadable,
    // A line of a side file that does not hold what its entries hold.
    SideFileLine,
    // A line of the program's own stored files that cannot be read.
    StoredFileLine,
    // A question the run needs answered was cancelled, or answered with nothing.
    QuestionUnanswered,
    // A workbook that is damaged (in the worksheet `sheet`, where the damage lies in one).
    WorkbookDamaged,
    // A file that is not the workbook the system reads: no workbook at all, or one without the worksheet the
    // rules read (`expected`: "worksheet "Pay Codes"", or "worksheet" where it holds none).
    WorkbookWrong,
    // A workbook whose file ends before the data it lists: an export or a copy that was interrupted.
    WorkbookCutShort,
    // A file that begins as a workbook and cannot be read as one: a damaged workbook, or no workbook at all.
    WorkbookUnknown,
    // A workbook saved with a password.
    WorkbookProtected,
    // A workbook that holds more than the program reads from one.
    WorkbookTooLarge,
    // A workbook in a form the program does not read (`detail` names it: "an Excel binary workbook (.xlsb)").
    WorkbookForm,
    // A workbook cell holding a formula saved without its result.
    FormulaWithoutResult,
    // A workbook cell holding the error value a formula gave (#N/A, #DIV/0!): no value the rules can take.
    ErrorValue,
    // A name built from data (a store, a batch) that no file name may hold.
    NameRefused,
    // An output file that could not be written.
    OutputNotWritten,
    // A value of the window that the run needs (the period end date ...) is not what its box asks for.
    WindowValue,
    // Values the rules add into one (cells of a workbook row summed into the regular hours) whose sum has
    // more whole digits than payroll reads: `parts` name the values added, `subject` what their sum is.
    SumTooLong,
};

// What a count counts.
enum class Unit : uint8_t { Fields, Characters, Values, Columns, Lines };

// Where a value stands in its line or row, in the unit an operator counts it by: characters for fixed
// positions, a field for a delimited value, a column for a spreadsheet column.
struct Place {
    enum class By : uint8_t { None, Characters, Field, Column };
    By by = By::None;
    int64_t first = 0, last = 0;  // characters first to last (1-based); the field's number
    std::string column;           // a spreadsheet column's letters
    bool Known() const { return by != By::None; }
};
// Characters `first` to `last` of the line (1-based, both included).
Place Characters(int64_t first, int64_t last);
// The `width` characters from `start` (1-based), as fixed-width layouts give them.
Place CharactersFrom(int64_t start, int64_t width);
// Field `n` (1-based) of a delimited line.
Place FieldNo(int64_t n);
// A spreadsheet column by its letters ("E").
Place Column(std::string_view letters);

// A value's name in the messages: what it is to the operator ("the regular hours", or the export's own
// heading, "Reg Hours") and where it stands in its line or row. Made from the name alone where the place is
// not known or says nothing more.
// The checks of every line take a name and use it only when they fail, so a name costs nothing until then:
// one written as a literal ("Reg Hours") is referred to where it stands, never copied; one given as any other
// text keeps a copy of its own.
struct ValueName {
    ValueName(const char* literal) : subject(literal) {}
    ValueName(const char* literal, Place place) : subject(literal), place(std::move(place)) {}
    ValueName(std::string_view text, Place place = {}) : own_(text), subject(own_), place(std::move(place)) {}
    ValueName(std::string text, Place place = {})
        : own_(std::move(text)), subject(own_), place(std::move(place)) {}
    ValueName(const ValueName& o)
        : own_(o.own_), subject(o.Owns() ? std::string_view(own_) : o.subject), place(o.place) {}
    ValueName(ValueName&& o) noexcept : place(std::move(o.place)) { Take(std::move(o)); }
    ValueName& operator=(const ValueName& o) {
        if (this != &o) {
            own_ = o.own_;
            subject = o.Owns() ? std::string_view(own_) : o.subject;
            place = o.place;
        }
        return *this;
    }
    ValueName& operator=(ValueName&& o) noexcept {
        if (this != &o) {
            place = std::move(o.place);
            Take(std::move(o));
        }
        return *this;
    }

  private:
    bool Owns() const { return subject.data() == own_.data(); }
    void Take(ValueName&& o) noexcept {
        const bool owns = o.Owns();
        own_ = std::move(o.own_);
        subject = owns ? std::string_view(own_) : o.subject;
    }
    std::string own_;  // the copy of a name that is no literal

  public:
    std::string_view subject;
    Place place;
};

// The facts of one stop. A reader fills what it knows; the loop that stops the run fills the file, the line
// and the workbook's sheet and row where the reader left them out.
struct StopFacts {
    // ---- where ----
    std::string file;      // the file the fault is in, as the operator names it (C:\in\adp.csv)
    std::string role;      // what the file is to the run when it is not the input ("cross-reference file")
    int64_t line = 0;      // the line the fault is on, as an editor counts lines (0: not known)
    bool atEnd = false;    // the fault is the end of the file: after its last line (`line`, 0 when empty)
    std::string sheet;     // in a workbook: the worksheet
    int64_t row = 0;       // in a workbook: the row (the cell is the place's column and this row)
    std::string question;  // a question the run asked, where the fault is its answer
    // A fixed-length record on a line that holds other records too (a file written without line ends): its
    // number and the character of `line` where it begins (0: the line alone finds the record).
    int64_t record = 0;
    int64_t recordColumn = 0;
    // ---- what ----
    std::string subject;  // what the value, line or record is to the operator ("the regular hours")
    Place place;          // where the value stands in its line or row
    std::optional<std::string> value;  // the value as it stands in the file
    int64_t have = -1;                 // how many the line or record holds ...
    int64_t need = -1;                 // ... of how many it should hold
    Unit unit = Unit::Fields;          // what those count
    std::string expected;              // what the rules look for there, as the operator finds it in the file
    std::string detail;                // a further fact of the system's own, as a clause
    std::string advice;  // what to do, where the reader knows the likely cause better than the kind
    // The values a sum is added from, each where it stands in its row (a workbook column) and as it stands.
    struct Part {
        Place place;
        std::string value;
    };
    std::vector<Part> parts;
    // A line break alone inside a line of a file whose lines end otherwise (`have` characters before it on
    // its line, `value` their text): a value typed over two lines, or lines written apart.
    bool breakInLine = false;
};

// A failure in the middle of a run: its kind and its facts. what() gives the sentence the operator reads
// (without the place), for logs and tests.
class RunFailure : public std::exception {
  public:
    explicit RunFailure(Fault fault, StopFacts facts = {}) : fault_(fault), facts_(std::move(facts)) {}

    Fault fault() const { return fault_; }
    const StopFacts& facts() const { return facts_; }
    StopFacts& facts() { return facts_; }
    const char* what() const noexcept override;

    // The facts, one at a time, for a throw that reads as a sentence.
    RunFailure& Subject(std::string s) {
        facts_.subject = std::move(s);
        return *this;
    }
    RunFailure& Named(const ValueName& name) {
        facts_.subject = name.subject;
        facts_.place = name.place;
        return *this;
    }
    RunFailure& Value(std::string v) {
        facts_.value = std::move(v);
        return *this;
    }
    RunFailure& At(Place p) {
        facts_.place = std::move(p);
        return *this;
    }
    RunFailure& Holds(int64_t have, int64_t need, Unit unit) {
        facts_.have = have;
        facts_.need = need;
        facts_.unit = unit;
        return *this;
    }
    RunFailure& Expected(std::string e) {
        facts_.expected = std::move(e);
        return *this;
    }
    RunFailure& Detail(std::string d) {
        facts_.detail = std::move(d);
        return *this;
    }
    RunFailure& OnLine(int64_t line) {
        facts_.line = line;
        return *this;
    }
    RunFailure& InRecord(int64_t record, int64_t column) {
        facts_.record = record;
        facts_.recordColumn = column;
        return *this;
    }
    RunFailure& AtEnd(int64_t lastLine) {
        facts_.atEnd = true;
        facts_.line = lastLine;
        return *this;
    }
    RunFailure& In(std::string file, std::string role = {}) {
        facts_.file = std::move(file);
        facts_.role = std::move(role);
        return *this;
    }
    RunFailure& InSheet(std::string sheet) {
        facts_.sheet = std::move(sheet);
        return *this;
    }
    RunFailure& InRow(int64_t row) {
        facts_.row = row;
        return *this;
    }
    // Advice in place of the kind's own, where the reader knows the likely cause (an answer given to a
    // question that shapes the record, say).
    RunFailure& Advice(std::string a) {
        facts_.advice = std::move(a);
        return *this;
    }

  private:
    Fault fault_;
    StopFacts facts_;
    mutable std::string what_;
};

}  // namespace zentio
