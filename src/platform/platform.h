#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/file.h>
#include <wx/image.h>
#include <wx/string.h>

// What the rest of the front end needs from the platform it runs on. Each
// concern has a pair of sources, one per platform (files_*, paths_*,
// process_*, command_line_*, languages_*, bitmap_*, picture_memory_*); CMake
// picks the right one of each. The picture's memory is declared apart, in
// picture_memory.h, for the decoders, which use no toolkit type.
namespace platform
{

// -- files (files_posix.cpp, files_windows.cpp) -------------------------------
//
// Others may write the game's directory (a games group, a shared PC), so what
// sits at a name the front end opens there may have been planted: a FIFO that
// waits for a writer, a device whose open does something, a link to a file of
// the player's, a pipe whose server would act as the player. Every file is
// therefore opened once, without blocking and without opening anything that
// is not a regular file, then checked through what was opened, and used
// through that one handle: a path is never checked and opened again. Links in
// the directories above are followed (players link whole mod folders); a link
// at the file's own name is followed for reading where that harms nothing,
// and never for writing.

// Whether a link at the file's own name is followed.
enum class LinkAtName
{
    Follow,
    Refuse
};

// A file opened for reading, or why not.
struct OpenedFile
{
    enum class Status
    {
        Opened,     // `file` is set
        Missing,    // nothing at the path
        NotRegular, // a directory, FIFO, device or socket is there
        Link,       // a link is at the name, and links were refused
        TooLarge,   // larger than the bound it was read with
        Failed      // the system refused: `reason` holds its words
    };

    Status status = Status::Failed;
    std::unique_ptr<wxFile> file;
    // Why it was not opened, as a clause that can follow a file's name and a
    // colon: "it is not a regular file", or the system's words for the error
    // without the sentence's end.
    wxString reason;
};

// A directory opened once and held until it is destroyed: the mod directory,
// opened at start (a link at its name followed, as mod makers link mods) and
// used for the whole run. The files in it are named relative to what was
// opened, so another account that replaces the directory's path meanwhile
// (a link swapped for one to a directory of the player's) redirects nothing:
// a path is never walked again. Where the platform cannot name files
// relative to a handle, the handle at least keeps the directory from being
// renamed away.
class HeldDirectory
{
public:
    // Opens the directory at `path`; when that fails, every file asked for in
    // it fails for the reason a file below `path` would have.
    explicit HeldDirectory(const wxString& path);
    ~HeldDirectory();
    HeldDirectory(const HeldDirectory&) = delete;
    HeldDirectory& operator=(const HeldDirectory&) = delete;

    // The path opened, and `name` in the directory as messages name it: the
    // path, the platform's separator, the name.
    const wxString& Path() const { return m_path; }
    wxString PathOf(const wxString& name) const;

    // True when a directory is held and its path no longer leads to it
    // (nothing is there, or something else).
    bool WasReplaced() const;

