# Cross build of the Windows program with MinGW-w64 (posix threads variant)
# against the static wxWidgets that scripts/build-toolkit makes (scripts/build-windows
# passes its prefix as FRONTEND_WX_PREFIX).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# The picture libraries (scripts/build-picture-libraries) come before the
# MinGW-w64 root, whose zlib may be a DLL's.
set(CMAKE_FIND_ROOT_PATH ${FRONTEND_PICTURE_LIBRARIES_PREFIX} /usr/x86_64-w64-mingw32 ${FRONTEND_WX_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# FindwxWidgets asks this wx-config for the toolkit's flags and libraries.
if(FRONTEND_WX_PREFIX)
  # Forced: a build directory made against another toolkit build follows this one.
  set(wxWidgets_CONFIG_EXECUTABLE "${FRONTEND_WX_PREFIX}/bin/wx-config" CACHE FILEPATH "" FORCE)
  # The toolkit was configured for another prefix (see scripts/build-toolkit).
  set(wxWidgets_CONFIG_OPTIONS --static=yes "--prefix=${FRONTEND_WX_PREFIX}" CACHE STRING "" FORCE)
endif()

# One self-contained frontend.exe: no compiler runtime DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
