// Fields cut where they lie in the read buffer against the same fields read the long way: every read that
// may cut must give the fields, the error and the reader's state that the read it stands for gives. And the
// one judgement of line ends, form by form.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/files/byte_search.h"
#include "platform/files/delimited_fields.h"
#include "platform/files/files.h"
#include "platform/files/line_end_step.h"
#include "temp_drive.h"

namespace zentio {
namespace {

using testing::TempDrive;

// What a read gave and where it left the reader.
struct Outcome {
    bool got = false;
    std::string error;  // the message of a read that failed
    std::vector<std::string> texts;
    std::vector<bool> quoted;
    int64_t line = 0, lastLine = 0;
    bool goesOn = false, unended = false, dataEnded = false;
    std::vector<FieldLine> starts;
};

void ExpectSame(const Outcome& slow, const Outcome& fast, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(slow.got, fast.got);
    EXPECT_EQ(slow.error, fast.error);
    EXPECT_EQ(slow.texts, fast.texts);
    EXPECT_EQ(slow.quoted, fast.quoted);
    EXPECT_EQ(slow.line, fast.line);
    EXPECT_EQ(slow.lastLine, fast.lastLine);
    EXPECT_EQ(slow.goesOn, fast.goesOn);
    EXPECT_EQ(slow.unended, fast.unended);
    EXPECT_EQ(slow.dataEnded, fast.dataEnded);
    ASSERT_EQ(slow.starts.size(), fast.starts.size());
    for (size_t i = 0; i < slow.starts.size(); ++i) {
        EXPECT_EQ(slow.starts[i].field, fast.starts[i].field) << i;
        EXPECT_EQ(slow.starts[i].line, fast.starts[i].line) << i;
        EXPECT_EQ(slow.starts[i].afterLineEnd, fast.starts[i].afterLineEnd) << i;
    }
}

// The reader's state after a read, with what it gave.
Outcome StateOf(FileNumbers& files, bool got, std::span<const FieldView> fields) {
    Outcome o;
    o.got = got;
    for (const FieldView& f : fields) {
        o.texts.emplace_back(f.text);
        o.quoted.push_back(f.quoted);
    }
    const FileNumbers::Standing at = files.StandingOf(1);
    o.line = at.line;
    o.goesOn = at.lineGoesOn;
    o.starts.assign(at.lineStarts.begin(), at.lineStarts.end());
    o.lastLine = files.LastReadLine(1);
    o.unended = files.LastReadUnended(1);
    o.dataEnded = files.DataEnded(1);
    return o;
}

// Runs `read`, its failure kept as its message.
template <class Read>
Outcome Run(FileNumbers& files, Read&& read) {
    std::vector<FieldView> fields;
    bool got = false;
    std::string error;
    try {
        got = read(fields);
    } catch (const FileReadError& e) {
        error = e.what();
    }
    Outcome o = StateOf(files, got, fields);
    o.error = error;
    return o;
}

// Reads `bytes` twice side by side, one reader never cutting, in a sequence of reads chosen by `seed`:
// records of 1 to 5 fields (ReadFieldViews), runs of fields on one line as field reads take them
// (FieldsOnLine), runs of fields read at once where they begin on one line (ViewsOnLine), single fields and
// whole lines. Returns how many reads cut where the slow reader read the long way.
size_t CompareReads(const std::string& bytes, unsigned seed) {
    TempDrive drive;
    const std::string path = drive.Write("cut.csv", bytes);
    FileNumbers slowFiles, fastFiles;
    slowFiles.Open(1, path, OpenMode::Text);
    fastFiles.Open(1, path, OpenMode::Text);
    slowFiles.FieldReader(1).ReadLongWayOnly();
    DelimitedFields& slow = slowFiles.FieldReader(1);
    DelimitedFields& fast = fastFiles.FieldReader(1);
    std::mt19937 pick(seed);
    size_t cuts = 0;
    std::vector<Field> held(5);
    for (int step = 0; step < 400 && !slowFiles.Eof(1); ++step) {
        const std::string where = "seed " + std::to_string(seed) + ", read " + std::to_string(step);
        const size_t count = 1 + pick() % 5;
        switch (pick() % 5) {
            case 0: {  // a record
                std::vector<FieldView> a(count), b(count);
                const Outcome s = Run(slowFiles, [&](std::vector<FieldView>& out) {
                    const bool got = slowFiles.ReadFieldViews(1, a);
                    out = a;
                    return got;
                });
                const Outcome f = Run(fastFiles, [&](std::vector<FieldView>& out) {
                    const bool got = fastFiles.ReadFieldViews(1, b);
                    out = b;
                    return got;
                });
                ExpectSame(s, f, where + " (record)");
                break;
            }
            case 1: {  // fields on one line, as field reads take them
                std::vector<FieldView> cut;
                const Outcome f = Run(fastFiles, [&](std::vector<FieldView>& out) {
                    const std::span<const FieldView> v = fast.FieldsOnLine(count);
                    out.assign(v.begin(), v.end());
                    return !v.empty();
                });
                // Nothing read: the caller reads field by field. A read that failed (a line break inside the
                // line) fails the field reads alike.
                if (!f.got && f.error.empty()) break;
                ++cuts;
                const Outcome s = Run(slowFiles, [&](std::vector<FieldView>& out) {
                    for (size_t k = 0; k < count; ++k)
                        if (!slow.ReadField(held[k])) return false;
                    for (size_t k = 0; k < count; ++k) out.push_back({held[k].text, held[k].quoted});
                    return true;
                });
                ExpectSame(s, f, where + " (fields on one line)");
                break;
            }
            case 2: {  // fields that begin on one line, read at once
                if (count < 2) break;
                const Outcome f = Run(fastFiles, [&](std::vector<FieldView>& out) {
                    const std::span<const FieldView> v = fast.ViewsOnLine(count);
                    out.assign(v.begin(), v.end());
                    return !v.empty();
                });
                if (!f.got && f.error.empty()) break;
                ++cuts;
                std::vector<FieldView> a(count);
                const Outcome s = Run(slowFiles, [&](std::vector<FieldView>& out) {
                    const bool got = slowFiles.ReadFieldViews(1, a);
                    out = a;
                    return got;
                });
                ExpectSame(s, f, where + " (fields read at once)");
                break;
            }
            case 3: {  // one field
                Field a, b;
                const Outcome s = Run(slowFiles, [&](std::vector<FieldView>& out) {
                    const bool got = slowFiles.ReadField(1, a);
                    out.push_back({a.text, a.quoted});
                    return got;
                });
                const Outcome f = Run(fastFiles, [&](std::vector<FieldView>& out) {
                    const bool got = fastFiles.ReadField(1, b);
                    out.push_back({b.text, b.quoted});
                    return got;
                });
                ExpectSame(s, f, where + " (field)");
                break;
            }
            default: {  // a whole line
                std::string a, b;
                const Outcome s = Run(slowFiles, [&](std::vector<FieldView>& out) {
                    const bool got = slowFiles.LineInput(1, a);
                    out.push_back({a, false});
                    return got;
                });
                const Outcome f = Run(fastFiles, [&](std::vector<FieldView>& out) {
                    const bool got = fastFiles.LineInput(1, b);
                    out.push_back({b, false});
                    return got;
                });
                ExpectSame(s, f, where + " (line)");
                break;
            }
        }
        if (::testing::Test::HasFailure()) break;
    }
    return cuts;
}

TEST(CutAgreement, EveryCutGivesWhatTheLongWayGivesOnMixedLineEnds) {
    // Lines ended by LF (a part written apart at the start), then by CR LF and CR CR LF, a CR alone inside a
    // value, quoted fields with commas, doubled quotes and line ends, blanks around fields, empty lines, a
    // field that runs to the end of the data, and records that run over a line end.
    std::string bytes;
    const char* const ends[] = {"\r\n", "\r\r\n"};
    for (int i = 0; i < 3000; ++i) {
        const std::string end = i < 1000 ? "\n" : ends[i % 2];
        bytes += std::to_string(i) + ",  name " + std::to_string(i % 7) + " ,";
        bytes += (i % 11 == 0) ? "\"Smith, J\"" : (i % 13 == 0) ? "\"O\"\"Neil\"" : "8.50";
        bytes += (i % 17 == 0) ? "," + end + "4" : ",x\ry";
        bytes += (i % 19 == 0) ? ",\"two\nlines\"" : "";
        bytes += end;
        if (i % 23 == 0) bytes += end;  // an empty line
    }
    bytes += "last, field ,at the end";
    size_t cuts = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) cuts += CompareReads(bytes, seed);
    EXPECT_GT(cuts, size_t{1000});  // the cuts were taken, not only the long way
}

TEST(CutAgreement, EveryCutGivesWhatTheLongWayGivesOnRandomData) {
    // Short random texts of the characters that decide a cut, among them files without any LF (the old Mac
    // form), CRs at the very end of the data and quotes in every place.
    std::mt19937 make(88);
    const std::string alphabet = "ab ,,\"\r\r\n\n";
    for (unsigned round = 0; round < 600; ++round) {
        std::string bytes;
        const size_t length = make() % 60;
        for (size_t i = 0; i < length; ++i) bytes += alphabet[make() % alphabet.size()];
        if (round % 5 == 0)
            for (char& c : bytes)
                if (c == '\n') c = '\r';
        CompareReads(bytes, round);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "data: " << ::testing::PrintToString(bytes);
            return;
        }
    }
}

