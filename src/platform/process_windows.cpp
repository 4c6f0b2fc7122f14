#include "platform/platform.h"

#include <wx/utils.h>

#include <windows.h>

namespace platform
{

void SleepMilliseconds(unsigned long milliseconds)
{
    ::Sleep(milliseconds);
}

void RunWebPageCommand(const wxString& address)
{
    // The toolkit's own shell call, but with the interpreter's console
    // window hidden: otherwise every press flashes a black window on the
    // player's desktop. Same interpreter (COMSPEC, read the way the toolkit
    // reads it), same command line, same wait.
    const wxChar* interpreter = wxGetenv(wxT("COMSPEC"));
    if (interpreter == nullptr)
        interpreter = wxT("\\COMMAND.COM");
    // The address holds nothing cmd reads as syntax (setting_rules::CheckWebPage).
    const wxString commandLine = wxString::Format(wxT("%s /c start %s"), interpreter, address);
    wxExecute(commandLine, wxEXEC_SYNC | wxEXEC_HIDE_CONSOLE);
}

} // namespace platform
