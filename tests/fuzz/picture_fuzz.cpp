// libFuzzer target for the picture loading: the structure check, then the
// toolkit's BMP reader on whatever the check lets through. Each input goes
// in both ways: straight from memory, and from a file as the front end reads
// it (the one open, the check of the headers and the length, the one read).
// The reader is the sanitized copy of tests/fuzz/mirrored_bmp_reader.cpp, so
// a write past its buffer stops the run at the write.
//
// Built with FUZZ_WITHOUT_THE_CHECK, every input goes to the reader
// unchecked: the positive control, which must find the reader's faults.
#include "picture/bmp_fields.h"
#include "picture/bmp_reader.h"
#include "picture/bmp_structure.h"
#include "picture/picture_loader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace
{

// Big but sound pictures are legal and only slow the fuzzer down.
bool IsHuge(const std::uint8_t* data, std::size_t size)
{
    return ClaimedPixels(DecodeBmpFields(data, size)) > (1LL << 22);
}

#ifndef FUZZ_WITHOUT_THE_CHECK
void CheckResult(const wxImage& image)
{
    if (image.IsOk() && (image.GetWidth() <= 0 || image.GetHeight() <= 0))
        std::abort();
}

// A directory of the fuzzer's own (mkdtemp makes it private and never
// reuses a name someone else may have planted), removed at exit.
const wxString& ScratchFile()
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
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static wxInitializer toolkit;
    static wxLogNull quiet;
#ifdef FUZZ_WITHOUT_THE_CHECK
    if (IsHuge(data, size))
        return 0;
    wxImage image;
    wxMemoryInputStream stream(data, size);
    ReadBmpStream(image, stream);
    return 0;
#else
    // What the check refuses is cheap whatever its size.
    if (IsHuge(data, size) && !FindBmpDamage(data, size).Refused())
        return 0;
    CheckResult(DecodeSplashPicture(data, size, "fuzz input"));

    const std::string path = ScratchFile().ToStdString();
    if (std::FILE* file = std::fopen(path.c_str(), "wb"))
    {
        const bool written = std::fwrite(data, 1, size, file) == size;
        if (std::fclose(file) == 0 && written)
            CheckResult(LoadSplashPicture(ScratchFile()));
    }
    return 0;
#endif
}
