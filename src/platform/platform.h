#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <wx/file.h>
#include <wx/string.h>

// What the rest of the front end needs from the platform it runs on. One
// source file per platform answers it; CMake picks the right one.
namespace platform
{

// The front end's paths are written with '\\' separators and a leading ".";
// returns the same relative path in the platform's own spelling.
wxString LocalPath(const wxString& windowsRelativePath);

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

// A file opened for reading, or why not.
struct InputFile
{
    std::unique_ptr<wxFile> file; // none when it was not opened
    bool missing = false;         // nothing at all at that path
    wxString refusal;             // why it was not opened, when not missing
};

// Opens the regular file at `path` (a symbolic link is followed) for
// reading, never blocking on what sits there instead, never opening a device
// or FIFO at all where the platform can look before it opens, and never
// handing it to a child process. Anything but a regular file, such as a
// FIFO, a device or a directory, is refused. Lives in a source file of its
// own per platform (regular_file_*.cpp), linked by the picture library.
InputFile OpenRegularFile(const wxString& path);

// Blocks the calling thread for the whole time, even when signals (such as
// the game ending early) arrive meanwhile.
void SleepMilliseconds(unsigned long milliseconds);

// The running program's own executable, or an empty string when the
// platform cannot tell.
wxString ExecutablePath();

// Where the program's own settings file would be: beside the executable,
// named after it with ".ini" in place of the platform's program extension
// (frontend.ini for frontend or frontend.exe); empty when the platform
// cannot tell.
wxString SettingsFilePath();

// A settings file's bytes, read once: `found` is false when there is no
// file at all; `problem` says why one that is there cannot be used (not a
// regular file, larger than allowed, unreadable).
struct SettingsFile
{
    bool found = false;
    std::string bytes;
    wxString problem;
};

// Opens `path` once without following a link at its own name and without
// blocking, checks that it is a regular file of at most `maximumBytes`, and
// reads it. Only the installation's file counts, never a per-user copy.
SettingsFile ReadSettingsFile(const wxString& path, std::size_t maximumBytes);

// Opens `address` (checked: http or https, a plain host, a path of safe
// characters) in the default browser through the platform's command
// interpreter and waits for the interpreter to end, as the toolkit's shell
// call does: the command returns at once, so the wait stays short. The
// toolkit logs an interpreter that cannot be started.
void RunWebPageCommand(const wxString& address);

} // namespace platform
