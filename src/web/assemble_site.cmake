# Lays out the web folder SITE_DIR: the page's files from SOURCE_DIR/web, the module MODULE_JS with its
# .wasm, the language files with their flags in lang/ and the help books in help/. Files that
# are no longer in the sources go too, so the folder holds exactly what we ship.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR}/lang ${SITE_DIR}/help)
# The page's files by name: web/ also holds what only the tests read (its package.json, which
# makes Node.js read the modules as modules), and nothing unlisted is served.
set(page_files index.html page.css page.js core.js coefficients.js words.js explain.js lines.js
               plot-access.js curve-sound.js symbol.js signs.js fallback.js
               language-files.js worksheet.js offline.js files.js practice.js window-words.js remember.js keypad.js
               help.js about.js translator.js picture.js windows.js manifest.webmanifest icons/quadrivia-192.png
               icons/quadrivia-512.png icons/quadrivia-maskable-512.png)
foreach(page_file IN LISTS page_files)
  get_filename_component(page_folder ${page_file} DIRECTORY)
  file(COPY ${SOURCE_DIR}/web/${page_file} DESTINATION ${SITE_DIR}/${page_folder})
endforeach()
get_filename_component(module_dir ${MODULE_JS} DIRECTORY)
get_filename_component(module_name ${MODULE_JS} NAME_WE)
file(COPY ${MODULE_JS} ${module_dir}/${module_name}.wasm DESTINATION ${SITE_DIR})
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
  if(site_file MATCHES "^(lang|help|icons)/")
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
