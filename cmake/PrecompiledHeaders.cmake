# A precompiled header for the importers: a hundred and more small files that each parse the same run
# headers (the frame, the reader loops, the writers and what they include), which was most of their compile
# time. The tests and the window gain too little from one to pay for building it: their time goes into the
# code of the files themselves.
#
# A compiler cache stores no compile that uses a precompiled header unless it is told to ignore the header's
# macros and time stamps, so a build with a compiler launcher (ccache) leaves it out and lets the cache do the
# work. -DZENTIO_PCH=OFF leaves it out as well (to check that every importer includes what it uses).
option(ZENTIO_PCH "Precompile the common headers of the importers" ON)
if(NOT ZENTIO_PCH OR CMAKE_CXX_COMPILER_LAUNCHER)
  return()
endif()

target_precompile_headers(zentio_importers PRIVATE
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <string> <string_view>
  <utility> <vector>
  "${PROJECT_SOURCE_DIR}/runtime/legacy.h"
  "${PROJECT_SOURCE_DIR}/conversion/reader_loops.h"
  "${PROJECT_SOURCE_DIR}/conversion/writers.h"
  "${PROJECT_SOURCE_DIR}/importers/common/frame.h")
