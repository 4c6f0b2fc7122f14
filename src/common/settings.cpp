/*
 * Fills a Settings from the compiled-in constants and joins its strings into the command line and
 * the backslash paths. The joins run at each call, so they follow later changes to the fields.
 */
#include "common/settings.h"

#include "common/frontend_constants.h"

Settings Settings::Defaults()
{
    Settings settings;
    settings.gameProgram = GAME_PROGRAM;
    // Stored, not derived: a later change of modDirectory leaves the old name in here until the
    // arguments are set again.
    settings.gameArguments = DefaultArgumentsFor(MOD_DIRECTORY_NAME);
    settings.waitMilliseconds = GAME_START_WAIT_MS;
    settings.modDirectory = MOD_DIRECTORY_NAME;
    settings.pictureName = PICTURE_FILE_NAME;
    settings.markerName = MARKER_FILE_NAME;
    settings.title = SPLASH_TITLE;
    settings.exitLabel = EXIT_BUTTON_LABEL;
    settings.webPageLabel = WEB_PAGE_BUTTON_LABEL;
    settings.dontShowAgainLabel = DONT_SHOW_AGAIN_LABEL;
    settings.webPageAddress = WEB_PAGE_ADDRESS;
    return settings;
}

wxString Settings::DefaultArgumentsFor(const wxString& modDirectory)
{
    return GAME_ARGUMENTS_BEFORE_MOD + modDirectory + GAME_ARGUMENTS_AFTER_MOD;
}

wxString Settings::CommandLine() const
{
    return gameProgram + " " + gameArguments;
}

wxString Settings::ModDirectoryPath() const
{
    return ".\\" + modDirectory;
}

wxString Settings::PicturePath() const
{
    return ModDirectoryPath() + "\\" + pictureName;
}

wxString Settings::MarkerPath() const
{
    return ModDirectoryPath() + "\\" + markerName;
}
