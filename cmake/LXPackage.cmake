# The CMake package an installation carries in P/lib/cmake/Lumivex, for plug-ins built outside
# the tree: find_package(Lumivex) gives the framework and the libraries it links as imported
# targets (Lumivex::lxframework, ...) and lumivex_add_plugin, which makes a plug-in as
# lx_add_plugin does here. The libraries and headers are installed by their own folders, into
# the export set LumivexTargets.
include(CMakePackageConfigHelpers)

install(EXPORT LumivexTargets NAMESPACE Lumivex:: DESTINATION ${LX_INSTALL_PACKAGE_DIR})

# What the configuration file is made from: the 2-D layer's system libraries, looked up again
# where the package is used, and the sanitizer options the libraries were compiled with, which
# every plug-in that links them needs too.
get_property(LX2D_PKG_MODULES GLOBAL PROPERTY LX2D_PKG_MODULES)
set(LX_PACKAGE_SANITIZE_COMPILE_OPTIONS "")
set(LX_PACKAGE_SANITIZE_LINK_OPTIONS "")
if(LX_SANITIZE)
  set(LX_PACKAGE_SANITIZE_COMPILE_OPTIONS ${LX_SANITIZE_COMPILE_OPTIONS})
  set(LX_PACKAGE_SANITIZE_LINK_OPTIONS ${LX_SANITIZE_LINK_OPTIONS})
endif()
set(LX_PACKAGE_BUILD_DIR ${CMAKE_BINARY_DIR}/package)
configure_package_config_file(${LX_SOURCE_ROOT}/cmake/LumivexConfig.cmake.in
  ${LX_PACKAGE_BUILD_DIR}/LumivexConfig.cmake
  INSTALL_DESTINATION ${LX_INSTALL_PACKAGE_DIR}
  PATH_VARS LX_INSTALL_LIB_DIR)
# A plug-in runs in the lxhost of the installation it was built against.
write_basic_package_version_file(${LX_PACKAGE_BUILD_DIR}/LumivexConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES
  ${LX_PACKAGE_BUILD_DIR}/LumivexConfig.cmake
  ${LX_PACKAGE_BUILD_DIR}/LumivexConfigVersion.cmake
  ${LX_SOURCE_ROOT}/cmake/LumivexPlugin.cmake
  ${LX_SOURCE_ROOT}/cmake/plugin_exports.map
  DESTINATION ${LX_INSTALL_PACKAGE_DIR})

# cmake --install strips programs and shared libraries itself (CMAKE_INSTALL_DO_STRIP, set by
# LX_INSTALL_STRIP or --strip) but copies static libraries as they are: their debug
# information goes the same way here. Their symbols stay, or nothing could link them.
if(CMAKE_STRIP) # without a strip tool CMake strips nothing either
  foreach(archive lxframework lx2d lxclock)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${LX_INSTALL_LIB_DIR}/$<TARGET_FILE_NAME:${archive}>\"
    COMMAND_ERROR_IS_FATAL ANY)
endif()")
  endforeach()
endif()
