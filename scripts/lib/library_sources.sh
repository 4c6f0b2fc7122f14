# Sourced by scripts/build-picture-libraries and scripts/fuzz: Debian's
# source packages of the libraries the program links, fetched with apt-get
# source (needs debian_sources.sh and packages.sh).

# fetch_library_source PACKAGE DIRECTORY: unpacks the newest version of the
# source package that can be fetched (a mirror may list a version before it
# carries it), Debian's patches applied, into DIRECTORY, and prints that
# version.
fetch_library_source() {
  local package="$1" directory="$2" version
  ensure_source_lines "$package"
  for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -rV); do
    rm -rf "$directory"
    mkdir -p "$directory"
    if (cd "$directory" && apt-get source -qq "$package=$version" >download.log 2>&1); then
      printf '%s\n' "$version"
      return 0
    fi
  done
  echo "No version of the $package source could be fetched:" >&2
  tail -n 20 "$directory/download.log" >&2
  return 1
}

unpacked_tree() {
  find "$1" -maxdepth 1 -mindepth 1 -type d | head -n 1
}


# build_sanitized_picture_libraries PREFIX: zlib, libpng and libjpeg-turbo
# from Debian's sources, static, compiled by clang with AddressSanitizer,
# UndefinedBehaviorSanitizer and the fuzzer's coverage into PREFIX, for the
# fuzz targets: a fault inside a decoder stops the fuzzer where it happens.
# libjpeg-turbo without its SIMD code, which no sanitizer sees into. Done
# once per PREFIX.
build_sanitized_picture_libraries() {
  local prefix="$1" work flags
  [ -e "$prefix/.complete" ] && return 0
  ensure_packages clang cmake make dpkg-dev xz-utils
  rm -rf "$prefix"
  mkdir -p "$prefix/include" "$prefix/lib"
  work="$(mktemp -d "$(safe_temporary_directory)/frontend-fuzz-libraries.XXXXXXXXXX")" || return 1
  flags="-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-sanitize-recover=all -g -O1"
  local package target
  for package in zlib libpng1.6 libjpeg-turbo; do
    fetch_library_source "$package" "$work/$package" >/dev/null || return 1
  done
  sanitized_library() {
    local name="$1" target="$2"
    shift 2
    cmake -S "$(unpacked_tree "$work/$name")" -B "$work/build-$name" -DCMAKE_C_COMPILER=clang \
      -DCMAKE_BUILD_TYPE=None -DCMAKE_C_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX=/usr/local "$@" \
      >"$work/$name.log" 2>&1 && cmake --build "$work/build-$name" --target "$target" --parallel "$(nproc)" \
      >>"$work/$name.log" 2>&1 || { tail -n 40 "$work/$name.log" >&2; return 1; }
  }
  # Debian's zlib source leaves out what its CMake build needs on Windows,
  # and that build refers to it anyway: zlib's own configure instead.
  (cd "$(unpacked_tree "$work/zlib")" && CC=clang CFLAGS="$flags" ./configure --static >"$work/zlib.log" 2>&1 \
    && make -j"$(nproc)" libz.a >>"$work/zlib.log" 2>&1 && cp libz.a "$prefix/lib/" && cp zlib.h zconf.h "$prefix/include/") \
    || { tail -n 40 "$work/zlib.log" >&2; return 1; }
  sanitized_library libpng1.6 png_static -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" || return 1
  cp "$work/build-libpng1.6/libpng16.a" "$prefix/lib/"
  cp "$(unpacked_tree "$work/libpng1.6")"/{png.h,pngconf.h} "$work/build-libpng1.6/pnglibconf.h" "$prefix/include/"
  sanitized_library libjpeg-turbo jpeg-static -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF || return 1
  cp "$work/build-libjpeg-turbo/libjpeg.a" "$prefix/lib/"
  cp "$(unpacked_tree "$work/libjpeg-turbo")"/{jpeglib.h,jmorecfg.h,jerror.h} "$work/build-libjpeg-turbo/jconfig.h" \
    "$prefix/include/"
  rm -rf "$work"
  touch "$prefix/.complete"
}
