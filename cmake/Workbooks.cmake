# The workbook libraries behind platform/sheets: libzip for the zip container of .xlsx/.xlsm/.ods, ISA-L's
# inflate for their deflated parts and expat for their XML, all made for hostile input. Legacy .xls is read by
# the layer's own compound-file and BIFF reader. ISA-L is not linked: the layer loads it when it first
# inflates a part (platform/sheets/inflater.cpp), by the run-time name of its 2.x interface, checked here.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(ISAL REQUIRED libisal>=2)
if(NOT EXISTS "${ISAL_LIBDIR}/libisal.so.2")
  message(FATAL_ERROR "ISA-L's library libisal.so.2 is not in ${ISAL_LIBDIR}: run scripts/install-deps.sh")
endif()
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
