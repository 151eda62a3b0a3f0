# Language level, warnings, sanitizers and the tools that make a build fast.

option(TARVONE_WERROR "Treat warnings as errors" OFF)
set(TARVONE_SANITIZERS "" CACHE STRING "Value of -fsanitize=, empty for none")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave out the members whose default is right.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(TARVONE_WERROR)
  add_compile_options(-Werror)
endif()

if(TARVONE_SANITIZERS)
  add_compile_options(-fsanitize=${TARVONE_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TARVONE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Without this sloppiness ccache passes over every file that has a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
