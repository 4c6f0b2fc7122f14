#include "settings/settings_file.h"

#include "platform/platform.h"

namespace
{

// Why the settings file that is there cannot be used, after its name.
wxString NotRead(const platform::OpenedFile& file)
{
    using Status = platform::OpenedFile::Status;
    switch (file.status)
    {
    case Status::NotRegular:
        return "is not a regular file";
    case Status::Link:
        return "is a link, not a regular file";
    case Status::TooLarge:
        return wxString::Format("is larger than %zu bytes", SETTINGS_FILE_MAX_BYTES);
    default:
        return "cannot be read: " + file.reason;
    }
}

} // namespace

SettingsReading LoadSettings()
{
    const wxString path = platform::ExecutablePathWithExtension("ini");
    if (path.empty())
        return {};
    std::string bytes;
    const platform::OpenedFile file = platform::ReadRegularFile(path, SETTINGS_FILE_MAX_BYTES, bytes);
    if (file.status == platform::OpenedFile::Status::Missing)
        return {};
    if (file.status != platform::OpenedFile::Status::Opened)
        return RefusedSettings(path, NotRead(file));
    return ParseSettings(bytes, path);
}
