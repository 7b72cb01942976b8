# The target tinyxml: the system's library on Linux, and compiled from source for Windows.
if(NOT WIN32)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(system_tinyxml REQUIRED IMPORTED_TARGET tinyxml)
  add_library(tinyxml ALIAS PkgConfig::system_tinyxml)
  return()
endif()

set(KESTRUN_TINYXML_SOURCE "${PROJECT_SOURCE_DIR}/build/tinyxml" CACHE PATH
  "Folder with the source of TinyXML 2.6")
if(NOT EXISTS "${KESTRUN_TINYXML_SOURCE}/tinyxml.cpp")
  message(FATAL_ERROR "There is no TinyXML source in ${KESTRUN_TINYXML_SOURCE}. Run scripts/setup.")
endif()

file(GLOB sources "${KESTRUN_TINYXML_SOURCE}/tinyxml*.cpp")
add_library(tinyxml STATIC ${sources})
target_include_directories(tinyxml SYSTEM PUBLIC "${KESTRUN_TINYXML_SOURCE}")
target_compile_definitions(tinyxml PUBLIC TIXML_USE_STL)
target_compile_options(tinyxml PRIVATE -w)
