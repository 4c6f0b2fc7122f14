#include "platform/platform.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/log.h>

namespace platform
{

InputFile OpenRegularFile(const wxString& path)
{
    InputFile result;
    // Others may write the game's directory. Opening what sits at the name
    // can itself do something (a FIFO waits for a writer, a serial line
    // raises its modem signals), so the name is first only looked up, a
    // link followed, and the file opened for reading once it is known to be
    // regular: through the looked-up descriptor, so the very same file.
    const int located = open(path.fn_str(), O_PATH | O_CLOEXEC);
    if (located < 0)
    {
        const int error = errno;
        result.missing = error == ENOENT;
        result.refusal = wxSysErrorMsgStr(error);
        return result;
    }
    struct stat status;
    int descriptor = -1;
    if (fstat(located, &status) == 0 && S_ISREG(status.st_mode))
    {
        char reopen[32];
        std::snprintf(reopen, sizeof reopen, "/proc/self/fd/%d", located);
        descriptor = open(reopen, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (descriptor < 0)
            result.refusal = wxSysErrorMsgStr(errno);
    }
    else
    {
        result.refusal = "it is not a regular file";
    }
    close(located);
    // Reads of a regular file never block, O_NONBLOCK or not.
    if (descriptor >= 0)
        result.file = std::make_unique<wxFile>(descriptor);
    return result;
}

} // namespace platform
