#pragma once

#include "platform/platform.h"

#include <cstddef>

#include <wx/image.h>
#include <wx/string.h>

// Loads the splash picture from a BMP, PNG or JPEG file, whatever its name
// says: the content decides. A missing, unreadable or damaged
// file gives an empty image, and the reason goes to the toolkit's log.
wxImage LoadSplashPicture(const wxString& path);

// The same for the file `name` in `directory`, which the log names it in.
wxImage LoadSplashPicture(const platform::HeldDirectory& directory, const wxString& name);

// The same for a file already in memory, judged and decoded as the loader
// does once it has read a file; `path` only names it in the log.
wxImage DecodeSplashPicture(const unsigned char* contents, std::size_t size, const wxString& path);

// The double-size copy of `ordinary`, the file `name` in `directory`, read
// as any picture is and kept only when it is exactly twice as wide and twice
// as high. It is optional: a missing file gives an empty image and no log
// line; any other reason to leave it out goes to the toolkit's log.
wxImage LoadDoubleSizePicture(const platform::HeldDirectory& directory, const wxString& name,
                              const wxImage& ordinary);
