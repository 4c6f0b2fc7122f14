#pragma once

// The file the fuzz targets write each input to, to load it as the front
// end does: from a path, through the one open and read.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/filename.h>
#include <wx/string.h>

// A directory of the fuzzer's own (mkdtemp makes it private and never
// reuses a name someone else may have planted), removed at exit.
inline const wxString& ScratchFile()
{
    static wxString directory;
    static wxString path;
    if (path.empty())
    {
        std::string name = (wxFileName::GetTempDir() + "/picture_fuzz.XXXXXX").ToStdString();
        if (!mkdtemp(name.data()))
        {
            std::perror("picture_fuzz: cannot make a scratch directory");
            std::exit(2);
        }
        directory = wxString(name);
        path = directory + "/input.bmp";
        std::atexit([] { wxFileName::Rmdir(directory, wxPATH_RMDIR_RECURSIVE); });
    }
    return path;
}

// Writes `data` to the scratch file; false when it could not.
inline bool WriteScratchFile(const unsigned char* data, std::size_t size)
{
    std::FILE* file = std::fopen(ScratchFile().ToStdString().c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}
