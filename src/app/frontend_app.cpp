#include "app/frontend_app.h"

#include "app/game_launcher.h"
#include "app/installation_directory.h"
#include "app/settings_check.h"
#include "app/startup_mode.h"
#include "common/captured_log.h"
#include "picture/picture_loader.h"
#include "platform/platform.h"
#include "settings/languages.h"
#include "settings/setting_rules.h"
#include "settings/settings_review.h"
#include "splash/splash_frame.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <wx/image.h>
#include <wx/imagbmp.h>
#include <wx/log.h>

wxIMPLEMENT_APP(FrontendApp);

FrontendApp::FrontendApp()
{
    // A toolkit assertion shows a dialog that blocks the start until someone
    // answers it; a player's copy must never stop there. Test builds keep
    // them, so that the tests see any.
    wxDISABLE_ASSERTS_IN_RELEASE_BUILD();
}

namespace
{

// Shows why the settings file was refused, in the toolkit's log, and on
// standard error too for whoever started the program from a terminal. The
// toolkit drops what its log holds when OnInit fails, so it is shown here,
// before anything else happens.
void ShowRefusal(const wxString& refusal)
{
    // The toolkit makes its own log target on first use; made now, the chain
    // below passes the message on to it.
    wxLog::GetActiveTarget();
    wxLogChain alsoToStandardError(new wxLogStderr);
    wxLogError("%s", refusal);
    wxLog::FlushActive();
}

// Where a start ends without the toolkit's shutdown: the check's report was
// the whole of its run, and a start the marker silences made no window and
// has nothing left to report to the player (a failed start the log holds
// goes unseen, as the player asked for silence).
[[noreturn]] void EndWithoutShutdown(int status)
{
    std::exit(status);
}

// The languages this start shows the splash in: a preview's own, when the
// mod maker names one after the option ("--preview de"), else the player's
// system's. None when the named one is no language.
std::optional<std::vector<LanguageTag>> LanguagesOfStart(StartupMode mode, int argc, const wxString& secondArgument)
{
    if (mode != StartupMode::Preview || argc < 3)
        return PlayerLanguages(platform::PlayerLocaleNames());
    const std::optional<LanguageTag> language = ParseLocaleName(secondArgument);
    if (!language)
        return std::nullopt;
    return std::vector<LanguageTag>{*language};
}

} // namespace

// A mod maker's check needs a display only to measure the labels: where the
// toolkit cannot open one (GTK without DISPLAY, over SSH, in a build
// script), the rest is checked and reported all the same, with why the
// layout was not. The toolkit's non-graphical part is set up by then, but
// not its modules, among them the one that gives images their BMP reader.
bool FrontendApp::Initialize(int& argc, wxChar** argv)
{
    m_mode = StartupModeOf(argc, argc > 1 ? wxString(argv[1]) : wxString());
    if (m_mode != StartupMode::Check)
        return wxApp::Initialize(argc, argv);
    wxString why;
    {
        const CapturedLog complaints;
        if (wxApp::Initialize(argc, argv))
            return true;
        why = complaints.Messages().empty() ? wxString("the toolkit could not open a display")
                                            : complaints.Messages().front();
    }
    if (wxImage::FindHandler(wxBITMAP_TYPE_BMP) == nullptr)
        wxImage::AddHandler(new wxBMPHandler);
    EndWithoutShutdown(ReportSettingsCheck("no display could be opened (" + why + ")"));
}

// The base class's OnInit is deliberately not called: it would parse the
// command line, and a player's start reads nothing from it (a store's
// launcher may pass arguments of its own); only a mod maker's option is
// looked for.
bool FrontendApp::OnInit()
{
    const StartupMode mode = m_mode;
    if (mode == StartupMode::Check)
        EndWithoutShutdown(ReportSettingsCheck());

    // A mod maker's settings are checked whole before anything starts. A
    // mistake that leaves nothing to launch starts no game and writes
    // nothing, and the program ends with a failure status once the player
    // has seen why; one about the window alone lets the game start and the
    // window show with that key's compiled-in value, as the player can mend
    // neither (the mod maker sees it with --check). A preview is the mod
    // maker's: any mistake stops it.
    const SettingsReview review = ReviewSettings(ReadSettingsFile(SettingsFilePath()));
    const std::optional<std::vector<LanguageTag>> languages = LanguagesOfStart(mode, argc, argc > 2 ? argv[2] : wxString());
    const Settings settings = review.SettingsFor(languages.value_or(std::vector<LanguageTag>{}));
    // The toolkit's log titles its dialog "<display name> Error", by default
    // after the program's file name: the window's title tells the player
    // whose message it is, the mod's and not some program's of its own.
    SetAppDisplayName(settings.title);
    const wxString refusal = review.Refusal(mode == StartupMode::Preview ? SettingsReview::Refuse::OnAnyError
                                                                         : SettingsReview::Refuse::WhenNothingCanStart);
    if (!refusal.empty())
    {
        ShowRefusal(refusal);
        return false;
    }
    if (!languages)
    {
        ShowRefusal(setting_rules::WithControlCharactersShown(
            "\"" + wxString(argv[2]) + "\" names no language: name one as locale names do, such as de, pt_BR or "
            "sr@latin"));
        return false;
    }

    EnterInstallationDirectory(settings);

    // The mod directory is opened before the game starts and held for the
    // whole run: the marker's test after the wait, the pictures and the
    // marker's write all name their files in what was opened here, so a link
    // swapped meanwhile by whoever may write the installation, during the
    // wait or while the window shows, redirects none of them. One that is
    // not there yet (the game may make it) is opened after the wait.
    const wxString modDirectoryPath = settings.LocalModDirectoryPath();
    auto modDirectory = std::make_shared<const platform::HeldDirectory>(modDirectoryPath);

    if (mode == StartupMode::Play)
    {
        GameLauncher launcher(settings.CommandLine(), settings.waitMilliseconds);
        launcher.Launch();
    }
    if (modDirectory->OpenError() != 0)
        modDirectory = std::make_shared<const platform::HeldDirectory>(modDirectoryPath);

    if (mode == StartupMode::Play && platform::CanReadRegularFile(*modDirectory, settings.markerName))
        EndWithoutShutdown(0);

    // A failed load has already logged why; its empty image gives an empty
    // picture.
    const SplashPicture picture(LoadSplashPicture(*modDirectory, settings.pictureName), modDirectory,
                                DoubleSizePictureName(settings.pictureName));
    SplashFrame* frame = new SplashFrame(nullptr, picture, settings, modDirectory,
                                         mode == StartupMode::Preview ? SplashFrame::MarkerUse::Never
                                                                      : SplashFrame::MarkerUse::Write);
    SetTopWindow(frame);
    return true;
}
