# What `cmake --install` adds beside the two programs (which their own folder installs): the
# language files we ship with their flags, where the open dialog of the language command looks
# first; the help books, which the help finds in the same data folder; the man pages; and the
# desktop entry with its icon. cmake/Package.cmake turns the same installation into a .deb.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/lang/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quadrivia/lang
        FILES_MATCHING
        PATTERN "*.lng"
        PATTERN "*.bmp"
        PATTERN "README.md"
        PATTERN "tools" EXCLUDE)

# Man pages carry the project's version and go in compressed, as man and Debian expect them;
# gzip -n leaves out the time stamp, so the same sources give the same bytes.
set(quadrivia_man_pages quadrivia-cli.1)
if(QUADRIVIA_GUI)
  list(APPEND quadrivia_man_pages quadrivia.1)
endif()
find_program(QUADRIVIA_GZIP gzip REQUIRED)
set(quadrivia_man_outputs "")
foreach(page ${quadrivia_man_pages})
  configure_file(${PROJECT_SOURCE_DIR}/resources/man/${page} ${PROJECT_BINARY_DIR}/man/${page} @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.gz
                     COMMAND ${QUADRIVIA_GZIP} -9 -n -f -k ${page}
                     DEPENDS ${PROJECT_BINARY_DIR}/man/${page}
                     WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/man
                     COMMENT "Compressing the man page ${page}")
  list(APPEND quadrivia_man_outputs ${PROJECT_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${quadrivia_man_outputs})
install(FILES ${quadrivia_man_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(QUADRIVIA_GUI)
  # Every book, the built-in ones too: one folder that a school can read, correct or add to.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/help/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/quadrivia/help
          FILES_MATCHING
          PATTERN "*.hlp")
  install(FILES ${PROJECT_SOURCE_DIR}/resources/quadrivia.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/quadrivia.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# The web page's folder, as the web build laid it out (scripts/package.sh builds it first): a
# school can put /usr/share/quadrivia/web on its own web server as it is. A native build cannot
# make it (that takes Emscripten), so it is installed only when given.
set(QUADRIVIA_WEB_SITE "" CACHE PATH "The web build's folder to install (build-web/site); empty: none")
if(QUADRIVIA_WEB_SITE)
  # Both modules of the page: the one of the first visit and the one it loads when first needed.
  foreach(module quadrivia.wasm quadrivia-more.wasm)
    if(NOT EXISTS "${QUADRIVIA_WEB_SITE}/${module}")
      message(FATAL_ERROR "QUADRIVIA_WEB_SITE=${QUADRIVIA_WEB_SITE} holds no ${module}: build it with scripts/web.sh")
    endif()
  endforeach()
  install(DIRECTORY ${QUADRIVIA_WEB_SITE}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quadrivia/web)
  # The same page as one file beside the folder (the web build writes it there): a teacher copies
  # /usr/share/quadrivia/quadrivia.html to a USB stick or mails it.
  get_filename_component(quadrivia_web_build ${QUADRIVIA_WEB_SITE} DIRECTORY)
  if(NOT EXISTS "${quadrivia_web_build}/quadrivia.html")
    message(FATAL_ERROR "${quadrivia_web_build} holds no quadrivia.html: build it with scripts/web.sh")
  endif()
  install(FILES ${quadrivia_web_build}/quadrivia.html DESTINATION ${CMAKE_INSTALL_DATADIR}/quadrivia)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
