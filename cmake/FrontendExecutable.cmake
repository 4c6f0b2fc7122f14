# add_frontend_executable(<name> <wait-ms>)
#
# Builds the front end from its sources with the given start-up wait. The
# shipped program uses FRONTEND_GAME_START_WAIT_MS; the tests add a variant
# with a short wait so that their scenarios do not each take ten seconds.
# The picture reading is the library frontend_picture, which the program, the
# picture probe and the fuzz target share.

include_guard(GLOBAL)

# Debian's CMake predates the imported target of FindwxWidgets, so wrap the
# variables it sets into one interface target.
add_library(frontend_wx INTERFACE)
if(TARGET wxWidgets::wxWidgets)
  target_link_libraries(frontend_wx INTERFACE wxWidgets::wxWidgets)
else()
  target_include_directories(frontend_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(frontend_wx INTERFACE ${wxWidgets_DEFINITIONS}
                             $<$<CONFIG:Debug>:${wxWidgets_DEFINITIONS_DEBUG}>)
  separate_arguments(_frontend_wx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
  target_compile_options(frontend_wx INTERFACE ${_frontend_wx_flags})
  target_link_libraries(frontend_wx INTERFACE ${wxWidgets_LIBRARIES})
endif()

set(FRONTEND_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../src")
get_filename_component(FRONTEND_SOURCE_DIR "${FRONTEND_SOURCE_DIR}" ABSOLUTE)

# Settings every target of our own sources gets. Link options are the
# target's own: each executable gets the sanitizers' runtime by its own call.
function(frontend_compile_settings target)
  target_include_directories(${target} PRIVATE "${FRONTEND_SOURCE_DIR}")
  target_compile_features(${target} PRIVATE cxx_std_17)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    # File names the program carries (the toolkit's log records them) are the
    # project's own, not the builder's: a release is the same from any clone
    # and shows nobody's home directory.
    target_compile_options(${target} PRIVATE
      "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=" "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=")
    if(FRONTEND_WX_PREFIX)
      target_compile_options(${target} PRIVATE "-ffile-prefix-map=${FRONTEND_WX_PREFIX}/=wxwidgets/")
    endif()
  endif()
  if(WIN32)
    # The Windows program is one static executable, almost all of it the
    # toolkit: build for size and let the linker drop every function that
    # nothing calls (the toolkit is built with a section per function too).
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Os -ffunction-sections -fdata-sections>)
    # No link time in the header: the same sources give the same program.
    # (Link options mean nothing to a static library.)
    target_link_options(${target} PRIVATE -Wl,--no-insert-timestamp $<$<NOT:$<CONFIG:Debug>>:-Wl,--gc-sections>)
  endif()
  if(FRONTEND_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(FRONTEND_SANITIZE_UNDEFINED)
    target_compile_options(${target} PRIVATE -fsanitize=undefined -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=undefined)
  endif()
  if(FRONTEND_FUZZ)
    target_compile_options(${target} PRIVATE -g -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# The picture is opened through a platform call of its own, kept out of the
# program's platform source so that the probes and fuzz targets link it alone.
if(WIN32)
  set(_frontend_regular_file "${FRONTEND_SOURCE_DIR}/platform/regular_file_windows.cpp")
else()
  set(_frontend_regular_file "${FRONTEND_SOURCE_DIR}/platform/regular_file_posix.cpp")
endif()
add_library(frontend_picture STATIC
  "${FRONTEND_SOURCE_DIR}/picture/picture_loader.cpp"
  "${FRONTEND_SOURCE_DIR}/picture/bmp_structure.cpp"
  "${_frontend_regular_file}")
frontend_compile_settings(frontend_picture)
target_include_directories(frontend_picture INTERFACE "${FRONTEND_SOURCE_DIR}")
target_link_libraries(frontend_picture PUBLIC frontend_wx)
# The toolkit's BMP reader behind src/picture/bmp_reader.h. The fuzz target
# links a sanitized copy of the reader in its place.
add_library(frontend_toolkit_bmp_reader STATIC "${FRONTEND_SOURCE_DIR}/picture/toolkit_bmp_reader.cpp")
frontend_compile_settings(frontend_toolkit_bmp_reader)
target_link_libraries(frontend_toolkit_bmp_reader PUBLIC frontend_wx)

# The settings file's reading and rules. The program and the rules' unit test
# each compile them with their own compiled-in values.
set(FRONTEND_SETTINGS_SOURCES
  "${FRONTEND_SOURCE_DIR}/common/settings.cpp"
  "${FRONTEND_SOURCE_DIR}/app/setting_rules.cpp"
  "${FRONTEND_SOURCE_DIR}/app/settings_file.cpp")

# The build's compiled-in values that frontend_constants.h takes from it.
function(frontend_compiled_in_values target wait_ms)
  target_compile_definitions(${target} PRIVATE
    "FRONTEND_WEB_HOST=\"${FRONTEND_WEB_HOST}\""
    "FRONTEND_GAME_START_WAIT_MS=${wait_ms}UL")
endfunction()

function(add_frontend_executable name wait_ms)
  if(WIN32)
    set(platform_source "${FRONTEND_SOURCE_DIR}/platform/platform_windows.cpp")
    configure_file("${FRONTEND_SOURCE_DIR}/app/windows/frontend.rc.in"
                   "${CMAKE_BINARY_DIR}/frontend.rc" @ONLY)
    list(APPEND platform_source "${CMAKE_BINARY_DIR}/frontend.rc")
  else()
    set(platform_source "${FRONTEND_SOURCE_DIR}/platform/platform_posix.cpp")
  endif()
  # What both platforms' settings-file reads share.
  list(APPEND platform_source "${FRONTEND_SOURCE_DIR}/platform/bounded_read.cpp")

  add_executable(${name} WIN32
    "${FRONTEND_SOURCE_DIR}/app/frontend_app.cpp"
    "${FRONTEND_SOURCE_DIR}/app/game_launcher.cpp"
    "${FRONTEND_SOURCE_DIR}/app/installation_directory.cpp"
    "${FRONTEND_SOURCE_DIR}/splash/splash_frame.cpp"
    ${FRONTEND_SETTINGS_SOURCES}
    "${platform_source}")
  frontend_compile_settings(${name})
  frontend_compiled_in_values(${name} ${wait_ms})
  target_link_libraries(${name} PRIVATE frontend_picture frontend_toolkit_bmp_reader frontend_wx)
endfunction()
