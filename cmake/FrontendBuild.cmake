# How the project's targets are built: functions only. The libraries and
# source lists they use are made in src/CMakeLists.txt.
#
# The shipped program is add_frontend_executable(frontend <shipped wait>);
# the tests add a variant with a short wait so that their scenarios do not
# each take ten seconds.

include_guard(GLOBAL)

# Settings every target of our own sources gets. Link options are the
# target's own: each executable gets the sanitizers' runtime by its own call.
function(frontend_compile_settings target)
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src")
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
  # The checking builds (the root file lets at most one be on): the
  # sanitizers, compiled and linked in, and what the compile alone takes.
  if(FRONTEND_SANITIZE)
    set(sanitizers address,undefined)
    set(compile_only -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  elseif(FRONTEND_SANITIZE_UNDEFINED)
    set(sanitizers undefined)
    set(compile_only -fno-sanitize-recover=all)
  elseif(FRONTEND_FUZZ)
    set(sanitizers address,undefined)
    set(compile_only -fsanitize=fuzzer-no-link -fno-sanitize-recover=all -g)
  endif()
  if(sanitizers)
    target_compile_options(${target} PRIVATE -fsanitize=${sanitizers} ${compile_only})
    target_link_options(${target} PRIVATE -fsanitize=${sanitizers})
  endif()
endfunction()

# A program of our own on the toolkit that the checking builds leave as it is:
# the memcheck probe runs under valgrind, the Linux floors measure the toolkit
# as Debian ships it.
function(frontend_plain_toolkit_program target)
  target_compile_features(${target} PRIVATE cxx_std_17)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_link_libraries(${target} PRIVATE frontend_wx)
endfunction()

# The build's compiled-in values, which the key rows (src/settings/setting_keys.cpp)
# take from it: the web page's host and the wait.
function(frontend_compiled_in_values target wait_ms)
  target_compile_definitions(${target} PRIVATE
    "FRONTEND_WEB_HOST=\"${FRONTEND_WEB_HOST}\""
    "FRONTEND_GAME_START_WAIT_MS=${wait_ms}UL")
endfunction()

# add_frontend_executable(<name> <wait-ms>): the front end with the given
# start-up wait: the program's and the settings' objects, compiled once, and
# the compiled-in values' source compiled with this program's values.
function(add_frontend_executable name wait_ms)
  add_executable(${name} WIN32 "${FRONTEND_COMPILED_IN_SOURCE}")
  if(WIN32)
    target_sources(${name} PRIVATE "${CMAKE_BINARY_DIR}/frontend.rc")
  endif()
  frontend_compile_settings(${name})
  frontend_compiled_in_values(${name} ${wait_ms})
  # Objects of an object library go only into what links it directly.
  target_link_libraries(${name} PRIVATE frontend_program frontend_settings frontend_picture frontend_picture_resample
                        frontend_platform frontend_wx)
endfunction()
