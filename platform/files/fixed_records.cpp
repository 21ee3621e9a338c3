#include "platform/files/fixed_records.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/files/file_numbers.h"
#include "platform/files/line_end_step.h"

namespace zentio {

// Each record is read by its own line end: the layout's fields are the characters of one line, and its
// line end (CR LF, LF alone, CR CR LF, or CR alone in a file without LF) stands after them, or before
// them where the layout opens each record with the line end of the line before. The record is handed on
// with CR LF in the line end's place, so layouts keep their widths. Blanks between the fields and the
// line end pad the line past its layout and are dropped. A line that ends before its layout's length
// (its trailing blanks trimmed, as editors and many exporters save it) holds blanks in the positions it
// does not reach. A line longer by more than blanks is no record of the layout: read on by the record
// length, it would shift every record after it.
//
// Only the end of the data cuts a record short: a last line without its line end that ends before
// position `reads` (the last position its layout reads) is no record.
//
// Where the layout opens each record with the line end before it, every record's leading part is a line
// end (blanks before it allowed) or two characters of any kind, as a file written without any line end
// holds them; the fields follow up to the layout's length or up to the next line end, which opens the
// next record. Blanks and line ends after the last record are no record.
RecordRead FixedRecords::GetRecord(std::string& out, size_t reads, WholeRecordShown whole) {
    if (!BeginRecordRead()) return RecordRead::End;
    out.clear();
    const size_t fields = recordLength_ - 2;
    size_t lead = 0;          // the leading part, where the layout opens with it
    bool leadOnLine = false;  // two characters of the record's own line, not a line end
    if (LineEndFirst()) {
        lead = 2;
        if (const size_t opening = EmptyLineAhead(&endBefore_)) {
            // A file that opens with a line end holds the first record's data on its second line.
            NoteRecordOpensLine();
            Pass(opening);
            out = "\r\n";
            column_ = 1;
        } else {
            leadOnLine = true;
            // A record written right after the one before, without a line end, stands on the same line.
            NoteRecordSharesLine();
            column_ = nextColumn_;
            endBefore_ = LineEndForm::None;
            for (; out.size() < 2; Pass(1)) {
                if (Held() == 0 && !Fill()) {
                    Fail();
                    return RecordRead::Incomplete;
                }
                if (IsLineEnd(At(0)) && LineEndAt<LineEndLook::ReadsOn>(0).kind == LineEndKind::Ends)
                    throw Misfit(out.size());
                out += At(0);
            }
            // A file holding only the first record's leading part, whatever its two characters, is an
            // export without records.
            if (RecordNumber() == 1 && NoRecordRemains()) {
                Fail();
                return RecordRead::End;
            }
        }
    }
    while (Held() < fields && Fill()) {
    }
    // The record's characters up to its line end (LineEndAt), or up to the layout's length; CRs alone are
    // characters of the record.
    assert(StopByteStands());
    const size_t avail = std::min(Held(), fields);
    size_t before = 0;
    LineEnd ending{LineEndKind::NoEnd, LineEndForm::None, 0};
    while (before < avail) {
        const char* const s = Unread() + before;
        before = std::min(before + static_cast<size_t>(LineEndSearch(s).Next(s) - s), avail);
        if (before == avail) break;
        const LineEnd e = LineEndAt<LineEndLook::ReadsOn>(before);
        if (e.kind == LineEndKind::Ends) {
            ending = e;
            break;
        }
        before = std::min(before + e.length, avail);
    }
    out.append(Unread(), before);
    Pass(before);
    if (LineEndFirst()) {
        leadOnLine_ = leadOnLine;
        nextColumn_ = column_ + static_cast<int64_t>((leadOnLine ? lead : 0) + before);
    }
    const bool ended = ending.kind == LineEndKind::Ends;
    // The line end found is an LF without a CR before it.
    const bool loneLineFeed = ending.form == LineEndForm::Lf;
    if (ending.form == LineEndForm::CrLf) crLineFeeds_ = CrLineFeeds::Some;
    const size_t held = out.size() - lead;
    bool unended = false;  // the last line ends before the layout's length without its line end
    bool stray = false;    // the line ends early at a line break inside a value
    if (held == fields && !ended) {
        if (!LineEndFirst()) {
            SkipBlanks();
            const LineEnd after = LineEndAhead();
            if (after.kind != LineEndKind::Ends) {
                FileReadError e = RecordMisfit("holds more than the " + std::to_string(fields) +
                                               " characters of its layout before its line end, and not only "
                                               "blanks after them");
                e.Counts(-1, static_cast<int64_t>(lead + fields));
                throw e.Beyond(PeekRestOfLine(FileNumbers::kRestShown));
            }
            endBefore_ = after.form;
            if (endBefore_ == LineEndForm::CrLf) crLineFeeds_ = CrLineFeeds::Some;
            Pass(after.length);
        }
        afterStrayLineFeed_ = false;
    } else {
        if (leadOnLine && held == 0 && ended) throw Misfit(lead);
        // A last line that ends before the layout's length without its line end: a record unless it ends
        // before the last position its layout reads; the reader may ask (LastReadUnended) where its own
        // rules tell a whole record from a cut one.
        unended = !ended && Held() == 0 && !Fill();
        if (unended && out.size() < reads) {
            // The characters of the cut record as a whole record is handed on, its leading part included:
            // counted in the layout's positions, as the stop tells how many it holds.
            Fail();
            return RecordRead::Incomplete;
        }
        // An LF alone that ends the line inside the record (LineBreakInsideValue) is no record's end:
        // read on, the two parts of the record would be taken for two records. Where the line ends
        // before the last position the layout reads, the run stops naming the record; so it does where
        // the line after such an LF, the rest of the record it split, ends before that position.
        // Among records that end in CR LF, an LF alone is a line break inside a value only where it
        // leaves its line short of a field the layout reads: a line that holds every field ends its
        // record.
        stray = loneLineFeed && !ShowsWholeRecord(out, lead, whole) && LineBreakInsideValue(held);
        if ((stray || afterStrayLineFeed_) && out.size() < reads) {
            const std::string position = std::to_string(std::min(reads, lead + fields));
            FileReadError e = RecordMisfit(
                (stray ? "is broken off after position " + std::to_string(out.size()) +
                             " by a line break inside a value"
                       : "holds the rest of the record before it, broken off by a line break inside a "
                         "value, and ends after position " +
                             std::to_string(out.size())) +
                ", before position " + position + ", which is read");
            e.Counts(static_cast<int64_t>(out.size()), static_cast<int64_t>(std::min(reads, lead + fields)));
            throw e.LineBreak();
        }
        afterStrayLineFeed_ = stray;
        if (!LineEndFirst()) {
            endBefore_ = ending.form;
            Pass(ending.length);
        }
        out.append(fields - held, ' ');
    }
    if (!LineEndFirst()) out += "\r\n";
    EndRecord(unended, stray);
    return RecordRead::Complete;
}

FixedRecords::LineAhead FixedRecords::NextLine(size_t most) {
    while (Held() < most + 2 && More()) {
    }
    LineAhead line;
    if (Held() <= 1) return line;
    line.exists = true;
    // The line's characters from the one after the unread character, up to its line end (LineEndAt) where
    // that lies wholly inside the look; CRs alone are characters of the line.
    const size_t look = std::min(Held() - 1, most);
    size_t n = 0;
    while (n < look) {
        const char* const s = Unread() + 1 + n;
        n = std::min(n + static_cast<size_t>(LineEndSearch(s).Next(s) - s), look);
        if (n == look) break;
        const LineEnd e = LineEndAt<LineEndLook::ReadsOn>(1 + n);
        if (e.kind == LineEndKind::Ends && n + e.length <= look) {
            line.end = e.form;
            break;
        }
        if (e.kind == LineEndKind::Ends) {
            n = look;  // a line end that the look cuts: the line runs past the look
            break;
        }
        n = std::min(n + e.length, look);
    }
    line.raw = n;
    const char* const s = Unread() + 1;
    while (n > 0 && s[n - 1] == ' ') --n;
    line.length = n;
    return line;
}

// Whether the LF alone at the unread character, which ends a record's line after `held` characters of its
// layout, is a line break inside a value rather than the line end of a record written in LF. The records'
// own line end is that of the records around the line, not of the file as a whole: a file of two exports
// joined, or with a heading written apart, ends some records in CR LF and others in LF alone, and among
// records that end in LF such an LF ends a record, trimmed or whole. A line break inside a value leaves
// the rest of its record on the line after it, so the two lines fit the layout's length together; and
//  - where the record was written at the layout's length, the two hold that length between them exactly
//    (the LF put in, or in the place of one character): a record split in two, whatever the lines around;
//  - where it was trimmed, the length cannot tell: the records around it do. The line before the LF and
//    the rest's own line end both end in CR LF (the first record has no line before it, the last rest may
//    have no line end: the other tells), never in LF alone.
// A line the LF ends with nothing after it ends the data's last record. The look goes no further than
// the next line; a file that holds no CR LF at all has no such LF, and is read without it.
bool FixedRecords::LineBreakInsideValue(size_t held) {
    if (!RecordsEndInCrLf()) return false;
    const size_t fields = recordLength_ - 2;
    const LineAhead rest = NextLine(fields - held + kCutLookAhead);
    if (!rest.exists || held + rest.length > fields) return false;
    if (held + rest.raw + 1 >= fields && held + rest.raw <= fields) return true;
    if (endBefore_ == LineEndForm::Lf || rest.end == LineEndForm::Lf) return false;
    return endBefore_ == LineEndForm::CrLf || rest.end == LineEndForm::CrLf;
}

// Whether the characters of a record's line (after its leading part of `lead` characters) show a whole
// record of the layout by themselves: they reach the first position of the field read that begins last,
// blanks that pad the line aside, or hold every value of a record of values separated by blanks.
bool FixedRecords::ShowsWholeRecord(std::string_view line, size_t lead, WholeRecordShown whole) {
    if (whole.values > 0) {
        int values = 0;
        for (size_t i = lead; i < line.size() && values < whole.values;) {
            i = line.find_first_not_of(' ', i);
            if (i == std::string_view::npos) break;
            ++values;
            i = line.find(' ', i);
            if (i == std::string_view::npos) break;
        }
        return values == whole.values;
    }
    const size_t reached = line.find_last_not_of(' ') + 1;  // 0 for a line of blanks
    return whole.from > 0 && reached >= whole.from;
}

// Whether the file holds a CR LF anywhere (CRs right before an LF): a file without any ends every line in
// LF alone (or CR alone), and there every LF ends a record, so LineBreakInsideValue needs no look. Asked
// only for a line that ends at an LF alone before the layout's length: the records read so far answer,
// then the data ahead (the buffer, then the rest of the file, read once).
bool FixedRecords::RecordsEndInCrLf() {
    if (crLineFeeds_ == CrLineFeeds::Unknown)
        crLineFeeds_ = DataHoldsCrLf() ? CrLineFeeds::Some : CrLineFeeds::None;
    return crLineFeeds_ == CrLineFeeds::Some;
}

// The length of the line end at the unread character with the blanks before it (an empty line, or one of
// blanks shorter than a record); 0 where another character stands first. Looks ahead only.
size_t FixedRecords::EmptyLineAhead(LineEndForm* form) {
    size_t blanks = 0;
    while (blanks < recordLength_ && Reaches(blanks) && At(blanks) == ' ') ++blanks;
    if (blanks == recordLength_ || blanks == Held() || !IsLineEnd(At(blanks))) return 0;
    const LineEnd e = LineEndAt<LineEndLook::ReadsOn>(blanks);
    if (e.kind != LineEndKind::Ends) return 0;
    if (form) *form = e.form;
    return blanks + e.length;
}

// The failure of a record whose line ends after `held` characters, where its layout holds more: a line
// end inside the two leading characters of a layout that opens with it.
FileReadError FixedRecords::Misfit(size_t held) {
    FileReadError e = RecordMisfit("holds " + std::to_string(held) +
                                   " characters before its line end, where its layout holds " +
                                   std::to_string(recordLength_));
    e.Counts(static_cast<int64_t>(held), static_cast<int64_t>(recordLength_));
    return e.LineBreak();
}

// The failure of a fixed-length record whose line does not fit its layout.
FileReadError FixedRecords::RecordMisfit(const std::string& what) {
    Fail();
    return FileReadError(FileReadError::Kind::RecordLength, Number(), path(), LastReadLine(),
                         "record " + std::to_string(RecordNumber()) + " " + what);
}

RecordStart FixedRecords::StartOfLastRead() {
    RecordStart at{LastRecordNumber(), LastReadLine(), column_, column_ + (leadOnLine_ ? 2 : 0), column_ > 1};
    // A whole record at the start of a line: where the next record follows it without a line end, as in a
    // file written without any, the line holds more records than this one.
    if (!at.sharesLine && LineEndFirst() && LastRecordNumber() < RecordNumber() && EmptyLineAhead() == 0) {
        try {
            at.sharesLine = !NoRecordRemains();
        } catch (const FileReadError&) {
            // Data that stops early (a NUL) right after the record: the next read names it.
            at.sharesLine = true;
        }
    }
    return at;
}

// The reader of records of file n. Throws FileReadError (NotOpen; WrongMode for a file of fields or lines).
// Inline: it runs for every record, compiled into GetRecord below.
inline FixedRecords& FileNumbers::Records(int n) const {
    OpenFile& f = Get(n);
    f.RequireRecords();
    return static_cast<FixedRecords&>(f);
}

RecordRead FileNumbers::GetRecord(int n, std::string& out, size_t reads, WholeRecordShown whole) {
    return Records(n).GetRecord(out, reads, whole);
}

RecordStart FileNumbers::RecordStartOf(int n) {
    return Records(n).StartOfLastRead();
}

}  // namespace zentio
