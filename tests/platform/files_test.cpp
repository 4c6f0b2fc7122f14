// The removal of a failed write, in-process: it removes the very file the
// write opened and nothing that took that file's name meanwhile, which only
// the file's device and inode tell apart (its name, size and contents may
// be the same).
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace
{

// A fresh directory of the test's own, removed with what is in it.
class ScratchDirectory
{
public:
    ScratchDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "frontend-files-test-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~ScratchDirectory() { std::filesystem::remove_all(m_path); }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

TEST(RemoveCreatedFile, RemovesOnlyTheFileItOpened)
{
    const struct
    {
        const char* name;
        bool swapped; // another file put at the name after the write
        bool removed;
    } cases[] = {
        {"the file written", false, true},
        {"another file that took its name", true, false},
    };
    for (const auto& item : cases)
    {
        ScratchDirectory scratch;
        const auto directory = std::make_shared<const platform::HeldDirectory>(wxString(scratch.Path().string()));
        platform::CreatedFile created = platform::CreateRegularFile(directory, "marker.cfg");
        ASSERT_TRUE(created.file) << item.name;
        const std::filesystem::path marker = scratch.Path() / "marker.cfg";
        if (item.swapped)
        {
            // Renamed over the name, as another start's marker would be: the
            // same name, another inode.
            const std::filesystem::path other = scratch.Path() / "other.cfg";
            std::ofstream(other).close();
            std::filesystem::rename(other, marker);
        }
        platform::RemoveCreatedFile(created);
        EXPECT_EQ(!std::filesystem::exists(std::filesystem::symlink_status(marker)), item.removed) << item.name;
    }
}

} // namespace
