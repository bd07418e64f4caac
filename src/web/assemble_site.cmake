# Lays out the web folder SITE_DIR: the page's files from SOURCE_DIR/web, the module MODULE_JS with its
# .wasm, the module the page loads later, MORE_JS, with its .wasm, the language files with their flags in lang/ and the help books in help/. Files that
# are no longer in the sources go too, so the folder holds exactly what we ship.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR}/lang ${SITE_DIR}/help)
# The page's files by name: web/ also holds what only the tests read (its package.json, which
# makes Node.js read the modules as modules), and nothing unlisted is served.
set(page_files index.html page.css page.js core.js coefficients.js words.js explain.js lines.js
               plot-access.js curve-sound.js symbol.js signs.js fallback.js
               language-files.js worksheet.js offline.js files.js practice.js window-words.js remember.js keypad.js
               help.js about.js translator.js picture.js windows.js second-module.js manifest.webmanifest icons/quadrivia-192.png
               icons/quadrivia-512.png icons/quadrivia-maskable-512.png)
# Of those, the modules the page imports only on a pupil's action (import() on first use): the
# service worker keeps them once the page is idle, not at its first visit.
set(page_later practice.js help.js about.js translator.js curve-sound.js)
foreach(page_file IN LISTS page_files)
  get_filename_component(page_folder ${page_file} DIRECTORY)
  file(COPY ${SOURCE_DIR}/web/${page_file} DESTINATION ${SITE_DIR}/${page_folder})
endforeach()
foreach(module_js IN ITEMS ${MODULE_JS} ${MORE_JS})
  get_filename_component(module_dir ${module_js} DIRECTORY)
  get_filename_component(module_name ${module_js} NAME_WE)
  file(COPY ${module_js} ${module_dir}/${module_name}.wasm DESTINATION ${SITE_DIR})
endforeach()
file(GLOB languages ${SOURCE_DIR}/lang/*.lng ${SOURCE_DIR}/lang/*.bmp)
file(COPY ${languages} DESTINATION ${SITE_DIR}/lang)
file(GLOB books ${SOURCE_DIR}/resources/help/*.hlp)
file(COPY ${books} DESTINATION ${SITE_DIR}/help)

# The service worker keeps the folder on the device. It is written last, with the list of the
# folder's files and a version made from their contents: a change to any file is a new version.
file(GLOB_RECURSE site_files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
# The precompressed copies (compress_site.mjs) are the server's business, not the page's.
list(FILTER site_files EXCLUDE REGEX "\\.(br|gz)$")
list(SORT site_files)
set(start_files "")
set(later_files "")
set(contents "")
foreach(site_file IN LISTS site_files)
  file(SHA256 ${SITE_DIR}/${site_file} digest)
  string(APPEND contents "${site_file} ${digest}\n")
  # What the first visit does not load: the files fetched when first asked for, the second module
  # and the page's modules it imports only on a pupil's action (page_later, listed with the page).
  list(FIND page_later ${site_file} later_index)
  if(site_file MATCHES "^(lang|help|icons)/" OR site_file MATCHES "^quadrivia-more\\.(js|wasm)$"
     OR NOT later_index EQUAL -1)
    list(APPEND later_files ${site_file})
  else()
    list(APPEND start_files ${site_file})
  endif()
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 version)
# Names as the browser asks for them: every byte but the unreserved ones and "/" percent-encoded
# (the language files and books have letters beyond ASCII in their names).
function(quadrivia_url_list out)
  set(urls "")
  foreach(name IN LISTS ARGN)
    set(encoded "")
    string(HEX "${name}" hex)
    string(LENGTH "${hex}" hex_length)
    set(i 0)
    while(i LESS hex_length)
      string(SUBSTRING "${hex}" ${i} 2 byte)
      math(EXPR value "0x${byte}")
      string(ASCII ${value} character)
      if(value LESS 128 AND character MATCHES "^[A-Za-z0-9._~/-]$")
        string(APPEND encoded "${character}")
      else()
        string(TOUPPER "${byte}" byte)
        string(APPEND encoded "%${byte}")
      endif()
      math(EXPR i "${i} + 2")
    endwhile()
    list(APPEND urls "${encoded}")
  endforeach()
  list(JOIN urls "', '" joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()
quadrivia_url_list(start_list ${start_files})
quadrivia_url_list(later_list ${later_files})
file(READ ${SOURCE_DIR}/web/sw.js worker)
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
string(REPLACE "@START@" "${start_list}" worker "${worker}")
string(REPLACE "@LATER@" "${later_list}" worker "${worker}")
file(WRITE ${SITE_DIR}/sw.js "${worker}")
