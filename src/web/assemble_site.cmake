# Lays out the web folder SITE_DIR: the page's files from SOURCE_DIR/web, the module MODULE_JS with its
# .wasm, the language files with their flags in lang/ and the help books in help/. Files that
# are no longer in the sources go too, so the folder holds exactly what we ship.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR}/lang ${SITE_DIR}/help)
# The page's files by name: web/ also holds what only the tests read (its package.json, which
# makes Node.js read the modules as modules), and nothing unlisted is served.
set(page_files index.html page.css page.js core.js coefficients.js words.js explain.js lines.js
               language-files.js worksheet.js)
foreach(page_file IN LISTS page_files)
  file(COPY ${SOURCE_DIR}/web/${page_file} DESTINATION ${SITE_DIR})
endforeach()
get_filename_component(module_dir ${MODULE_JS} DIRECTORY)
get_filename_component(module_name ${MODULE_JS} NAME_WE)
file(COPY ${MODULE_JS} ${module_dir}/${module_name}.wasm DESTINATION ${SITE_DIR})
file(GLOB languages ${SOURCE_DIR}/lang/*.lng ${SOURCE_DIR}/lang/*.bmp)
file(COPY ${languages} DESTINATION ${SITE_DIR}/lang)
file(GLOB books ${SOURCE_DIR}/resources/help/*.hlp)
file(COPY ${books} DESTINATION ${SITE_DIR}/help)
