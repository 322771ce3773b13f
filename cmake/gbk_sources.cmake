# The sources as the compiler reads them. GCC compiles narrow literals into GBK itself
# (-fexec-charset=GB18030) and reads the sources where they stand. Clang has no GB18030 execution
# character set, so it compiles copies under the build folder whose narrow literals hold the
# GB18030 bytes of their characters as octal escapes (gbk_literals.py): the same strings.
#
# TESSELIN_SOURCE_ROOT is the folder the compiler reads src/, tests/, bench/ and fuzz/ from.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(TESSELIN_SOURCE_ROOT ${CMAKE_SOURCE_DIR})
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(TESSELIN_SOURCE_ROOT ${CMAKE_BINARY_DIR}/gbk)
  # The system's own interpreter first: a version manager's shim ahead of it in PATH costs many
  # times the copy itself, once per source.
  find_program(TESSELIN_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(NOT TESSELIN_PYTHON)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(TESSELIN_PYTHON ${Python3_EXECUTABLE} CACHE FILEPATH "python3 for the GBK copies" FORCE)
  endif()
else()
  message(FATAL_ERROR "the program's narrow strings are compiled to GBK: build with g++ or clang++")
endif()

# The copies of the given sources (absolute paths in the source tree), made at build time by one
# command: a run of the interpreter per file would cost more than all the copying.
function(tesselin_copies out_var)
  set(script ${CMAKE_SOURCE_DIR}/cmake/gbk_literals.py)
  set(relatives)
  set(copies)
  foreach(source ${ARGN})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    list(APPEND relatives ${relative})
    list(APPEND copies ${TESSELIN_SOURCE_ROOT}/${relative})
  endforeach()
  list(GET relatives 0 first)
  add_custom_command(OUTPUT ${copies}
    COMMAND ${TESSELIN_PYTHON} ${script} ${CMAKE_SOURCE_DIR} ${TESSELIN_SOURCE_ROOT} ${relatives}
    DEPENDS ${ARGN} ${script}
    COMMENT "Making the GBK copies of ${first} and the sources with it"
    VERBATIM)
  set(${out_var} ${copies} PARENT_SCOPE)
endfunction()

# out_var: the given sources as the compiler reads them, for the one target they join. A clang
# build leaves the headers out: tesselin_headers makes them.
function(tesselin_sources out_var)
  if(TESSELIN_SOURCE_ROOT STREQUAL CMAKE_SOURCE_DIR)
    set(${out_var} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(sources ${ARGN})
  list(FILTER sources EXCLUDE REGEX "\\.h$")
  tesselin_copies(copies ${sources})
  set(${out_var} ${copies} PARENT_SCOPE)
endfunction()

# A target that makes the given headers' copies, for the targets that include them to wait for:
# headers are included across targets and folders, so all of a tree's are made first.
function(tesselin_headers target)
  if(TESSELIN_SOURCE_ROOT STREQUAL CMAKE_SOURCE_DIR)
    add_custom_target(${target})
    return()
  endif()
  tesselin_copies(copies ${ARGN})
  add_custom_target(${target} DEPENDS ${copies})
endfunction()
