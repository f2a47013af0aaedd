# The game for the browser, configured with emscripten's cmake wrapper: the same layers as the
# desktop build, with the store on local storage, the desktop renderer on WebGL 2 and a page
# of our own. The linker writes the game into this build tree; the site (page, script, wasm,
# manifest, icons, service worker and their compressed copies) is written to RB_WEB_OUTPUT, a
# folder that holds nothing else. RB_WEB_ICONS names the folder of icons the native icon tool
# painted.
set(RB_WEB_OUTPUT "${CMAKE_BINARY_DIR}/../site")
set(RB_WEB_ICONS "" CACHE PATH "Folder of the app icons painted by roadblocks-icons")
get_filename_component(RB_WEB_OUTPUT "${RB_WEB_OUTPUT}" ABSOLUTE)
# Debian's own Python, which has the font tools.
set(RB_HOST_PYTHON /usr/bin/python3)

# Exceptions are caught only where level files are read, and catching them costs every call
# made under a try a trip through JavaScript: only the level reader is built for it.
add_link_options(-fexceptions)
# Its coroutines are the experimental ones (see platform/routine/coroutine.h), which clang flags.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Only the host's header-only libraries, never all of /usr/include, which is for another libc.
set(RB_HOST_HEADERS "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${RB_HOST_HEADERS}")
foreach(dir nlohmann stb)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "the web build needs the host's /usr/include/${dir} (scripts/install-deps installs it)")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${RB_HOST_HEADERS}/${dir}" SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${RB_HOST_HEADERS}")

# The desktop's SQLite store is replaced by the browser's local storage.
set(RB_STORE_EXCLUDE "/sqlite_[^/]*$" "/prefs_file[^/]*$" "/prefs_table[^/]*$" "/user_prefs\\.cpp$")
set(RB_APP_EXCLUDE "/app/window_run\\.cpp$")
set(RB_LEVELS_DIR "/levels")

function(rb_web_device)
  rb_layer(rb_device_web DIRS platform/device/desktop platform/device/web DEPS rb_platform)
  target_include_directories(rb_device_web SYSTEM PRIVATE "${RB_HOST_HEADERS}")
  target_link_options(rb_device_web INTERFACE -sUSE_GLFW=3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lopenal)
endfunction()

function(rb_web_page target)
  target_compile_options(rb_levels PRIVATE -fexceptions)
  target_link_libraries(rb_app PUBLIC rb_device_web)
  target_compile_definitions(rb_app PRIVATE RB_HAVE_WEB)

  # Only the glyphs the game's texts use, cut from the fonts at build time.
  file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  set(fonts "${CMAKE_BINARY_DIR}/fonts")
  set(font_dir /usr/share/fonts/truetype/dejavu)
  add_custom_command(
    OUTPUT ${fonts}/regular.ttf ${fonts}/bold.ttf
    COMMAND ${RB_HOST_PYTHON} ${CMAKE_SOURCE_DIR}/web/tools/subset_fonts.py --sources ${CMAKE_SOURCE_DIR}/src --out ${fonts}
            ${font_dir}/DejaVuSans.ttf=regular.ttf ${font_dir}/DejaVuSans-Bold.ttf=bold.ttf
    DEPENDS ${CMAKE_SOURCE_DIR}/web/tools/subset_fonts.py ${text_sources}
    COMMENT "Cutting the fonts down to the game's glyphs")
  add_custom_target(rb_web_fonts DEPENDS ${fonts}/regular.ttf ${fonts}/bold.ttf)
  add_dependencies(${target} rb_web_fonts)

  file(GLOB level_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/levels/*.json)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME game SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/game"
                        LINK_DEPENDS "${fonts}/regular.ttf;${fonts}/bold.ttf;${level_files}")
  target_link_options(${target} PRIVATE
    "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/levels@/levels"
    "SHELL:--embed-file ${fonts}@/fonts"
    -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=[ccall] -sEXPORTED_FUNCTIONS=[_main,_malloc,_free] -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sEXIT_RUNTIME=0
    $<$<NOT:$<CONFIG:Debug>>:-O3>)

  # The site, written afresh from the linked game on every build (the worker's version
  # follows the files).
  add_custom_target(rb_web_site ALL
    COMMAND ${RB_HOST_PYTHON} ${CMAKE_SOURCE_DIR}/web/tools/make_site.py --game "${CMAKE_BINARY_DIR}/game"
            --page ${CMAKE_SOURCE_DIR}/web/page
            --icons "${RB_WEB_ICONS}" --out "${RB_WEB_OUTPUT}"
    COMMENT "Writing the page and its service worker")
  add_dependencies(rb_web_site ${target})
endfunction()
