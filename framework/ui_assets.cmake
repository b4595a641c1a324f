# Settings-page pictures that the host reads as files relative to the module text
# ("UI\HQ_On.bmp", "UI\HQ_Off.bmp" for the toggles), made at build time into the
# plug-in folder's UI sub-folder. Included once from the framework's CMakeLists.txt.
include_guard(GLOBAL)

add_executable(lx_ui_assets_generator
  ${CMAKE_CURRENT_LIST_DIR}/src/ui/assets/WriteUiAssets.cc
  ${CMAKE_CURRENT_LIST_DIR}/src/ui/TogglePictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ui/PicturePainter.cpp)
target_include_directories(lx_ui_assets_generator PRIVATE ${CMAKE_CURRENT_LIST_DIR}/src)

set(LX_UI_ASSET_DIR ${LX_PLUGIN_DIR}/UI)
set(LX_UI_ASSETS ${LX_UI_ASSET_DIR}/HQ_On.bmp ${LX_UI_ASSET_DIR}/HQ_Off.bmp)
add_custom_command(OUTPUT ${LX_UI_ASSETS}
  COMMAND lx_ui_assets_generator ${LX_UI_ASSET_DIR}
  DEPENDS lx_ui_assets_generator
  COMMENT "Making the settings-page toggle pictures"
  VERBATIM)
add_custom_target(lx_ui_assets ALL DEPENDS ${LX_UI_ASSETS})
install(FILES ${LX_UI_ASSETS} DESTINATION ${LX_INSTALL_PLUGIN_DIR}/UI)