// ---- the search for separators ----

TEST(SeparatorSearch, BothVariantsFindTheSameBytes) {
    // The table look taken without SSE2 and the 16-byte look, over random data ending in the stop byte and
    // its scan room, from every start and then on from each hit.
    std::mt19937 make(7);
    const std::string alphabet = "abc ,\r\n\"x";
    for (int round = 0; round < 200; ++round) {
        const size_t length = make() % 80;
        std::string buffer;
        for (size_t i = 0; i < length; ++i) buffer += alphabet[make() % alphabet.size()];
        buffer += '\n';  // the stop byte
        buffer.append(kScanRoom, ',');
        const char* const data = buffer.data();
        for (size_t from = 0; from <= length; ++from) {
            PortableByteSearch<',', '\r', '\n'> table(data + from);
            FieldEndSearch search(data + from);
            for (const char* p = data + from;;) {
                const char* const expected = table.Next(p);
                const char* const found = search.Next(p);
                ASSERT_EQ(found - data, expected - data) << "from " << from;
                if (found >= data + length) break;
                p = found + 1;
            }
        }
    }
}

// ---- the judgement of a line end ----

// A reader that shows what the line-end step says at a place of its data.
class LineEndProbe : public DelimitedFields {
  public:
    using DelimitedFields::DelimitedFields;
    LineEnd At(size_t ahead, LineEndLook look) {
        Peek();  // the first chunk read
        return look == LineEndLook::ReadSoFar ? LineEndAt<LineEndLook::ReadSoFar>(ahead)
                                              : LineEndAt<LineEndLook::ReadsOn>(ahead);
    }
};

