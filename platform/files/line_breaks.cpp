#include "platform/files/line_breaks.h"

namespace zentio {

bool LineFeedBreaksLine(std::string_view data, size_t at) {
    LoneLineFeed f;
    f.crLfBefore = data.substr(0, at).find("\r\n") != std::string_view::npos;
    // Before it: LFs aside, the first character met. A CR there stands before an LF that is a CR LF line
    // end (the LF at `at` has no CR before it), the start of the stretch.
    size_t k = at;
    while (k > 0 && data[k - 1] == '\n') --k;
    f.charBefore = k > 0 && data[k - 1] != '\r';
    // After it: LFs aside, a character other than the CRs of a CR LF line end, or CRs that end the data
    // (they end its last line).
    k = at + 1;
    while (k < data.size() && data[k] == '\n') ++k;
    size_t crs = k;
    while (crs < data.size() && data[crs] == '\r') ++crs;
    f.charAfter = k < data.size() && crs < data.size() && !(crs > k && data[crs] == '\n');
    f.crLfAfter = data.find("\r\n", at) != std::string_view::npos;
    f.dataEndsInLineFeed = !data.empty() && data.back() == '\n';
    return LoneLineFeedBreaks(f);
}

FileReadError LineBreakInLine(int fileNumber, std::string path, int64_t line, int64_t column,
                              std::string before) {
    FileReadError e(
        FileReadError::Kind::LineBreak, fileNumber, std::move(path), line,
        "line " + std::to_string(line) + " holds a line break after character " + std::to_string(column));
    e.AtColumn(column);
    return e.Beyond(std::move(before));
}

}  // namespace zentio
