# The workbook libraries behind platform/sheets: libzip for the zip container of .xlsx/.xlsm/.ods and expat for
# their XML parts, both made for hostile input. Legacy .xls is read by the layer's own compound-file and BIFF
# reader.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(EXPAT REQUIRED IMPORTED_TARGET expat)
add_library(zentio_workbook_libs INTERFACE)
target_link_libraries(zentio_workbook_libs INTERFACE PkgConfig::LIBZIP PkgConfig::EXPAT)

# Tests write their workbook fixtures with libxlsxwriter (.xlsx); the program itself never writes workbooks.
pkg_check_modules(XLSXWRITER IMPORTED_TARGET xlsxwriter)
add_library(zentio_workbook_fixtures INTERFACE)
if(XLSXWRITER_FOUND)
  target_link_libraries(zentio_workbook_fixtures INTERFACE PkgConfig::XLSXWRITER)
  target_compile_definitions(zentio_workbook_fixtures INTERFACE ZENTIO_HAVE_XLSXWRITER=1)
endif()
