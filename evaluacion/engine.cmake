# The genetic evaluation's numerical engine (evaluation_model.h), a library of
# its own so that its tests and benchmarks build without the program around it.
# Eigen is header-only: Debian's libeigen3-dev serves the native and the
# Windows cross-build alike (the cross toolchain looks only in its own root,
# so the folder is searched outside it).
find_path(HERD_EIGEN_INCLUDE_DIR Eigen/SparseCholesky PATHS /usr/include/eigen3 PATH_SUFFIXES eigen3
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT HERD_EIGEN_INCLUDE_DIR)
  message(FATAL_ERROR "Eigen is missing: install the Debian package libeigen3-dev (tools/install-deps.sh)")
endif()
set(engine ${CMAKE_CURRENT_LIST_DIR})
add_library(evaluation_engine STATIC
  ${engine}/evaluation_model.cpp
  ${engine}/fixed_effects.cpp
  ${engine}/mixed_model.cpp
  ${engine}/restricted_likelihood.cpp
  ${engine}/dense_block.cpp
  ${engine}/selected_inverse.cpp
  ${engine}/variance_estimation.cpp
)
target_include_directories(evaluation_engine SYSTEM PUBLIC ${HERD_EIGEN_INCLUDE_DIR})
target_link_libraries(evaluation_engine PUBLIC kinship)
herd_floor(evaluation_engine FOLDER evaluacion)
