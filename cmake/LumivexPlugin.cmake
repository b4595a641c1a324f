# lumivex_add_plugin(<deliverable> SOURCES ... [LIBS ...]), from find_package(Lumivex):
# builds one effect plug-in against the installation as lx_add_plugin does in the source
# tree: a module named after its deliverable, in the build's plugins/ folder, made a plug-in
# by lumivex_plugin_rules, and finding the installation's shared libraries wherever it is
# put. `cmake --install` puts it in lib/lumivex/plugins/ under the install prefix: an install
# into the installation's own prefix puts it beside the plug-ins lxhost finds by itself;
# elsewhere, name the folder in LX_PLUGIN_PATH.
include_guard(GLOBAL)

# lumivex_plugin_rules(<target> <exports map>): what makes a module library a plug-in, the
# same in the source tree and against an installation: no prefix before its deliverable
# name, only moduleInit and moduleCleanUp exported (the version script), and no symbol left
# unresolved when it links.
function(lumivex_plugin_rules NAME EXPORTS_MAP)
  set_target_properties(${NAME} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${NAME} PRIVATE "-Wl,--version-script=${EXPORTS_MAP}" -Wl,--no-undefined)
endfunction()

function(lumivex_add_plugin NAME)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${NAME} MODULE ${ARG_SOURCES})
  lumivex_plugin_rules(${NAME} ${LUMIVEX_EXPORTS_MAP})
  set_target_properties(${NAME} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/plugins
    # One folder up first, as the installation's own plug-ins: installed among them, the
    # plug-in moves with the installation.
    INSTALL_RPATH "$ORIGIN/..;${LUMIVEX_LIBRARY_DIR}")
  install(TARGETS ${NAME} LIBRARY DESTINATION ${LUMIVEX_INSTALL_PLUGIN_DIR})
  target_link_libraries(${NAME} PRIVATE Lumivex::lxframework ${ARG_LIBS})
endfunction()
