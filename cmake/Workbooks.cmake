# The workbook libraries behind platform/sheets: orcus with ixion for .xlsx/.xlsm/.ods. Legacy .xls is read by
# the layer's own compound-file and BIFF reader.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORCUS REQUIRED IMPORTED_TARGET liborcus-0.17)
pkg_check_modules(ORCUS_MODEL REQUIRED liborcus-spreadsheet-model-0.17)
pkg_check_modules(IXION REQUIRED IMPORTED_TARGET libixion-0.17)

# The spreadsheet-model .pc names an include folder that does not exist; keep only the folders that do.
set(_model_includes "")
foreach(dir ${ORCUS_MODEL_INCLUDE_DIRS})
  if(EXISTS "${dir}")
    list(APPEND _model_includes "${dir}")
  endif()
endforeach()
add_library(zentio_workbook_libs INTERFACE)
target_include_directories(zentio_workbook_libs SYSTEM INTERFACE ${_model_includes})
target_link_directories(zentio_workbook_libs INTERFACE ${ORCUS_MODEL_LIBRARY_DIRS})
target_link_libraries(zentio_workbook_libs INTERFACE ${ORCUS_MODEL_LIBRARIES} PkgConfig::ORCUS PkgConfig::IXION)

# Tests write their workbook fixtures with libxlsxwriter (.xlsx); the program itself never writes workbooks.
pkg_check_modules(XLSXWRITER IMPORTED_TARGET xlsxwriter)
add_library(zentio_workbook_fixtures INTERFACE)
if(XLSXWRITER_FOUND)
  target_link_libraries(zentio_workbook_fixtures INTERFACE PkgConfig::XLSXWRITER)
  target_compile_definitions(zentio_workbook_fixtures INTERFACE ZENTIO_HAVE_XLSXWRITER=1)
endif()
