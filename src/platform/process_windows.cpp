#include "platform/platform.h"

#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <windows.h>

namespace platform
{

namespace
{

// Letters, digits and - . _ ~ / : the characters of a page without a query or
// an anchor, which the command line has always carried bare.
bool NeedsNoQuotes(const wxString& address)
{
    for (const wxUniChar character : address)
    {
        const wxUniChar::value_type value = character.GetValue();
        const bool plain = (value >= 'A' && value <= 'Z') || (value >= 'a' && value <= 'z') ||
                           (value >= '0' && value <= '9') || wxString("-._~/:").Find(character) != wxNOT_FOUND;
        if (!plain)
            return false;
    }
    return true;
}

// A directory the system names through `get` (GetSystemDirectoryW,
// GetWindowsDirectoryW), or an empty string.
wxString SystemDirectory(UINT (WINAPI* get)(LPWSTR, UINT))
{
    wchar_t directory[MAX_PATH];
    const UINT length = get(directory, MAX_PATH);
    return length == 0 || length >= MAX_PATH ? wxString() : wxString(directory, length);
}

} // namespace

ProgramLookup FindProgramAsTheLaunchWould(const wxString& program)
{
    // CreateProcess without an application name, as the toolkit's launch
    // calls it: a name without an extension gets ".exe", then the
    // directories in the order its documentation gives.
    wxString name = program;
    if (wxFileName(program).GetExt().empty() && !program.EndsWith("."))
        name += ".exe";
    const wxString windows = SystemDirectory(GetWindowsDirectoryW);
    std::vector<wxString> directories = {wxFileName(ExecutablePath()).GetPath(), wxGetCwd(),
                                         SystemDirectory(GetSystemDirectoryW), windows + "\\System", windows};
    wxString searchPath;
    if (wxGetEnv("PATH", &searchPath))
    {
        for (const wxString& directory : wxStringTokenize(searchPath, ";", wxTOKEN_STRTOK))
            directories.push_back(directory);
    }
    ProgramLookup lookup{wxString(), "the program's folder, the installation, the system directories and the "
                                     "search path, PATH"};
    for (const wxString& directory : directories)
    {
        const wxString path = directory + "\\" + name;
        const DWORD attributes = GetFileAttributesW(path.wc_str());
        if (!directory.empty() && attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        {
            lookup.found = path;
            break;
        }
    }
    return lookup;
}

void StartProgram(const wxString& commandLine)
{
    // The toolkit reports a program that cannot be started itself.
    wxExecute(commandLine, wxEXEC_ASYNC, nullptr);
}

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
    // A page with a query or an anchor holds '&' and the like, which cmd reads
    // as syntax outside quotes; quoted, `start` would take the page for a
    // window title, so an empty title goes first. The address holds no '"',
    // '%' or '^', which would end the quotes or be expanded inside them
    // (setting_rules::CheckWebPage). Plain pages keep the bare form.
    const wxString commandLine = NeedsNoQuotes(address)
                                     ? wxString::Format(wxT("%s /c start %s"), interpreter, address)
                                     : wxString::Format(wxT("%s /c start \"\" \"%s\""), interpreter, address);
    wxExecute(commandLine, wxEXEC_SYNC | wxEXEC_HIDE_CONSOLE);
}

} // namespace platform
