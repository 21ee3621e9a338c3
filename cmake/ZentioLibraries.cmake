# One static library per folder, made of every .cpp below it.
function(zentio_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// ${dir} holds no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PUBLIC ZENTIO_VERSION="${PROJECT_VERSION}"
                                            ZENTIO_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
                                            ZENTIO_VERSION_MINOR=${PROJECT_VERSION_MINOR}
                                            ZENTIO_VERSION_PATCH=${PROJECT_VERSION_PATCH})
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()
