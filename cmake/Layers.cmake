# The driver is a stack of layers, one folder of src/ each. A layer links only those below it.

set(CMAKE_UNITY_BUILD_MODE GROUP)

# kestrun_sources(VARIABLE FOLDER) lists the source files in FOLDER and below it. In a unity build
# the files of each folder are compiled as one, so their private names must differ.
function(kestrun_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH group)
    cmake_path(RELATIVE_PATH group BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
    string(MAKE_C_IDENTIFIER "${group}" group)
    set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${group}")
  endforeach()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# kestrun_layer(NAME FOLDER [LIBRARY...]) builds the layer in src/FOLDER on the given libraries.
function(kestrun_layer name folder)
  kestrun_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARGN})
  # A processor fault inside a guard is thrown from the faulting instruction, even when that comes
  # from one of the standard library's many noexcept accessors.
  target_compile_options(${name} PUBLIC
    "$<$<CXX_COMPILER_ID:GNU>:-fnon-call-exceptions;-fno-enforce-eh-specs>")
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(KESTRUN_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# kestrun_layer_tests(LAYER FOLDER [LIBRARY...]) builds tests/FOLDER into LAYER_tests. The fixtures in
# tests/FOLDER/support become LAYER_support, which the tests of later layers build on.
function(kestrun_layer_tests layer folder)
  kestrun_sources(tests ${folder})
  kestrun_sources(fixtures ${folder}/support)
  if(fixtures)
    list(REMOVE_ITEM tests ${fixtures})
    add_library(${layer}_support STATIC ${fixtures})
    set(scope PUBLIC)
  else()
    add_library(${layer}_support INTERFACE)
    set(scope INTERFACE)
  endif()
  target_link_libraries(${layer}_support ${scope} ${layer} test_settings ${ARGN})
  add_executable(${layer}_tests ${tests})
  target_link_libraries(${layer}_tests PRIVATE ${layer}_support GTest::gmock_main)
  add_dependencies(${layer}_tests models)
  gtest_discover_tests(${layer}_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endfunction()
