set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(WRIGGLET_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(WRIGGLET_FUZZ "Also build the fuzzers of tools/fuzz; needs clang" OFF)
option(WRIGGLET_STRICT "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports overlaps that cannot happen in `"text" + std::string`.
  add_compile_options(-Wno-restrict)
endif()
if(WRIGGLET_STRICT)
  add_compile_options(-Werror)
endif()

if(WRIGGLET_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang 14 cannot compile some coroutines with this one check.
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

if(WRIGGLET_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  # Following every comparison would slow a played game down more than it helps.
  add_compile_options(-fno-sanitize-coverage=trace-cmp)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
