#pragma once
// The one judgement of line ends (the rules at the top of open_file.h), for the readers built on OpenFile
// and their tests: kept out of open_file.h so that the rest of the program does not compile it.
#include <cassert>

#include "platform/files/open_file.h"

namespace zentio {

template <LineEndLook look>
[[gnu::always_inline]] inline LineEnd OpenFile::LineEndAt(size_t ahead) {
    assert(pos_ + ahead < end_ && StopByteStands());
    if (buf_[pos_ + ahead] == '\n') {
        // An LF alone after CR LF lines: a line end, or a line break inside the line (line_breaks.h), which
        // a read that takes it keeps as a character of its line or stops at (KeepBreak).
        if (LoneLineFeedAsks(ahead)) [[unlikely]] {
            if constexpr (look == LineEndLook::ReadSoFar)
                return {LineEndKind::Undecided, LineEndForm::None, 0};
            if (!LoneLineFeedEnds(ahead)) return {LineEndKind::Break, LineEndForm::Lf, 1};
        }
        return {LineEndKind::Ends, LineEndForm::Lf, 1};
    }
    if (lineFeeds_ != LineFeeds::Some) {
        if constexpr (look == LineEndLook::ReadSoFar) {
            if (lineFeeds_ == LineFeeds::Unknown) return {LineEndKind::Undecided, LineEndForm::None, 0};
        }
        if (!HoldsLineFeed()) return {LineEndKind::Ends, LineEndForm::Cr, 1};
    }
    size_t crs = 1;
    for (;;) {
        size_t i = pos_ + ahead + crs;
        while (buf_[i] == '\r') ++i;  // the stop byte ends the run at the latest
        crs = i - pos_ - ahead;
        if (i < end_) {
            if (buf_[i] == '\n') {
                // A read that takes it notes it (an LF alone after it may break its line); a cut notes the
                // line ends it passes when it commits (a CR LF it looks at may stand inside quotes).
                if constexpr (look == LineEndLook::ReadsOn) NoteCrLf(pos_ + ahead);
                return {LineEndKind::Ends, LineEndForm::CrLf, crs + 1};
            }
            return {LineEndKind::NoEnd, LineEndForm::None, crs};
        }
        if constexpr (look == LineEndLook::ReadSoFar) {
            if (!hostEnd_) return {LineEndKind::Undecided, LineEndForm::None, 0};
            return {LineEndKind::Ends, LineEndForm::CrLf, crs};
        } else if (!More()) {
            return {LineEndKind::Ends, LineEndForm::CrLf, crs};
        }
    }
}

inline LineEnd OpenFile::LineEndAhead() {
    if (pos_ == end_ && !Fill()) return {LineEndKind::Ends, LineEndForm::None, 0};
    if (!IsLineEnd(buf_[pos_])) return {LineEndKind::NoEnd, LineEndForm::None, 0};
    const LineEnd e = LineEndAt<LineEndLook::ReadsOn>(0);
    return e.kind == LineEndKind::Ends ? e : LineEnd{LineEndKind::NoEnd, LineEndForm::None, 0};
}

}  // namespace zentio
