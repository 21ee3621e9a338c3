# Precompiled headers for the targets whose many sources parse the same heavy headers again and again: the
# importers (the engine's run headers), the engine tests (GoogleTest besides), the window and its tests (Qt
# Widgets and QtTest). Parsing those headers is most of the compile time of such a file.
#
# A compiler cache stores no compile that uses a precompiled header unless it is told to ignore the header's
# macros and time stamps, so a build with a compiler launcher (ccache) leaves them out and lets the cache do
# the work. Turn them off with -DZENTIO_PCH=OFF to check that every file includes what it uses.
option(ZENTIO_PCH "Precompile the common headers of the importers, the tests and the window" ON)
if(NOT ZENTIO_PCH OR CMAKE_CXX_COMPILER_LAUNCHER)
  return()
endif()

set(_engine_std <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <string>
                <string_view> <utility> <vector>)

target_precompile_headers(zentio_importers PRIVATE ${_engine_std}
  "${PROJECT_SOURCE_DIR}/runtime/legacy.h"
  "${PROJECT_SOURCE_DIR}/conversion/reader_loops.h"
  "${PROJECT_SOURCE_DIR}/conversion/writers.h"
  "${PROJECT_SOURCE_DIR}/importers/common/frame.h")

# The engine tests above the platform layer share one set of flags, and so one precompiled header.
set(_engine_tests tests_main_window tests_conversion tests_systems tests_dialogs tests_importers)
set(_first "")
foreach(t ${_engine_tests})
  if(NOT TARGET ${t})
    continue()
  endif()
  if(NOT _first)
    set(_first ${t})
    target_precompile_headers(${t} PRIVATE <gtest/gtest.h> ${_engine_std} <cstdlib> <filesystem> <fstream> <set>
      <sstream>
      "${PROJECT_SOURCE_DIR}/main_window/main_window.h"
      "${PROJECT_SOURCE_DIR}/conversion/run_context.h"
      "${PROJECT_SOURCE_DIR}/conversion/writers.h")
  else()
    target_precompile_headers(${t} REUSE_FROM ${_first})
  endif()
endforeach()

# The window: its library and its tests.
set(_qt <QApplication> <QLabel> <QLineEdit> <QListWidget> <QPushButton> <QWidget> ${_engine_std})
target_precompile_headers(zentio_gui PRIVATE ${_qt} "${PROJECT_SOURCE_DIR}/main_window/main_window.h")
get_property(_gui_tests DIRECTORY ${PROJECT_SOURCE_DIR}/tests PROPERTY BUILDSYSTEM_TARGETS)
set(_first "")
foreach(t ${_gui_tests})
  if(NOT t MATCHES "^gui_")
    continue()
  endif()
  if(NOT _first)
    set(_first ${t})
    target_precompile_headers(${t} PRIVATE ${_qt} <QtTest> <QTemporaryDir>
      "${PROJECT_SOURCE_DIR}/main_window/main_window.h")
  else()
    target_precompile_headers(${t} REUSE_FROM ${_first})
  endif()
endforeach()
