# What `cmake --install` adds beside the two programs (which their own folder installs): the
# language files we ship with their flags, where the open dialog of the language command looks
# first, and the desktop entry with its icon.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/lang/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quadrivia/lang
        FILES_MATCHING
        PATTERN "*.lng"
        PATTERN "*.bmp"
        PATTERN "README.md"
        PATTERN "tools" EXCLUDE)

if(QUADRIVIA_GUI)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/quadrivia.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/quadrivia.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
