# The zip the association's staff receive (configure with -DHERD_WINDOWS_ZIP=ON
# in the Windows cross-build; tools/build-zip.sh does it all):
#
#   libro-genealogico-VERSION-win64.zip
#     LibroGenealogico/LEEME.txt          Windows-1252, CR LF: version, contents, first steps
#     LibroGenealogico/programas/*.exe    every program, static and stripped
#     LibroGenealogico/guias/*.html       the guides of docs/, made here from Markdown
#     LibroGenealogico/ejemplos/          the sample herd (and con-errores/)
#
# Unzipped in C:\ it gives C:\LibroGenealogico, the folder the guides name.
# Everything is made offline: the pages by Debian's cmark-gfm, the zip by
# CPack's own ZIP writer.
set(HERD_ZIP_ROOT LibroGenealogico)

# Debian's cmark-gfm turns the guides (GitHub's Markdown) into pages.
find_program(HERD_CMARK cmark-gfm)
if(NOT HERD_CMARK)
  message(FATAL_ERROR "The zip's guides need Debian's cmark-gfm (apt-get install cmark-gfm)")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# herd_zip_line(LIST NAME TEXT): appends to LIST one line of LEEME.txt's
# contents: NAME in a column of its own, then TEXT.
function(herd_zip_line list name text)
  string(LENGTH "${name}" length)
  math(EXPR pad "27 - ${length}")
  string(REPEAT " " ${pad} blanks)
  set(lines "${${list}}")
  if(lines)
    string(APPEND lines "\n")
  endif()
  string(APPEND lines "                   ${name}${blanks}${text}")
  set(${list} "${lines}" PARENT_SCOPE)
endfunction()

# The guides as pages; LEEME.txt names each one with its title.
file(GLOB guides CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
list(SORT guides)
list(REMOVE_ITEM guides ${PROJECT_SOURCE_DIR}/docs/guia.md)
list(PREPEND guides ${PROJECT_SOURCE_DIR}/docs/guia.md)  # the staff's guide first
set(pages)
set(HERD_ZIP_GUIDE_LINES "")
foreach(guide IN LISTS guides)
  get_filename_component(stem ${guide} NAME_WE)
  file(STRINGS ${guide} title LIMIT_COUNT 1 REGEX "^# " ENCODING UTF-8)
  string(REGEX REPLACE "^# +" "" title "${title}")
  string(REPLACE "`" "" title "${title}")
  herd_zip_line(HERD_ZIP_GUIDE_LINES ${stem}.html "${title}")
  set(page ${PROJECT_BINARY_DIR}/guias/${stem}.html)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/guias
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/packaging/markdown_to_html.py --cmark ${HERD_CMARK}
            ${guide} ${page}
    DEPENDS ${guide} ${PROJECT_SOURCE_DIR}/packaging/markdown_to_html.py
    COMMENT "Guide ${stem}.html")
  list(APPEND pages ${page})
endforeach()

# LEEME.txt: libro first, then the other programs in the order of programs.txt.
set(HERD_ZIP_PROGRAM_LINES "")
set(listed libro ${HERD_PROGRAMS})
list(REMOVE_DUPLICATES listed)
foreach(program IN LISTS listed)
  herd_program_fact(${program} description description)
  herd_zip_line(HERD_ZIP_PROGRAM_LINES ${program}.exe "${description}")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/LEEME.txt.in ${PROJECT_BINARY_DIR}/LEEME-utf8.txt @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/LEEME.txt
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/packaging/text_for_windows.py
          ${PROJECT_BINARY_DIR}/LEEME-utf8.txt ${PROJECT_BINARY_DIR}/LEEME.txt
  DEPENDS ${PROJECT_BINARY_DIR}/LEEME-utf8.txt ${PROJECT_SOURCE_DIR}/packaging/text_for_windows.py
  COMMENT "LEEME.txt in Windows-1252")
add_custom_target(zip_texts ALL DEPENDS ${pages} ${PROJECT_BINARY_DIR}/LEEME.txt)

install(FILES ${PROJECT_BINARY_DIR}/LEEME.txt DESTINATION ${HERD_ZIP_ROOT})
install(FILES ${pages} DESTINATION ${HERD_ZIP_ROOT}/guias)
install(FILES ${PROJECT_SOURCE_DIR}/examples/genea.txt ${PROJECT_SOURCE_DIR}/examples/partos.txt
        DESTINATION ${HERD_ZIP_ROOT}/ejemplos)
install(FILES ${PROJECT_SOURCE_DIR}/examples/con-errores/genea.txt ${PROJECT_SOURCE_DIR}/examples/con-errores/partos.txt
              ${PROJECT_SOURCE_DIR}/examples/con-errores/infogen.res
        DESTINATION ${HERD_ZIP_ROOT}/ejemplos/con-errores)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME libro-genealogico)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME libro-genealogico-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
include(CPack)
