# cmake/: the build's own functions (one program of the suite, its version
# resource, the Windows zip) and the mingw-w64 toolchain.
#
# herd_program(NAME SOURCES source... [LIBS lib...])
#
# One program of the suite, from its folder: the library NAME_lib holds the
# whole run (NAME::run(Console&)) and links common plus LIBS; the executable
# NAME is the folder's two-line main.cpp; both are installed with the other
# programs. On Windows the .exe carries a version resource: the product, the
# program's Spanish description ("description" in its program.json, the one
# descriptor of each program) and the version.

# The product every program belongs to.
set(HERD_PRODUCT_NAME "Libro genealógico")

# Where the programs are installed: bin/ on Linux; on Windows the programs
# folder of the zip (cmake/windows_zip.cmake).
if(WIN32)
  enable_language(RC)
  set(HERD_PROGRAM_DESTINATION LibroGenealogico/programas)
else()
  set(HERD_PROGRAM_DESTINATION bin)
endif()

# herd_program_fact(NAME FACT OUT [OPTIONAL]): one fact of NAME/program.json (a
# text, or a list for an array of texts), the one place CMake reads a
# program.json. A missing fact stops the configuration; with OPTIONAL it
# gives an empty OUT and OUT_FOUND false instead.
function(herd_program_fact name fact out)
  cmake_parse_arguments(ARG "OPTIONAL" "" "" ${ARGN})
  set(descriptor ${PROJECT_SOURCE_DIR}/${name}/program.json)
  if(NOT EXISTS ${descriptor})
    message(FATAL_ERROR "${name} is in programs.txt but ${name}/program.json is missing")
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${descriptor})
  file(READ ${descriptor} facts)
  string(JSON kind ERROR_VARIABLE missing TYPE "${facts}" ${fact})
  if(missing)
    if(ARG_OPTIONAL)
      set(${out} "" PARENT_SCOPE)
      set(${out}_FOUND FALSE PARENT_SCOPE)
      return()
    endif()
    message(FATAL_ERROR "${name}/program.json: no \"${fact}\"")
  endif()
  set(${out}_FOUND TRUE PARENT_SCOPE)
  if(kind STREQUAL "ARRAY")
    set(values)
    string(JSON count LENGTH "${facts}" ${fact})
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        string(JSON value GET "${facts}" ${fact} ${i})
        list(APPEND values "${value}")
      endforeach()
    endif()
    set(${out} "${values}" PARENT_SCOPE)
  else()
    string(JSON value GET "${facts}" ${fact})
    set(${out} "${value}" PARENT_SCOPE)
  endif()
endfunction()

function(herd_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  herd_program_fact(${name} description description)
  add_library(${name}_lib STATIC ${ARG_SOURCES})
  target_link_libraries(${name}_lib PUBLIC common ${ARG_LIBS})
  herd_floor(${name}_lib)
  set(resources)
  if(WIN32)
    set(HERD_RC_NAME ${name})
    set(HERD_RC_DESCRIPTION "${description}")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/version_resource.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.rc @ONLY)
    set(resources ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.rc)
  endif()
  add_executable(${name} main.cpp ${resources})
  target_link_libraries(${name} PRIVATE ${name}_lib)
  install(TARGETS ${name} RUNTIME DESTINATION ${HERD_PROGRAM_DESTINATION})
endfunction()

# HERD_PROGRAMS: the names in programs.txt, in order, read as tools/programs.py
# reads them (every line that is neither blank nor a comment, without its
# surrounding blanks); a line that is not a folder's name stops the configure.
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/programs.txt)
file(STRINGS ${PROJECT_SOURCE_DIR}/programs.txt herd_program_lines)
set(HERD_PROGRAMS)
foreach(line IN LISTS herd_program_lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "^[a-z_]+$")
    message(FATAL_ERROR "programs.txt: \"${line}\" is not a program's folder name (lower-case letters and _)")
  endif()
  list(APPEND HERD_PROGRAMS ${line})
endforeach()