TEST(LineEndStep, EachFormOfLineEnd) {
    constexpr size_t kFirstChunk = (size_t{1} << 20) - 1;  // the characters the first read takes
    const std::string mb(kFirstChunk, 'y');
    const struct {
        const char* name;
        std::string bytes;
        size_t at;
        LineEndLook look;
        LineEndKind kind;
        LineEndForm form;
        size_t length;
    } cases[] = {
        {"lf", "a\nb", 1, LineEndLook::ReadSoFar, LineEndKind::Ends, LineEndForm::Lf, 1},
        {"cr_lf", "a\r\nb", 1, LineEndLook::ReadSoFar, LineEndKind::Ends, LineEndForm::CrLf, 2},
        {"cr_cr_lf", "a\r\r\nb", 1, LineEndLook::ReadSoFar, LineEndKind::Ends, LineEndForm::CrLf, 3},
        {"cr_alone_in_lf_file", "x\na\rb\n", 3, LineEndLook::ReadSoFar, LineEndKind::NoEnd, LineEndForm::None,
         1},
        {"two_crs_alone", "x\na\r\rb\n", 3, LineEndLook::ReadsOn, LineEndKind::NoEnd, LineEndForm::None, 2},
        // CRs at the very end of the data end the last line, its LF cut off.
        {"crs_ending_data", "x\na\r\r", 3, LineEndLook::ReadsOn, LineEndKind::Ends, LineEndForm::CrLf, 2},
        // Before the end of the data is seen, only a look that reads on can tell.
        {"crs_ending_data_read_so_far", "x\na\r\r", 3, LineEndLook::ReadSoFar, LineEndKind::Undecided,
         LineEndForm::None, 0},
        // A file without any LF: each CR ends a line alone; the data read so far cannot tell that.
        {"cr_without_lf", "a\rb\rc", 1, LineEndLook::ReadsOn, LineEndKind::Ends, LineEndForm::Cr, 1},
        {"cr_without_lf_read_so_far", "a\rb\rc", 1, LineEndLook::ReadSoFar, LineEndKind::Undecided,
         LineEndForm::None, 0},
        // A CR before the first LF, which lies past the first read: a character of its line.
        {"cr_before_a_far_lf", "a\r" + mb + "\n", 1, LineEndLook::ReadsOn, LineEndKind::NoEnd,
         LineEndForm::None, 1},
        // CRs that end the first read, their LF in the next.
        {"crs_split_by_a_read", "x\n" + mb.substr(4) + "\r\r\nz", kFirstChunk - 2, LineEndLook::ReadsOn,
         LineEndKind::Ends, LineEndForm::CrLf, 3},
        {"crs_split_by_a_read_so_far", "x\n" + mb.substr(4) + "\r\r\nz", kFirstChunk - 2,
         LineEndLook::ReadSoFar, LineEndKind::Undecided, LineEndForm::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrive drive;
        drive.Write("ends.txt", c.bytes);
        const int fd = ::open((drive.root() / "ends.txt").c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        LineEndProbe probe(1, fd, "C:\\ends.txt", OpenMode::Text);
        const LineEnd e = probe.At(c.at, c.look);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.form, c.form);
        EXPECT_EQ(e.length, c.length);
    }
}

}  // namespace
}  // namespace zentio
