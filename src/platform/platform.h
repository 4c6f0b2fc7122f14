#pragma once

#include <memory>

#include <wx/file.h>
#include <wx/string.h>

// What the rest of the front end needs from the platform it runs on. One
// source file per platform answers it; CMake picks the right one.
namespace platform
{

// The compiled-in paths are written with '\\' separators and a leading ".";
// returns the same relative path in the platform's own spelling.
wxString LocalPath(const char* windowsRelativePath);

// True when the marker file at `path` can be opened for reading the way the
// game's home platform understands it: a directory of that name does not
// count, nor anything else but a file (a FIFO, a device), and the test
// never waits. Where that platform keeps a per-user copy of files that a
// protected installation refused, the copy counts as well.
bool CanOpenMarker(const wxString& path);

// A marker file opened for writing, and where it is.
struct MarkerFile
{
    std::unique_ptr<wxFile> file; // none when it could not be opened
    wxString path;
};

// Creates or truncates the marker file at `path` for writing (read and write
// for everybody, less the umask), but only a plain file of that name: never
// through a link at the name itself, never a FIFO, pipe or device. Where the
// installation refuses the user and the platform keeps per-user copies, the
// copy is created instead, by the same rule. When no file could be opened,
// the toolkit's log says why.
MarkerFile CreateMarker(const wxString& path);

// Blocks the calling thread for the whole time, even when signals (such as
// the game ending early) arrive meanwhile.
void SleepMilliseconds(unsigned long milliseconds);

// The directory that holds the running program's own executable, or an
// empty string when the platform cannot tell.
wxString ExecutableDirectory();

// Opens the maker's web page in the default browser through the platform's
// command interpreter and waits for the interpreter to end, as the toolkit's
// shell call does: the command returns at once, so the wait stays short.
// The toolkit logs an interpreter that cannot be started.
void RunWebPageCommand();

} // namespace platform