    // The platform's own handle (a descriptor, a HANDLE), or an invalid one,
    // and the system's error that left it so.
    std::intptr_t Handle() const { return m_handle; }
    unsigned long OpenError() const { return m_openError; }

private:
    wxString m_path;
    std::intptr_t m_handle;
    unsigned long m_openError;
};

// Opens the regular file at `path` (or `name` in `directory`) for reading,
// never handing it to a child process. Anything but a regular file is
// refused.
OpenedFile OpenRegularFile(const wxString& path, LinkAtName link);
OpenedFile OpenRegularFile(const HeldDirectory& directory, const wxString& name, LinkAtName link);

// Reads the whole regular file at `path` into `bytes`, refusing a link at its
// name and a file of more than `maximumBytes` (TooLarge, also when it grows
// while it is read). Where the platform keeps per-user copies of files a
// protected installation refused, only the file at `path` itself counts. On
// success the status is Opened and the file is closed again.
OpenedFile ReadRegularFile(const wxString& path, std::size_t maximumBytes, std::string& bytes);

// True when a regular file `name` in `directory` can be opened for reading
// the way the game's home platform understands it: a directory of that name
// does not count, nor anything else but a file (a FIFO, a device), and the
// test never waits. Reading through a link is harmless, so a link to a file
// counts. Where that platform keeps a per-user copy of files that a
// protected installation refused, the copy counts as well.
bool CanReadRegularFile(const HeldDirectory& directory, const wxString& name);

// Where a file is and which file it is: what a failed write removes.
struct FileIdentity
{
    unsigned long long device = 0;
    unsigned long long index = 0;
};

// A file created for writing, and where it is.
struct CreatedFile
{
    std::unique_ptr<wxFile> file; // none when it could not be created
    wxString path;
    // The directory it was made in (the one asked for, or the per-user
    // copy's) and its name there, and which file it was.
    std::shared_ptr<const HeldDirectory> directory;
    wxString name;
    FileIdentity identity;
};

// Creates or truncates the file `name` in `directory` for writing (read and
// write for everybody, less the umask), but only a plain file of that name
// with no other names: never through a link at the name itself, never a
// FIFO, pipe or device. Where the installation refuses the user and the
// platform keeps per-user copies, the copy is created instead, by the same
// rule. When no file could be created, the toolkit's log says why.
CreatedFile CreateRegularFile(const std::shared_ptr<const HeldDirectory>& directory, const wxString& name);

// Writes `count` bytes to `created` whole and closes it. When that fails (a
// full disk, the process's file size limit, an error on closing), the
// toolkit's log names the file's path and what happened, and it returns
// false; the file is then left for RemoveCreatedFile.
bool WriteCreatedFile(CreatedFile& created, const char* bytes, std::size_t count);

// Closes `created` and removes it: only the very file that was opened, still
// at its name in its directory; another file that took the name meanwhile
// (another start's marker) stays.
void RemoveCreatedFile(CreatedFile& created);

// -- paths (paths_posix.cpp, paths_windows.cpp) -------------------------------

// The front end's paths are written with '\\' separators and a leading ".";
// returns the same relative path in the platform's own spelling.
wxString LocalPath(const wxString& windowsRelativePath);

// The running program's own executable, or an empty string when the
// platform cannot tell.
wxString ExecutablePath();

// The path beside the executable, named after it with `extension` in place of
// the platform's program extension (frontend.ini for frontend or
// frontend.exe); empty when the platform cannot tell.
wxString ExecutablePathWithExtension(const wxString& extension);

// -- processes (process_posix.cpp, process_windows.cpp) -----------------------

// Blocks the calling thread for the whole time, even when signals (such as
// the game ending early) arrive meanwhile.
void SleepMilliseconds(unsigned long milliseconds);

// Where a start's launch finds a program named without a folder: `found`
// is the file it would start (empty when there is none), `places` says
// where it looks, for a mod maker to read. POSIX: along the search path
// (PATH), as exec does; Windows: as process creation does without an
// application name (".exe" added to a name without an extension; the
// program's own folder, the working directory, the system directories, the
// Windows directory, then PATH).
struct ProgramLookup
{
    wxString found;
    wxString places;
};
ProgramLookup FindProgramAsTheLaunchWould(const wxString& program);

// Starts `commandLine` (a program without blanks, a blank, its arguments) as
// a new process without waiting for it. The program gets the arguments as
// SplitLikeTheWindowsRuntime (common/windows_arguments.h) splits them: on Windows the command line goes as
// written and the program's runtime splits it, elsewhere they go as an
// argument vector, without a shell. A program that cannot be started is
// reported in the toolkit's log, in the same words on every platform, and
// nothing is started.
void StartProgram(const wxString& commandLine);

// Opens `address` (checked: http or https, a plain host, a path of safe
// characters, then perhaps a query and an anchor) in the default browser
// through the platform's command interpreter and waits for the interpreter to
// end, as the toolkit's shell call does: the command returns at once, so the
// wait stays short. The address reaches the browser exactly as written. The
// toolkit logs an interpreter that cannot be started. POSIX: xdg-open, else
// the browser BROWSER names; with neither, the log says what to install.
void RunWebPageCommand(const wxString& address);

// -- the command line (command_line_posix.cpp, command_line_windows.cpp) ------

// Whether `argument` asks for the front end's option `name` ("preview",
// "check") in the platform's spelling: --name everywhere, and /name where
// that is how programs take options.
bool IsOption(const wxString& argument, const wxString& name);

// Shows a mod maker's check of the settings, `report` (one finding a line),
// where they can read it: on standard output where a program has one, else
// in one message window that lists them all. `passed` says whether nothing
// refuses the start.
void ShowCheckReport(const wxString& report, bool passed);

// -- the player's languages (languages_posix.cpp, languages_windows.cpp) -----

// The languages the player's system asks for, most wanted first, as the
// system names them: on Windows the user's display languages ("pt-BR",
// "sr-Latn-RS"), elsewhere the environment's locale names
// (LocaleNamesFromEnvironment, common/locale_environment.h).
std::vector<wxString> PlayerLocaleNames();

// -- the screen's bitmaps (bitmap_posix.cpp, bitmap_windows.cpp) --------------

// The bitmap the screen draws `image` from, for a window whose logical pixels
// are `logicalScale` of the screen's: the same pixels as the toolkit's own
// conversion gives. Where the platform's bitmap can be the image's own
// pixels (GTK: an opaque image, held in a pixbuf over its buffer), the
// bitmap shares that buffer and keeps it until the bitmap goes, with no copy
// of a picture of tens of megabytes; elsewhere it is the toolkit's copy.
wxBitmap ScreenBitmap(const wxImage& image, double logicalScale);

} // namespace platform
