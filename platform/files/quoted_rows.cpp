#include "platform/files/quoted_rows.h"

#include "platform/files/files.h"
#include "platform/files/line_breaks.h"

namespace zentio {
namespace {

constexpr int kEof = std::char_traits<char>::eof();

bool IsLineEnd(int c) {
    return c == '\r' || c == '\n';
}

// The characters of a value as a message shows them: a line break as one blank, so that the message keeps
// its lines.
std::string Shown(const std::string& raw) {
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
        out += IsLineEnd(raw[i]) ? ' ' : raw[i];
    }
    return out;
}

std::string Count(size_t n) {
    return std::to_string(n);
}

}  // namespace

QuotedRowReader::QuotedRowReader(std::istream& in, size_t valuesPerRow, Rows rows)
    : count_(valuesPerRow), rows_(rows) {
    // The files are small: read whole, so that a line feed alone is judged by the lines around it.
    try {
        for (int c = in.get(); c != kEof; c = in.get()) data_ += static_cast<char>(c);
    } catch (const FileReadError& e) {
        stop_ = e;  // the characters before it are read; the row that reaches it cannot be
    }
}

int QuotedRowReader::Peek() {
    if (pos_ < data_.size()) return static_cast<unsigned char>(data_[pos_]);
    if (stop_) throw *stop_;
    return kEof;
}

int QuotedRowReader::Get() {
    const int c = Peek();
    if (c != kEof) ++pos_;
    return c;
}

// CR, CR LF and an LF alone each end one line; an LF alone among CR LF lines that breaks its line
// (line_breaks.h) is damage of that line.
void QuotedRowReader::ConsumeLineEnd(int c) {
    if (c == '\n' && (pos_ == 0 || data_[pos_ - 1] != '\r') && LineFeedBreaksLine(data_, pos_)) {
        size_t k = pos_;
        while (k > 0 && data_[k - 1] != '\n') --k;
        throw LineBreakInLine(0, {}, line_, static_cast<int64_t>(pos_ - k), data_.substr(k, pos_ - k));
    }
    Get();
    if (c == '\r' && Peek() == '\n') Get();
    ++line_;
}

bool QuotedRowReader::Fail(std::string reason) {
    problem_ = StoredRowProblem{rowLine_, std::move(reason)};
    return false;
}

void QuotedRowReader::Refuse(std::string reason) {
    Fail(std::move(reason));
}

void QuotedRowReader::RefuseValue(size_t i, std::string reason) {
    const int64_t at = i < valueLines_.size() ? valueLines_[i] : rowLine_;
    if (at == rowLine_) return Refuse(std::move(reason));
    Fail("its row goes on to line " + std::to_string(at) + ", where " + std::move(reason));
}

std::optional<QuotedRowReader::FieldEnd> QuotedRowReader::ReadField(std::string& text) {
    text.clear();
    while (Peek() == ' ') Get();
    int c = Peek();
    if (c == '"') {
        std::string raw(1, static_cast<char>(Get()));  // the value as the file holds it, for a message
        for (;;) {
            c = Get();
            if (c == kEof) {
                Fail("a quoted value is not closed");
                return std::nullopt;
            }
            raw += static_cast<char>(c);
            if (c == '"') {
                if (Peek() != '"') break;
                raw += static_cast<char>(Get());  // a doubled double quote: one of the value
            } else if (c == '\n' || (c == '\r' && Peek() != '\n')) {
                ++line_;
            }
            text += static_cast<char>(c);
        }
        while (Peek() == ' ') raw += static_cast<char>(Get());
        c = Peek();
        if (c != ',' && c != kEof && !IsLineEnd(c)) {
            while ((c = Peek()) != kEof && c != ',' && !IsLineEnd(c)) raw += static_cast<char>(Get());
            Fail("the value " + Shown(raw) + " goes on after its closing double quote");
            return std::nullopt;
        }
    } else {
        while ((c = Peek()) != kEof && c != ',' && !IsLineEnd(c)) text += static_cast<char>(Get());
        while (!text.empty() && text.back() == ' ') text.pop_back();
    }
    if (c == ',') {
        Get();
        return FieldEnd::Comma;
    }
    if (IsLineEnd(c)) {
        ConsumeLineEnd(c);
        return FieldEnd::LineEnd;
    }
    return FieldEnd::EndOfData;
}

bool QuotedRowReader::ReadRow(std::vector<std::string>& values) {
    // Blank lines between rows carry nothing.
    for (;;) {
        while (Peek() == ' ') Get();
        const int c = Peek();
        if (c == kEof) return false;
        if (!IsLineEnd(c)) break;
        ConsumeLineEnd(c);
    }
    rowLine_ = line_;
    values.resize(count_);
    valueLines_.assign(count_, rowLine_);
    const std::string ofARow = " of the " + Count(count_) + " values of a row";
    FieldEnd previous = FieldEnd::Comma;
    size_t onFirstLine = 0;  // the values on the row's first line, where a line end falls inside the row
    for (size_t i = 0; i < count_; ++i) {
        // A comma before the end of the data still opens one (empty) value; a line end does not.
        if (previous == FieldEnd::EndOfData || (previous == FieldEnd::LineEnd && Peek() == kEof) ||
            (previous == FieldEnd::LineEnd && rows_ == Rows::OneToALine))
            return Fail("it holds " + Count(i) + ofARow);
        if (previous == FieldEnd::LineEnd && onFirstLine == 0) onFirstLine = i;
        valueLines_[i] = line_;
        const std::optional<FieldEnd> end = ReadField(values[i]);
        if (!end) return false;
        previous = *end;
    }
    // A row ends where a line ends: values after its last would be read as the next row's and shift every
    // row after it. Such a row was damaged where it began: a line short of values (completed from the next
    // line), or one with a value too many.
    if (previous == FieldEnd::Comma)
        return Fail(onFirstLine > 0 ? "it holds " + Count(onFirstLine) + ofARow
                                    : "it holds more than the " + Count(count_) + " values of a row");
    return true;
}

bool QuotedRowReader::Next(std::vector<std::string>& values) {
    if (problem_) return false;
    try {
        return ReadRow(values);
    } catch (const FileReadError& e) {
        // A NUL character, a file cut inside a character: the rows from that line on cannot be read.
        const int64_t line = e.line() > 0 ? e.line() : line_;
        std::string reason;
        switch (e.kind()) {
            case FileReadError::Kind::NulCharacter:
                reason = "it holds a NUL character at character " + std::to_string(e.column()) +
                         ", which no text file holds";
                break;
            case FileReadError::Kind::CutCharacter:
                reason = "the file ends inside a character there: it was cut short";
                break;
            case FileReadError::Kind::LineBreak:
                reason = "it breaks after character " + std::to_string(e.column()) +
                         " with a line break that is not the line end of the file's other lines";
                break;
            default:
                reason = e.what();
        }
        problem_ = StoredRowProblem{line, std::move(reason)};
        return false;
    }
}

}  // namespace zentio
