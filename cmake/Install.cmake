# Icons made at build time from assets/icon.json, and where `cmake --install` puts the game,
# its data, desktop entry, icons and AppStream metainfo.
include(GNUInstallDirs)

add_executable(strikebar_iconmaker tools/icons/MakeIcons.cpp)
target_link_libraries(strikebar_iconmaker PRIVATE strikebar_platform)

set(ICON_SIZES 64 128 192 256 512)
set(ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(ICON_FILES ${ICON_DIR}/scalable/strikebar.svg)
foreach(size ${ICON_SIZES})
  list(APPEND ICON_FILES ${ICON_DIR}/${size}x${size}/strikebar.png)
endforeach()
add_custom_command(OUTPUT ${ICON_FILES}
  COMMAND strikebar_iconmaker ${CMAKE_SOURCE_DIR}/assets/icon.json ${ICON_DIR}
  DEPENDS strikebar_iconmaker ${CMAKE_SOURCE_DIR}/assets/icon.json
  COMMENT "Rendering the icons")
add_custom_target(strikebar_icons ALL DEPENDS ${ICON_FILES})

install(TARGETS strikebar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The binary finds these from its own location: <prefix>/bin/../share/strikebar.
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/strikebar)
install(FILES dist/strikebar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/com.strikebar.game.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${ICON_SIZES})
  install(FILES ${ICON_DIR}/${size}x${size}/strikebar.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ICON_DIR}/scalable/strikebar.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
