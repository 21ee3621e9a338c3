#pragma once
// A line feed typed inside a line of text whose lines end in CR LF.
//
// An LF with no CR right before it (a "lone" LF) is a line end in a file written with LF, and in a part of
// a file written with LF (a heading written apart, two exports joined). Among lines that end in CR LF it is
// what Enter typed into a value of the time system leaves there: a line break inside a line. Which one it
// is is told by the CR LF line ends around it, which cut the data into stretches (a CR LF inside a quoted
// value that the reader keeps over lines ends no stretch; CR CR LF is one line end):
//   - every lone LF before the first CR LF line end ends a line (a part written with LF first);
//   - within a stretch, a lone LF with a character other than LF somewhere before it and another somewhere
//     after it in the same stretch is a break inside a line; every other lone LF there ends a line (LFs at
//     the start or at the end of a stretch make empty lines);
//   - after the last CR LF line end, where the data ends in an LF, every lone LF ends a line (a part written
//     with LF at the end); where it ends without one, the rule above holds there too.
// A break cannot be told from a value that holds a line break, nor from lines written apart with two kinds
// of line end: the readers stop at it, except where their own rules say what a line break inside a value is
// (inside a quoted value kept over lines; the one value some systems take line feeds out of).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/file_errors.h"

namespace zentio {

// What stands around a lone LF, as far as the rule above asks.
struct LoneLineFeed {
    bool crLfBefore = false;  // a CR LF line end stands somewhere before it
    bool charBefore = false;  // a character other than LF stands before it in its stretch
    bool charAfter = false;   // a character other than LF stands after it in its stretch
    bool crLfAfter = false;   // a CR LF line end stands somewhere after it
    bool dataEndsInLineFeed = false;
};

// True where the lone LF is a line break inside a line, false where it ends a line.
constexpr bool LoneLineFeedBreaks(const LoneLineFeed& f) {
    if (!f.crLfBefore || !f.charBefore || !f.charAfter) return false;
    return f.crLfAfter || !f.dataEndsInLineFeed;
}

// The rule over data held whole (the program's own stored files, read whole): whether the LF at `at`, with
// no CR right before it, breaks its line. Every CR LF of the data counts as a line end.
bool LineFeedBreaksLine(std::string_view data, size_t at);

// The failure of a read that meets a line break inside line `line` of file `fileNumber` (`path`; 0 and ""
// for a stored file read whole), after `column` characters of that line (`before`).
FileReadError LineBreakInLine(int fileNumber, std::string path, int64_t line, int64_t column,
                              std::string before);

}  // namespace zentio
