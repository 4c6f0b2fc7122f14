#include "platform/platform.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/log.h>

namespace platform
{

InputFile OpenRegularFile(const wxString& path)
{
    InputFile result;
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never
    // come; a regular file reads the same either way.
    const int descriptor = open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
    {
        const int error = errno;
        result.missing = error == ENOENT;
        result.refusal = wxSysErrorMsgStr(error);
        return result;
    }
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    {
        close(descriptor);
        result.refusal = "it is not a regular file";
        return result;
    }
    // Reads of a regular file never block, O_NONBLOCK or not.
    result.file = std::make_unique<wxFile>(descriptor);
    return result;
}

} // namespace platform
