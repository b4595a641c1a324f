# Adds every immediate sub-directory of DIR that holds a CMakeLists.txt, in name order,
# so that new areas join the build without editing a shared list (the build configures
# again when one is added).
function(lx_add_subdirectories DIR)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${DIR} ${DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${DIR}/${child} AND EXISTS ${DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${DIR}/${child})
    endif()
  endforeach()
endfunction()

# What makes a library a plug-in, shared with the installed package (lumivex_plugin_rules).
include(${CMAKE_CURRENT_LIST_DIR}/LumivexPlugin.cmake)

# lx_add_plugin(<deliverable> SOURCES ... [LIBS ...])
# Builds one effect plug-in as a shared library named after its deliverable, in the
# build's plug-in folder, exporting only moduleInit and moduleCleanUp, and installs it in
# the installed plug-in folder, where it finds the shared libraries one folder up.
function(lx_add_plugin NAME)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${NAME} MODULE ${ARG_SOURCES})
  lumivex_plugin_rules(${NAME} ${LX_SOURCE_ROOT}/cmake/plugin_exports.map)
  set_target_properties(${NAME} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${LX_PLUGIN_DIR}
    INSTALL_RPATH "$ORIGIN/..")
  install(TARGETS ${NAME} LIBRARY DESTINATION ${LX_INSTALL_PLUGIN_DIR})
  target_link_libraries(${NAME} PRIVATE lxframework ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY LX_ALL_PLUGINS ${NAME})
  # The plug-in's own headers (its keys above all) for the tests that drive it.
  add_library(${NAME}_headers INTERFACE)
  target_include_directories(${NAME}_headers INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# lx_plugins_of_build(<target>): compiles the target with LX_BUILT_PLUGINS, the deliverable
# names of every plug-in of the build separated by commas (tests/support/BuiltPlugins.h).
function(lx_plugins_of_build TARGET)
  get_property(plugins GLOBAL PROPERTY LX_ALL_PLUGINS)
  string(REPLACE ";" "," names "${plugins}")
  target_compile_definitions(${TARGET} PRIVATE LX_BUILT_PLUGINS="${names}")
  add_dependencies(${TARGET} ${plugins})
endfunction()

# In the sanitizer build every test carries the leak suppressions of .ci/lsan.supp, so they
# hold however the test is started (scripts/test.sh, ctest, or the binary itself).
if(LX_SANITIZE)
  file(READ ${CMAKE_SOURCE_DIR}/.ci/lsan.supp LX_LSAN_SUPPRESSIONS)
  string(REGEX REPLACE "#[^\n]*\n" "" LX_LSAN_SUPPRESSIONS "${LX_LSAN_SUPPRESSIONS}")
  string(REPLACE "\n" "\\n" LX_LSAN_SUPPRESSIONS "${LX_LSAN_SUPPRESSIONS}")
  set(LX_LSAN_SOURCE ${CMAKE_BINARY_DIR}/generated/LeakSuppressions.cpp)
  file(WRITE ${LX_LSAN_SOURCE}.in
    "extern \"C\" __attribute__((visibility(\"default\"))) const char* __lsan_default_suppressions()\n"
    "{\n    return \"${LX_LSAN_SUPPRESSIONS}\";\n}\n")
  configure_file(${LX_LSAN_SOURCE}.in ${LX_LSAN_SOURCE} COPYONLY)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/.ci/lsan.supp)
endif()

# lx_add_test(<name> SOURCES ... [LIBS ...]): a GoogleTest executable registered with CTest.
function(lx_add_test NAME)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${NAME} ${ARG_SOURCES})
  if(LX_SANITIZE)
    target_sources(${NAME} PRIVATE ${LX_LSAN_SOURCE})
  endif()
  target_link_libraries(${NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_compile_definitions(${NAME} PRIVATE
    LX_SOURCE_ROOT="${LX_SOURCE_ROOT}" LX_BINARY_ROOT="${CMAKE_BINARY_DIR}" LX_PLUGIN_DIR="${LX_PLUGIN_DIR}")
  # One environment entry only: gtest_discover_tests splits a list at its semicolons.
  # Sanitizer options come from scripts/test.sh, which exports them for the whole run.
  gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "FONTCONFIG_FILE=${LX_SOURCE_ROOT}/platform/fonts/fonts.conf")
endfunction()
