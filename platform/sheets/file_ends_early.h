#pragma once
// Inside the workbook layer: damage that shows the file ends before the data it lists (a sector, a record or
// a stream past the end of the file, a zip package without the list of its parts at its end). An export or a
// copy that was interrupted leaves a workbook so; ReadOrFail tells it apart from other damage
// (WorkbookError::Kind::CutShort).
#include <stdexcept>
#include <string>

namespace zentio {

class FileEndsEarly : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void EndsEarly(const std::string& what) {
    throw FileEndsEarly(what);
}

}  // namespace zentio
