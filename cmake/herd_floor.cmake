# herd_floor(TARGET [FOLDER folder] [INTERNAL])
#
# The include rule of the house. Every include is written from the project
# root ("common/console.h", "kinship/animal_table.h"), but no target sees the
# whole root: each one sees only the folders of the targets it links. A target
# given its folder here gets an include root of its own in the build folder,
# floors/NAME/, that holds that one folder (a link to the source folder); the
# root is public for a library, so whatever links the library sees its folder,
# and private for an executable. A program that includes another program's
# header, or common/ a header of a floor above it, then fails to compile with
# "No such file or directory" naming the include.
#
# FOLDER is the folder from the project root (default: the folder of the
# CMakeLists.txt that calls it). INTERNAL marks a target that only the tests,
# benchmarks and tools link (test support, the herd generator): no program may
# link it, and tests/floors_check.py says so.
function(herd_floor target)
  cmake_parse_arguments(ARG "INTERNAL" "FOLDER" "" ${ARGN})
  if(NOT ARG_FOLDER)
    file(RELATIVE_PATH ARG_FOLDER ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  string(REPLACE "/" "_" root_name ${ARG_FOLDER})
  set(root ${PROJECT_BINARY_DIR}/floors/${root_name})
  set(link ${root}/${ARG_FOLDER})
  if(NOT IS_SYMLINK ${link})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${ARG_FOLDER} ${link} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
  set_target_properties(${target} PROPERTIES HERD_FOLDER ${ARG_FOLDER})
  if(ARG_INTERNAL)
    set_target_properties(${target} PROPERTIES HERD_INTERNAL TRUE)
  endif()
  set_property(GLOBAL APPEND PROPERTY HERD_FLOOR_TARGETS ${target})
endfunction()
