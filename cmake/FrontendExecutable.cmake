# add_frontend_executable(<name> <wait-ms>)
#
# Builds the front end from its sources with the given start-up wait. The
# shipped program uses FRONTEND_GAME_START_WAIT_MS; the tests add a variant
# with a short wait so that their scenarios do not each take ten seconds.

# Debian's CMake predates the imported target of FindwxWidgets, so wrap the
# variables it sets into one interface target.
if(NOT TARGET frontend_wx)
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
endif()

set(FRONTEND_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../src")

option(FRONTEND_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

function(add_frontend_executable name wait_ms)
  if(WIN32)
    set(platform_source "${FRONTEND_SOURCE_DIR}/platform/platform_windows.cpp")
    configure_file("${FRONTEND_SOURCE_DIR}/app/windows/frontend.rc.in"
                   "${CMAKE_BINARY_DIR}/frontend.rc" @ONLY)
    list(APPEND platform_source "${CMAKE_BINARY_DIR}/frontend.rc")
  else()
    set(platform_source "${FRONTEND_SOURCE_DIR}/platform/platform_posix.cpp")
  endif()

  add_executable(${name} WIN32
    "${FRONTEND_SOURCE_DIR}/app/frontend_app.cpp"
    "${FRONTEND_SOURCE_DIR}/app/game_launcher.cpp"
    "${FRONTEND_SOURCE_DIR}/picture/picture_loader.cpp"
    "${FRONTEND_SOURCE_DIR}/picture/bmp_structure.cpp"
    "${FRONTEND_SOURCE_DIR}/splash/splash_frame.cpp"
    "${platform_source}")
  target_include_directories(${name} PRIVATE "${FRONTEND_SOURCE_DIR}")
  target_compile_features(${name} PRIVATE cxx_std_17)
  target_compile_definitions(${name} PRIVATE
    "FRONTEND_WEB_HOST=\"${FRONTEND_WEB_HOST}\""
    "FRONTEND_GAME_START_WAIT_MS=${wait_ms}UL")
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${name} PRIVATE -Wall -Wextra)
  endif()
  if(WIN32)
    # The Windows program is one static executable, almost all of it the
    # toolkit: build for size and let the linker drop every function that
    # nothing calls (the toolkit is built with a section per function too).
    target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Os -ffunction-sections -fdata-sections>)
    target_link_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wl,--gc-sections>)
  endif()
  if(FRONTEND_SANITIZE)
    target_compile_options(${name} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                           -fno-omit-frame-pointer)
    target_link_options(${name} PRIVATE -fsanitize=address,undefined)
  endif()
  target_link_libraries(${name} PRIVATE frontend_wx)
endfunction()
