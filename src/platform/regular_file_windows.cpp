#include "platform/platform.h"

#include <fcntl.h>
#include <io.h>

#include <wx/log.h>

#include <windows.h>

namespace platform
{

InputFile OpenRegularFile(const wxString& path)
{
    InputFile result;
    // Others may go on reading, writing or renaming it (as with the C
    // runtime's open); what was opened is what is read.
    const HANDLE handle = CreateFileW(path.wc_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
    {
        const DWORD error = GetLastError();
        result.missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        // The system's message ends its sentence; the log adds its own end.
        result.refusal = wxSysErrorMsgStr(error);
        result.refusal.Trim().RemoveLast(result.refusal.EndsWith(".") ? 1 : 0);
        return result;
    }
    // A pipe or a device opens too (a directory does not, without backup
    // semantics); only a file on a disk is a picture.
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    {
        CloseHandle(handle);
        result.refusal = "it is not a regular file";
        return result;
    }
    // The handle is not inheritable (no security attributes above); wxFile
    // works on the C runtime's descriptors, which now owns the handle.
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0)
    {
        CloseHandle(handle);
        result.refusal = "it could not be opened";
        return result;
    }
    result.file = std::make_unique<wxFile>(descriptor);
    return result;
}

} // namespace platform
