# Language level, warnings and sanitizers, alike for every target of the project.
set(KESTRUN_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
option(KESTRUN_FUZZ "Build the fuzzers alone, with clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")

# The driver looks for its model archives in its own folder, so everything goes to one.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Werror -fsigned-char)

if(KESTRUN_SANITIZE)
  add_compile_options(-fsanitize=${KESTRUN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(KESTRUN_SANITIZED _GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${KESTRUN_SANITIZE})
endif()

# The fuzzers' coverage is the driver's alone (cmake/Layers.cmake instruments its layers): the
# stand-in and the harness would only slow every run and count as coverage what is no driver code.
