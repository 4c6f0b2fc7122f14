// The settings file's rules and reading, in-process: each rule with a table
// of good and bad values, the file as the toolkit's reader gives it back,
// and the compiled-in values when the file leaves a key out.
#include "beside_the_program.h"
#include "settings/closest_name.h"
#include "settings/setting_keys.h"
#include "settings/setting_rules.h"
#include "settings/settings_review.h"
#include "web_host_pattern.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <utility>
#include <string>
#include <vector>


namespace
{

using namespace setting_rules;

// Runs the settings rules on tables of UTF-8 literals and on whole settings files held in strings,
// where an empty problem text means that a value was accepted. A simple rule gets a list of these
// value and verdict pairs, which ExpectTable converts through U and hands to one checker.
// Whole-file tests go through Parse, whose review carries the settings, the errors, the warnings
// and the refused keys together. The BesideTheProgram tests write a real file first and read it by
// the path the program uses, so each removes what it wrote before its next round. Language tests
// take one review and ask it for the settings of different players.
struct Case
{
    const char* value; // UTF-8
    bool good;
};

// Decodes a literal as UTF-8 whatever the locale, which the plain conversion from a narrow string
// would not promise. FromUTF8 gives an empty string for bytes that are not valid UTF-8, so a
// mistyped escape in a table row would be tested as the empty value, and a row that expects a
// refusal would then pass for the wrong reason.
wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

// Takes a plain function pointer, so a checker fits only if it has one wxString parameter and
// returns its problem as a wxString. A rule that also needs a limit is wrapped first, as
// CheckTitle and CheckButton do below.
void ExpectTable(const std::vector<Case>& cases, wxString (*check)(const wxString&))
{
    for (const Case& item : cases)
    {
        const wxString problem = check(U(item.value));
        // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it. When a good
        // value is refused, the output ends with the checker's reason; when a bad value gets
        // through, nothing follows the colon.
        EXPECT_EQ(problem.empty(), item.good) << "value \"" << item.value << "\": " << problem.utf8_str();
    }
}

// Some literals are split, such as "a\x7f" "b", because a hex escape takes every hex digit that
// follows it: unsplit, the b would be read as part of the number. Keep the split wherever the next
// letter is 0 to 9 or a to f. Rows that belong together stand on both sides of a limit, such as
// COM9 refused and COM10 accepted, or the two long rows of x at the end for the length.
const std::vector<Case> NAME_CASES = {
    {"vostrelan", true},
    {"my-mod_2", true},
    {"yorvex1.bmp", true},
    {"Ørkenmod", true},
    {"日本語", true},
    {"a b", true},           // a blank inside is a name like any other
    {"$HOME", true},         // no shell reads it
    {"", false},
    {".", false},
    {"..", false},
    {"a..b", false},
    {"mod.", false},
    {"mod ", false},
    {"a/b", false},
    {"a\\b", false},
    {"C:", false},
    {"a<b", false},
    {"a>b", false},
    {"a\"b", false},
    {"a|b", false},
    {"a?b", false},
    {"a*b", false},
    {"a\tb", false},
    {"a\x7f" "b", false},
    {"a\xe2\x80\xae" "b", false}, // a right-to-left override
    {"a\xc2\x9b" "b", false},     // a terminal's CSI, one character of C1
    {"CON", false},
    {"con", false},
    {"nul.txt", false},
    {"AUX.tar.gz", false},
    {"PRN", false},
    {"COM1", false},
    {"com9.cfg", false},
    {"LPT1", false},
    {"LPT9.bmp", false},
    {"COM\xc2\xb9", false}, // COM with a superscript one
    {"LPT\xc2\xb2", false}, // and two
    {"com\xc2\xb3.txt", false}, // and three
    {"NUL .txt", false},
    {"COM0", false}, // Windows reserves the zero too
    {"lpt0.cfg", false},
    {"LPT0", false},
    {"COM10", true},
    {"LPT00", true},
    // Invisible characters that reorder or hide text, beside control ones.
    {"a\xc2\xad" "b", false},         // U+00AD SOFT HYPHEN
    {"a\xd8\x9c" "b", false},         // U+061C ARABIC LETTER MARK
    {"a\xe1\xa0\x8e" "b", false},     // U+180E MONGOLIAN VOWEL SEPARATOR
    {"a\xe2\x81\xa6" "b", false},     // U+2066 LEFT-TO-RIGHT ISOLATE
    {"a\xe2\x81\xa7" "b", false},     // U+2067 RIGHT-TO-LEFT ISOLATE
    {"a\xe2\x81\xa8" "b", false},     // U+2068 FIRST STRONG ISOLATE
    {"a\xe2\x81\xa9" "b", false},     // U+2069 POP DIRECTIONAL ISOLATE
    {"a\xef\xbf\xb9" "b", false},     // U+FFF9 INTERLINEAR ANNOTATION ANCHOR
    {"a\xef\xbf\xba" "b", false},     // U+FFFA INTERLINEAR ANNOTATION SEPARATOR
    {"a\xef\xbf\xbb" "b", false},     // U+FFFB INTERLINEAR ANNOTATION TERMINATOR
    {"a\xf3\xa0\x80\x80" "b", false}, // U+E0000, the first of the tag characters
    {"a\xf3\xa0\x80\x81" "b", false}, // U+E0001 LANGUAGE TAG
    {"a\xf3\xa0\x81\x81" "b", false}, // U+E0041 TAG LATIN CAPITAL LETTER A
    {"a\xf3\xa0\x81\xbf" "b", false}, // U+E007F CANCEL TAG, the last
    // Their visible neighbours stay.
    {"a\xc2\xae" "b", true},          // U+00AE REGISTERED SIGN
    {"a\xd8\x9b" "b", true},          // U+061B ARABIC SEMICOLON
    {"a\xef\xbf\xbc" "b", true},      // U+FFFC OBJECT REPLACEMENT CHARACTER
    {"a\xf0\x9f\x98\x80" "b", true},  // U+1F600, beyond the first 65536 like the tags
    {"CONSOLE", true},
    {"nullmod", true},
    {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", true},
    {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", false},
};

TEST(PlainName, TableOfNames)
{
    ExpectTable(NAME_CASES, CheckPlainName);
}

// "a b" is good in NAME_CASES and bad here, since this name also becomes the value of fs_game on
// the game's command line, where a blank would end it. The rows "..", CON and a/b show that the
// stricter check still refuses what a plain name may not be.
TEST(ModDirectory, IsAPlainNameThatStaysOneArgument)
{
    ExpectTable({{"vostrelan", true}, {"Ørkenmod", true}, {"a b", false}, {"it's", false}, {"..", false},
                 {"CON", false}, {"a/b", false}},
                CheckModDirectory);
}

TEST(GameProgram, TableOfPrograms)
{
    ExpectTable({{"quake3.exe", true},
                 {"bin\\mygame.exe", true},
                 {"bin/mygame.exe", true},
                 {"engine\\x64\\game.exe", true},
                 {"spiele\\Ørken.exe", true},
                 {"", false},
                 {"..\\game.exe", false},
                 {"bin\\..\\..\\game.exe", false},
                 {"C:\\Games\\game.exe", false},
                 {"C:game.exe", false},
                 {"\\game.exe", false},
                 {"/usr/bin/game", false},
                 {"\\\\server\\share\\game.exe", false},
                 {"bin\\", false},
                 {"bin\\\\game.exe", false},
                 {"my game.exe", false},
                 {"game.exe --fullscreen", false},
                 {"bin\\CON\\game.exe", false},
                 {"bin.\\game.exe", false},
                 {"game|x.exe", false},
                 {"game\n.exe", false},
                 // ".\\" is the installation itself
                 {".\\bin\\mygame.exe", true},
                 {"./quake3.exe", true},
                 {".\\", false},
                 {".\\..\\game.exe", false},
                 {".\\.\\game.exe", false},
                 {".game.exe", true}},
                CheckGameProgram);
}

// The names of files in the mod directory and of the mod directory itself:
// a folder in front is named as such, whatever the separator.
TEST(Names, AFolderInFrontIsNamedAsSuch)
{
    const struct
    {
        // Each row brings its own checker, so that the rules for a file and for a directory can
        // share one table while their messages differ: one says "in the mod directory", the other
        // "in the installation".
        wxString (*check)(const wxString&);
        const char* value;
        const char* reason; // nullptr: accepted
    } cases[] = {
        {CheckFileInModDirectory, "splash.bmp", nullptr},
        {CheckFileInModDirectory, "gfx\\splash.bmp", "write only a file name in the mod directory, no folders"},
        {CheckFileInModDirectory, "gfx/splash.bmp", "write only a file name in the mod directory, no folders"},
        {CheckFileInModDirectory, "..\\..\\secret.bmp", "no folders"},
        {CheckFileInModDirectory, "NUL.cfg", "is a device name"},
        {CheckFileInModDirectory, "", "is empty"},
        {CheckModDirectory, "mods\\orken", "write only a directory name in the installation, no folders"},
        {CheckModDirectory, "../elsewhere", "no folders"},
        {CheckModDirectory, "a b", "would split the game's fs_game argument"},
    };
    for (const auto& item : cases)
    {
        // The checker's result is a temporary that dies at the end of this statement, and the
        // UTF-8 buffer with it, so the bytes are copied into a string that the lines below can
        // search.
        const std::string reason(item.check(U(item.value)).utf8_str());
        // An accepted value is compared with the empty string, so that a failure prints the
        // unexpected reason. A refused one need only contain the fragment. For ..\..\secret.bmp
        // that fragment is "no folders": the message is about the folder, although the parts in
        // front are ".." as well.
        if (item.reason == nullptr)
            EXPECT_EQ(reason, "") << item.value;
        else
            EXPECT_NE(reason.find(item.reason), std::string::npos) << item.value << ": " << reason;
    }
}

// What the file's reader keeps whole but a mod maker rarely means.
TEST(Values, CommentsAndQuotesAreFoundWhereTheyTrap)
{
    const struct
    {
        const char* value;
        // A comment begins at a ';' or '#' that has a blank before it and a blank or the end of
        // the value after it. In "a ;b ; c" the first ';' is followed by b and is passed over, so
        // the part found is "; c". "Rock #1" has no blank after the '#' and "Burgfest;mod" none
        // before the ';', so neither holds a comment.
        const char* comment; // what CommentLikePart gives
        // True only when the value begins and ends with the same quote and these are two separate
        // characters. A lone quote, the mixed pair "a' and "Burg"fest, which ends in a letter, are
        // all left alone. With a comment behind the closing quote the value no longer ends in a
        // quote, so that row counts as a comment and not as quoted.
        bool quoted;
    } cases[] = {
        {"Burgfest ; my mod", "; my mod", false},
        {"Burgfest # my mod", "# my mod", false},
        {"Burgfest ;", ";", false},
        {"Burgfest;mod", "", false},
        {"C# ;-)", "", false}, // no blank after ';'
        {"a ;b ; c", "; c", false},
        {"Rock #1", "", false},
        {"\"Burgfest\"", "", true},
        {"'Burgfest'", "", true},
        {"\"Burgfest\" ; mine", "; mine", false},
        {"\"Burg\"fest", "", false},
        {"\"", "", false},
        {"'Tis the season", "", false},
        {"\"a'", "", false},
    };
    for (const auto& item : cases)
    {
        EXPECT_EQ(CommentLikePart(U(item.value)), U(item.comment)) << item.value;
        // Ties the checker to the finder: it must accept exactly the values in which
        // CommentLikePart finds nothing. The first byte of the expected comment is read directly,
        // so a row has to give an empty string there and not a null pointer.
        EXPECT_EQ(CheckNoComment(U(item.value)).empty(), *item.comment == '\0') << item.value;
        EXPECT_EQ(CheckNotQuoted(U(item.value)).empty(), !item.quoted) << item.value;
    }
    // The table checks only whether there is a complaint. These two lines check that the complaint
    // also tells the mod maker what to do.
    EXPECT_NE(CheckNoComment("Burgfest ; my mod").Find("a comment goes on a line of its own"), wxNOT_FOUND);
    EXPECT_NE(CheckNotQuoted("\"Burgfest\"").Find("write it without the quotes"), wxNOT_FOUND);
}

TEST(GameArguments, QuotesAreReadAsTheGamesRuntimeReadsThem)
{
    // An even run of backslashes before a quote leaves the quote its meaning, and an odd run makes
    // it text: "C:\\" is closed, while "C:\" stays open to the end and is refused. Inside quotes,
    // two quotes in a row stand for one quote of the text. So three quotes on their own open the
    // string, add a quote and never close it, whereas two simply open and close. An apostrophe has
    // no such meaning.
    ExpectTable({{"+set name \"Ørken Spieler\" +set a 1", true},
                 {"+set name \"Ørken Spieler +set a 1", false},
                 {"\"", false},
                 {"\"\"\"", false},
                 {"\"\"", true},
                 {"+set say \\\"hi", true},      // \" is a quote of the text
                 {"+set path \"C:\\\\\"", true}, // \\" is a backslash, then the closing quote
                 {"+set path \"C:\\\"", false},   // \" inside quotes leaves them open
                 {"it's fine", true}},
                CheckArgumentQuotes);
}

// The variable's name is matched in any case, so FS_GAME vostrelan is caught, but its value must
// match exactly, so Orken is not orken. Every fs_game counts: a first one that agrees does not
// excuse a second that names another directory. One without a value is refused too, while fs_gamex
// is a different variable and is ignored.
TEST(GameArguments, FsGameMustNameTheModDirectory)
{
    const struct
    {
        const char* arguments;
        const char* modDirectory;
        bool good;
    } cases[] = {
        {"+set fs_game orken +set r_fullscreen 1", "orken", true},
        {"+set vm_game 2", "orken", true}, // no fs_game: nothing to contradict
        {"+set fs_game vostrelan", "orken", false},
        {"+set FS_GAME vostrelan", "orken", false},
        {"+set fs_game \"orken\"", "orken", true},
        {"+set fs_game \"orken\"\"\"", "orken", false}, // two quotes inside quotes: orken"
        {"+set fs_game orken +set fs_game vostrelan", "orken", false},
        {"+set fs_game", "orken", false},
        {"+set fs_game Orken", "orken", false}, // another directory where names have case
        {"+set fs_gamex vostrelan", "orken", true},
        {"+set fs_game Ørkenmod", "Ørkenmod", true},
    };
    for (const auto& item : cases)
    {
        const wxString reason = CheckFsGame(U(item.arguments), U(item.modDirectory));
        EXPECT_EQ(reason.empty(), item.good) << item.arguments << ": " << reason.utf8_str();
        if (!item.good)
        {
            // Every refusal must offer the text to write, built from the mod directory and not
            // from the value found in the arguments. For "+set fs_game vostrelan" with the
            // directory orken that is "write fs_game orken".
            EXPECT_NE(reason.Find("write fs_game " + U(item.modDirectory)), wxNOT_FOUND) << reason.utf8_str();
        }
    }
}

TEST(ClosestName, SuggestsOnlyWhatIsClose)
{
    // WebPage is the beginning of WebPageButton, and Title differs from the other names in nearly
    // every letter. The list therefore holds both near neighbours and a lone short name, the two
    // situations in which a suggestion could go wrong.
    const std::vector<wxString> keys = {"Program", "Arguments", "ModDirectory", "WaitMilliseconds", "Title",
                                        "Picture", "Marker", "WebPage", "WebPageButton", "ExitButton"};
    const struct
    {
        const char* written;
        // Empty means that nothing is near enough to suggest. Two missing letters are forgiven in
        // WaitMilisecond, but not in Tit, where they are a large share of the word. Being the
        // beginning of a key is not enough either: Exit does not lead to ExitButton. A difference
        // in case alone still gets the key's proper spelling.
        const char* closest;
    } cases[] = {
        {"Titel", "Title"},          {"title", "Title"},       {"TITLE", "Title"},
        {"Programm", "Program"},     {"Argument", "Arguments"}, {"Mod Directory", "ModDirectory"},
        {"WaitMilisecond", "WaitMilliseconds"}, {"WebPageButon", "WebPageButton"},
        {"Webpage", "WebPage"},      {"Volume", ""},           {"Tit", ""},
        {"", ""},                    {"Pic", ""},              {"Exit", ""},
    };
    for (const auto& item : cases)
        EXPECT_EQ(ClosestName(U(item.written), keys), U(item.closest)) << item.written;
}

TEST(GameArguments, PrintableTextOnly)
{
    // Only the kind of characters is judged here. A tab or a line break is refused although a
    // blank is fine, and backslashes and quotes pass. Whether the quotes are closed and whether
    // fs_game agrees are separate checks with tables of their own.
    ExpectTable({{"+set fs_game mymod", true},
                 {"+set name \"Ørken Spieler\"", true},
                 {"-path C:\\Games\\x", true},
                 {"", false},
                 {"+set a 1\n+set b 2", false},
                 {"+set a\t1", false}},
                CheckGameArguments);
}

TEST(CommandLine, MustLeaveRoomForTheTerminator)
{
    // The second argument is the size of the whole buffer, terminator included. 4095 bytes and the
    // terminator fill 4096 exactly, so this is the longest line that fits; the next line is one
    // byte too long.
    EXPECT_TRUE(CheckCommandLineLength(wxString(4095, 'x'), 4096).empty());
    EXPECT_FALSE(CheckCommandLineLength(wxString(4096, 'x'), 4096).empty());
    // Counted in UTF-8 bytes: 2048 two-byte characters are 4096 bytes.
    EXPECT_FALSE(CheckCommandLineLength(wxString(2048, wxUniChar(0xE9)), 4096).empty());
    // 2047 characters of two bytes each make 4094 bytes, which fits. One more makes 4096, which
    // does not, although a count of characters would see only 2048.
    EXPECT_TRUE(CheckCommandLineLength(wxString(2047, wxUniChar(0xE9)), 4096).empty());
}

// Only plain ASCII digits are taken: signs, blanks, a decimal point, a hex prefix, an exponent and
// digits of other scripts are refused. Leading zeros are allowed and do not mean octal, so 00500
// is 500 and not 320. The longest row is 2 to the power of 64 plus 1, which arithmetic in 64 bits
// would wrap round to 1, a value that would look valid.
TEST(Wait, WholeMillisecondsUpToOneMinute)
{
    const struct
    {
        const char* value;
        bool good;
        unsigned long milliseconds;
    } cases[] = {
        {"0", true, 0},         {"3000", true, 3000},    {"60000", true, 60000}, {"00500", true, 500},
        {"60001", false, 0},    {"99999", false, 0},     {"100000", false, 0},   {"", false, 0},
        {"-1", false, 0},       {"+5", false, 0},        {"3.5", false, 0},      {"3 000", false, 0},
        {"0x10", false, 0},     {"1e3", false, 0},       {"\xd9\xa3", false, 0}, // an Arabic-Indic three
        {"18446744073709551617", false, 0},
    };
    for (const auto& item : cases)
    {
        // A value that no row expects, so that a write to the output shows. After a refusal the
        // variable must still hold 12345, which lets a caller put the default in it first and keep
        // that default when the text is bad.
        unsigned long milliseconds = 12345;
        const wxString problem = CheckWait(U(item.value), milliseconds);
        EXPECT_EQ(problem.empty(), item.good) << item.value;
        // Covers both outcomes in one comparison. "3000" must leave 3000, and "60001" must leave
        // the 12345 from above, not 60001 and not 0.
        EXPECT_EQ(milliseconds, item.good ? item.milliseconds : 12345UL) << item.value;
    }
}

// Binds the title's limit, which gives the checker the one-parameter shape that ExpectTable takes.
wxString CheckTitle(const wxString& value)
{
    return CheckText(value, TITLE_MAX_LENGTH);
}

// Does the same for labels with the limit of a button. Unlike CheckTitle it goes through
// CheckLabel, the rule that reads '&' as a mnemonic.
wxString CheckButton(const wxString& value)
{
    return CheckLabel(value, BUTTON_LABEL_MAX_LENGTH);
}

TEST(Texts, TitlesArePrintableAndBounded)
{
    // Control characters are refused wherever they stand, and a title of blanks alone counts as no
    // title. "no\xc2\xa0" "break" is good because U+00A0 comes right after U+009F, the last of the
    // refused range. The two rows of x stand on both sides of TITLE_MAX_LENGTH.
    ExpectTable({{"Yorvex", true},
                 {"Ørken – Die Rückkehr", true},
                 {"Tom & Jerry", true}, // a title shows '&' as it is
                 {"$HOME %PATH%", true},
                 {"", false},
                 {"   ", false},
                 {"line\nbreak", false},
                 {"tab\there", false},
                 {"bell\x07", false},
                 {"\xe2\x80\xae" "evil", false},
                 // C1, U+0080 to U+009F: U+009B is a terminal's CSI.
                 {"\xc2\x80" "first", false},
                 {"csi\xc2\x9b" "2J", false},
                 {"last\xc2\x9f", false},
                 {"no\xc2\xa0" "break", true}, // the first character after C1
                 {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", true},
                 {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", false}},
                CheckTitle);
}

TEST(Texts, LabelsReadAmpersandsAsTheToolkitDoes)
{
    // A single '&' marks the next character as the mnemonic and "&&" stands for a visible '&'.
    // "&Salt && Pepper" therefore has one mnemonic and is good, while "&Beenden &Jetzt" has two.
    // "Exit&" has nothing after the mark and "Tom & Jerry" only a blank, so both are refused here,
    // although a title may hold the latter.
    ExpectTable({{"  &Exit  ", true},
                 {"&Check it out", true},
                 {"Be&enden", true},
                 {"Salt && Pepper", true},
                 {"&Salt && Pepper", true},
                 {"No mnemonic", true},
                 {"&Beenden &Jetzt", false},
                 {"Exit&", false},
                 {"Tom & Jerry", false},
                 {"", false},
                 {"Zu\nviel", false},
                 {"xxxxxxxxxxxxxxxxxxxxxxxx", true},
                 {"xxxxxxxxxxxxxxxxxxxxxxxxx", false}},
                CheckButton);
}

// The same character can be good or bad depending on where it stands: '&', '+', ',' and '=' are
// refused in the path, as in /a&calc, and accepted after a '?' or '#', as in ?x=1&y=2. A '%' is
// refused in either place, even in a well-formed escape such as %41. The scheme must be written in
// lower case, and a port needs at least one digit and nothing but digits.
TEST(WebPage, TableOfAddresses)
{
    ExpectTable({{"http://www.example.com/yorvex", true},
                 {"https://mods.example.org/orken/news", true},
                 {"https://example.org", true},
                 {"https://example.org/", true},
                 {"http://localhost:8080/a-b_c.d~e", true},
                 {"", false},
                 {"ftp://example.org/", false},
                 {"HTTP://example.org/", false},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"//example.org/", false},
                 {"http://", false},
                 {"http:///path", false},
                 {"http://-example.org/", false},
                 {"http://example.org./", false},
                 {"http://user@example.org/", false},
                 {"http://example.org:/", false},
                 {"http://example.org:80x/", false},
                 {"http://ex ample.org/", false},
                 {"http://exämple.org/", false},
                 {"http://example.org/a b", false},
                 {"http://example.org/a&calc", false},
                 {"http://example.org/a|calc", false},
                 {"http://example.org/a;reboot", false},
                 {"http://example.org/$(id)", false},
                 {"http://example.org/`id`", false},
                 {"http://example.org/%PATH%", false},
                 {"http://example.org/a^b", false},
                 {"http://example.org/a'b", false},
                 {"http://example.org/a\"b", false},
                 {"http://example.org/a<b", false},
                 {"http://example.org/a>b", false},
                 {"http://example.org/a,b", false},
                 {"http://example.org/a+b", false},
                 {"http://example.org/a=b", false},
                 // A query and an anchor may hold ? = & # + , as well.
                 {"http://example.org/a?b=c", true},
                 {"http://example.org/a#b", true},
                 {"https://example.org/news?lang=de", true},
                 {"http://h/a?x=1&y=2#frag", true},
                 {"http://example.org/?q=a+b,c&&d==#x#y?z", true},
                 {"http://example.org/a#download", true},
                 {"http://example.org/a?x=%41", false},
                 {"http://example.org/a?x=%PATH%", false},
                 {"http://example.org/a?x=1|calc", false},
                 {"http://example.org/a?x=1;reboot", false},
                 {"http://example.org/a?x=$(id)", false},
                 {"http://example.org/a?x=`id`", false},
                 {"http://example.org/a?x=^&calc", false},
                 {"http://example.org/a?x=\"&calc&\"", false},
                 {"http://example.org/a?x='", false},
                 {"http://example.org/a?x=1 &calc", false},
                 {"http://example.org/a?x=<b", false},
                 {"http://example.org/a?x=!b!", false},
                 {"http://example.org/a#x(y)", false},
                 {"http://example.org/a\\b", false},
                 {"http://example.org/a\nb", false},
                 {"http://example.org/ä", false}},
                CheckWebPage);
}

// The host rule of the build option (CMakeLists.txt) and the program's rule
// agree on every host of this table.
TEST(WebPage, HostRuleIsTheBuildOptionsRule)
{
    // The macro must expand to a string literal, which is compiled here with the default grammar
    // of std::regex. The test only asks whether two answers agree, so a new host needs no verdict
    // beside it, but a mistake that both rules share would not show.
    const std::regex buildRule(FRONTEND_WEB_HOST_PATTERN);
    const char* hosts[] = {"www.example.com", "example.com:8080", "localhost", "a", "1", "a-b", "a.b.c",
                           "192.168.0.1", "a:1", "",  "-a", "a-", ".a", "a.", "a b", "a_b", "a:", ":80",
                           "a:b", "a:80:80", "ä.example", "a/b", "a@b", "a;b", "a:8080x", "a..b", "A-Z.09"};
    // regex_match requires the whole host to match. A search would be content with a part, so "a
    // b" or "a@b" would count as good because of the "a" at its start.
    for (const char* host : hosts)
        EXPECT_EQ(IsPlainWebHost(host), std::regex_match(host, buildRule)) << "host \"" << host << "\"";
}

// -- reading whole files ------------------------------------------------------

SettingsReview Parse(const std::string& text)
{
    // Reviews text from memory, so no file is touched. The name "mymod.ini" is what the messages
    // begin with, and tests below compare against it. The text is handed on as raw bytes, so the
    // rows with a byte order mark, a NUL or broken UTF-8 reach the reader unchanged.
    return ReviewSettings(SettingsFile{"mymod.ini", text, wxString()});
}

TEST(SettingsFile, NoKeysGivesTheCompiledInValuesByteForByte)
{
    // Four ways to say nothing: no bytes at all, only a comment, only section headers, and only
    // the UTF-8 byte order mark. Each has to be accepted, and the mark must not be taken for the
    // start of a key.
    for (const char* text : {"", "; nothing set\n", "[Game]\n[Splash]\n", "\xEF\xBB\xBF"})
    {
        const SettingsReview reading = Parse(text);
        // Stops the test here when the text was refused, since the comparisons below would then
        // only add noise. ASSERT leaves the whole test and not just this round, so the texts after
        // it are not tried.
        ASSERT_TRUE(reading.Refusal().empty()) << reading.Refusal().utf8_str();
        const Settings& settings = reading.settings;
        // The line is put together from the program and the arguments, and fs_game is filled in
        // from the mod directory. The result must still be the same text as the constant, so a
        // change to one of the compiled-in parts has to be made in the other as well.
        EXPECT_EQ(settings.CommandLine(), GAME_COMMAND_LINE);
        EXPECT_EQ(settings.waitMilliseconds, GAME_START_WAIT_MILLISECONDS);
        EXPECT_EQ(settings.ModDirectoryPath(), ".\\vostrelan");
        EXPECT_EQ(settings.PicturePath(), ".\\vostrelan\\yorvex1.bmp");
        EXPECT_EQ(settings.MarkerPath(), ".\\vostrelan\\yorvex.cfg");
        EXPECT_EQ(settings.title, "Yorvex");
        EXPECT_EQ(settings.exitButtonLabel, "  &Exit  ");
        EXPECT_EQ(settings.webPageButtonLabel, "&Check it out");
        EXPECT_EQ(settings.checkBoxLabel, "Don't display this screen again");
        EXPECT_EQ(settings.webPageAddress, "http://" FRONTEND_WEB_HOST "/yorvex");
    }
}

// Beyond giving every key, the text has details that a careless reader would spoil: CRLF ends,
// blanks around the first '=' and after 3000, \n and \t inside a path, and a title that begins
// with a quote but does not end with one. Arguments also stands before the ModDirectory it has to
// agree with, so the two can be compared only once the section has been read.
const char FULL_FILE[] = "; every key\r\n"
                         "[Game]\r\n"
                         "Program = tools\\Ørken.exe\r\n"
                         "Arguments=+set fs_game Ørkenmod \"quoted words\" C:\\new\\table\r\n"
                         "ModDirectory=Ørkenmod\r\n"
                         "WaitMilliseconds=3000   \r\n"
                         "\r\n"
                         "[Splash]\r\n"
                         "Picture=Wüste.bmp\r\n"
                         "Marker=gesehen.cfg\r\n"
                         "Title=\"Ørken\" – $HOME %PATH% ${USER}\r\n"
                         "ExitButton=&Beenden\r\n"
                         "WebPageButton=Mehr && &Neues\r\n"
                         "CheckBox=Nicht mehr &zeigen\r\n"
                         "WebPage=https://mods.example.org/orken\r\n";

TEST(SettingsFile, EveryKeyIsTakenAsWritten)
{
    const SettingsReview reading = Parse(FULL_FILE);
    ASSERT_TRUE(reading.Refusal().empty()) << reading.Refusal().utf8_str();
    const Settings& settings = reading.settings;
    // Backslashes and quotes are no escapes, and no environment variable
    // is expanded.
    EXPECT_EQ(settings.gameProgram, U("tools\\Ørken.exe"));
    // Had the reader turned escapes into characters, C:\new\table would now hold a line break and
    // a tab, and the argument check would have refused the file.
    EXPECT_EQ(settings.gameArguments, U("+set fs_game Ørkenmod \"quoted words\" C:\\new\\table"));
    EXPECT_EQ(settings.waitMilliseconds, 3000UL);
    EXPECT_EQ(settings.PicturePath(), U(".\\Ørkenmod\\Wüste.bmp"));
    EXPECT_EQ(settings.MarkerPath(), U(".\\Ørkenmod\\gesehen.cfg"));
    EXPECT_EQ(settings.title, U("\"Ørken\" – $HOME %PATH% ${USER}"));
    EXPECT_EQ(settings.exitButtonLabel, U("&Beenden"));
    EXPECT_EQ(settings.webPageButtonLabel, U("Mehr && &Neues"));
    EXPECT_EQ(settings.checkBoxLabel, U("Nicht mehr &zeigen"));
    EXPECT_EQ(settings.webPageAddress, "https://mods.example.org/orken");
}

TEST(SettingsFile, LeftOutArgumentsFollowTheModDirectory)
{
    // Section and key are in lower case on purpose, since both are matched in any case. With
    // Arguments left out, the compiled-in arguments are used with fs_game changed to orken.
    // Without that change the game would load vostrelan while the window looked for its files in
    // orken.
    const SettingsReview reading = Parse("[game]\nmoddirectory=orken\n");
    ASSERT_TRUE(reading.Refusal().empty()) << reading.Refusal().utf8_str();
    EXPECT_EQ(reading.settings.CommandLine(),
              "quake3.exe +set vm_cgame 2 +set vm_game 2 +set vm_ui 2 +set fs_game orken +set r_fullscreen 1");

    // Arguments that the file does give are kept word for word and nothing from the compiled-in
    // ones is added, so vm_game and r_fullscreen are gone. Only the program, which this file
    // leaves out, still comes from the compiled-in values.
    const SettingsReview own = Parse("[Game]\nArguments=+set fs_game orken +set a 1\nModDirectory=orken\n");
    ASSERT_TRUE(own.Refusal().empty()) << own.Refusal().utf8_str();
    EXPECT_EQ(own.settings.CommandLine(), "quake3.exe +set fs_game orken +set a 1");
}

TEST(SettingsFile, ASectionGivenTwiceIsReadAsOne)
{
    // The last header reopens [Game] in another case. Its key joins those from the first part, and
    // the [Splash] in between keeps its own title.
    const SettingsReview reading = Parse("[Game]\nWaitMilliseconds=5\n[Splash]\nTitle=A\n[game]\nModDirectory=b\n");
    ASSERT_TRUE(reading.Refusal().empty()) << reading.Refusal().utf8_str();
    EXPECT_EQ(reading.settings.waitMilliseconds, 5UL);
    EXPECT_EQ(reading.settings.modDirectory, "b");
    EXPECT_EQ(reading.settings.title, "A");

    const SettingsReview twice = Parse("[Game]\nWaitMilliseconds=5\n[Splash]\n[Game]\nWaitMilliseconds=6\n");
    EXPECT_NE(twice.Refusal().Find("line 5: WaitMilliseconds is given a second time (the first is on line 2;"), wxNOT_FOUND)
        << twice.Refusal().utf8_str();
}

// Each refused file: what the message must name.
struct Refusal
{
    // Labels the row in failure messages and is also the key looked up in windowOnly below, so
    // each name must be unique and spelt the same in both places.
    const char* name;
    // A std::string and not a char pointer, because some texts are put together at run time and
    // one holds a NUL byte, at which a pointer's text would end. That row passes its length
    // explicitly for the same reason.
    std::string text;
    // A fragment that may stand anywhere in the message, so a row can pin down just the words that
    // matter for it.
    const char* named;
};

TEST(SettingsFile, RefusedFilesNameTheKeyOrLine)
{
    // The row for the long command line counts on the compiled-in program: "quake3.exe " with its
    // blank takes 11 bytes, so 4096 - 11 letters make a line of exactly 4096 bytes, one more than
    // fits beside the terminator. The UTF-16 rows come with and without a byte order mark, because
    // the encoding has to be recognised in both cases.
    const Refusal refusals[] = {
        {"unknown key", "[Game]\nProgramm=x.exe\n", "[Game] Programm is no setting"},
        {"key of the other section", "[Splash]\nWaitMilliseconds=5\n", "[Splash] WaitMilliseconds is no setting"},
        {"unknown section", "[Audio]\nVolume=3\n", "[Audio] is no section"},
        {"section inside a section", "[Game/Extra]\nProgram=x.exe\n", "[Game/Extra] is no section"},
        {"key before any section", "Program=x.exe\n[Game]\n", "\"Program\" stands before any section"},
        {"empty value", "[Splash]\nTitle=\n", "[Splash] Title is empty"},
        {"blank value", "[Splash]\nTitle=   \n", "[Splash] Title is empty"},
        {"unsafe page", "[Splash]\nWebPage=http://example.org/a&calc\n", "[Splash] WebPage has '&' in its path"},
        {"percent in a query", "[Splash]\nWebPage=http://example.org/a?x=%41\n",
         "[Splash] WebPage has '%' in its query or anchor"},
        {"absolute program", "[Game]\nProgram=C:\\Windows\\notepad.exe\n", "[Game] Program is not relative"},
        {"wait too long", "[Game]\nWaitMilliseconds=60001\n", "[Game] WaitMilliseconds is more than 60000"},
        {"device name", "[Splash]\nMarker=NUL.cfg\n", "[Splash] Marker is a device name"},
        {"line without '='", "[Game]\nProgram\n", "line 2: '=' expected"},
        {"key given twice", "[Game]\nProgram=a.exe\nprogram=b.exe\n", "line 3: program is given a second time (the first is on line 2;"},
        // The reader skips blank lines; the findings name the file's own lines.
        {"key given twice after blank lines", "[Game]\n\nProgram=a.exe\n\r\n\nProgram=b.exe\n",
         "line 6: Program is given a second time (the first is on line 3; names match in any case, Title[pt_br] "
         "being Title[pt_BR]): remove one of the two"},
        {"line without '=' after blank lines", "\n[Game]\n\nProgram\n", "line 4: '=' expected"},
        {"text after a section", "[Game] x\n", "line 1: 'x' ignored after group header"},
        {"not UTF-8", "[Splash]\nTitle=\xD8rken\n", "is not UTF-8 text"},
        {"NUL byte", std::string("[Splash]\nTitle=a\0b\n", 18), "holds a NUL byte"},
        {"command line too long", "[Game]\nArguments=" + std::string(4096 - 11, 'x') + "\n",
         "[Game] Program and Arguments make a game command line of 4096 bytes"},
        // Traps that the reader would keep quietly.
        {"comment after a title", "[Splash]\nTitle = Burgfest ; my mod\n",
         "[Splash] Title ends with \"; my mod\", which the file keeps as part of the value: "
         "a comment goes on a line of its own"},
        {"comment after a number", "[Game]\nWaitMilliseconds = 3000 # three seconds\n",
         "[Game] WaitMilliseconds ends with \"# three seconds\""},
        {"quoted title", "[Splash]\nTitle = \"Burgfest\"\n", "[Splash] Title is in quotes, which would become part "
                                                             "of it: write it without the quotes"},
        {"quoted program", "[Game]\nProgram = \"bin\\my game.exe\"\n", "[Game] Program is in quotes"},
        {"fs_game against the file's mod directory", "[Game]\nModDirectory = orken\nArguments = +set fs_game vostrelan\n",
         "[Game] Arguments name fs_game vostrelan, but the mod directory is orken: write fs_game orken"},
        {"fs_game against the compiled-in mod directory", "[Game]\nArguments = +set fs_game orken\n",
         "[Game] Arguments name fs_game orken, but the mod directory is vostrelan: write fs_game vostrelan"},
        {"unbalanced quote", "[Game]\nArguments = +set fs_game vostrelan +set name \"Ørken +set a 1\n",
         "[Game] Arguments have a '\"' that nothing closes"},
        {"UTF-16 little-endian with BOM", Utf16("[Splash]\r\nTitle=a\r\n", false, true),
         "is UTF-16 text (Notepad's \"Unicode\"): save it as UTF-8"},
        {"UTF-16 big-endian with BOM", Utf16("[Splash]\r\nTitle=a\r\n", true, true), "is UTF-16 text"},
        {"UTF-16 little-endian", Utf16("[Splash]\nTitle=a\n", false, false), "is UTF-16 text"},
        {"UTF-16 big-endian", Utf16("[Splash]\nTitle=a\n", true, false), "is UTF-16 text"},
        {"picture in a folder", "[Splash]\nPicture = gfx\\splash.bmp\n",
         "[Splash] Picture names a folder: write only a file name in the mod directory, no folders"},
        {"marker in a folder", "[Splash]\nMarker = cfg/seen.cfg\n", "[Splash] Marker names a folder"},
        {"mod directory in a folder", "[Game]\nModDirectory = mods\\orken\n",
         "[Game] ModDirectory names a folder: write only a directory name in the installation, no folders"},
        {"misspelt key", "[Splash]\nTitel = Burgfest\n", "[Splash] Titel is no setting of that section; did you mean Title?"},
        {"key of the other section, misspelt", "[Splash]\nWaitMiliseconds = 5\n",
         "did you mean WaitMilliseconds in [Game]?"},
        // A terminal would act on the escape: the name is shown, not sent.
        {"escape sequence in a key's name", "[Splash]\n\x1B]0;owned\x07\x1B[2J=1\n",
         "[Splash] <U+001B>]0;owned<U+0007><U+001B>[2J is no setting of that section"},
        {"C1 escape in a key's name", "[Splash]\nTi\xC2\x9B" "2Jtle=1\n",
         "[Splash] Ti<U+009B>2Jtle is no setting of that section"},
        {"C1 escape in a value", "[Splash]\nTitle=a\xC2\x9B" "2Jb\n",
         "[Splash] Title contains a control character (U+009B)"},
        // Hidden text spelt in tag characters is named by its full code point.
        {"tag characters in a key's name", "[Splash]\nTi\xF3\xA0\x81\x81\xF3\xA0\x81\xBFtle=1\n",
         "[Splash] Ti<U+E0041><U+E007F>tle is no setting of that section"},
        {"a tag character in a value", "[Splash]\nTitle=a\xF3\xA0\x81\x81" "b\n",
         "[Splash] Title contains a control character (U+E0041)"},
        {"misspelt section", "[Splsh]\nTitle = Burgfest\n", "[Splsh] is no section of these settings ([Game] or "
                                                              "[Splash]); did you mean [Splash]?"},
    };
    // The mistakes about the window alone: the game starts all the same, the
    // window with the key's compiled-in value; a preview still stops.
    const std::set<std::string> windowOnly = {
        "key of the other section", "empty value", "blank value", "unsafe page", "percent in a query",
        "device name", "comment after a title", "quoted title", "picture in a folder", "marker in a folder",
        "misspelt key", "key of the other section, misspelt", "escape sequence in a key's name",
        "C1 escape in a key's name", "C1 escape in a value", "tag characters in a key's name",
        "a tag character in a value"};
    for (const Refusal& refusal : refusals)
    {
        const SettingsReview reading = Parse(refusal.text);
        // Without an argument, Refusal speaks only of mistakes that stop the game from starting.
        // It must be empty exactly for the rows listed in windowOnly, so a new row about the
        // window alone has to be added to that set as well, or this line fails.
        EXPECT_EQ(reading.Refusal().empty(), windowOnly.count(refusal.name) == 1) << refusal.name;
        // The strict form reports a mistake of either kind, so the checks below hold for every
        // row, whether or not the game would start.
        const std::string message(reading.Refusal(SettingsReview::Refuse::OnAnyError).utf8_str());
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the file's name without looking through the rest.
        EXPECT_EQ(message.rfind("mymod.ini", 0), 0U) << refusal.name << ": " << message;
        EXPECT_NE(message.find(refusal.named), std::string::npos) << refusal.name << ": " << message;
        EXPECT_NE(message.find(" The game was not started."), std::string::npos) << refusal.name << ": " << message;
        // Some findings end with a question such as "did you mean Title?". The sentence about the
        // game must follow it directly, with no full stop after the question mark.
        EXPECT_EQ(message.find("?."), std::string::npos) << refusal.name << ": " << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << refusal.name << ": one line";
        // The rows with escape sequences carry the raw byte in their text. The message may show it
        // only as <U+001B>, since a terminal that received the byte itself would obey it.
        EXPECT_EQ(message.find('\x1B'), std::string::npos) << refusal.name << ": no escape reaches a terminal";
        EXPECT_EQ(message.find("\xC2\x9B"), std::string::npos) << refusal.name << ": nor C1's";
    }

    // A file saved in another encoding: the line that holds the character.
    const SettingsReview latin1 = Parse("[Splash]\n\nTitle = Burgfest\nCheckBox = Nicht mehr \xFC\n");
    // Reading the first element of an empty vector is undefined, so the test has to stop here if
    // nothing was found.
    ASSERT_FALSE(latin1.errors.empty());
    // The byte FC cannot occur in UTF-8. It stands in the CheckBox line, which is the fourth
    // because the blank line after the header counts too.
    EXPECT_EQ(latin1.errors[0].line, 4);
}

TEST(SettingsFile, AReviewListsEveryFindingInTheFilesOrder)
{
    const std::string text = "[Game]\n"
                             "Programm = x.exe\n"
                             "Arguments = +set fs_game vostrelan ; the mod\n"
                             "WaitMilliseconds = 3000 ; three seconds\n"
                             "[Splash]\n"
                             "Title = \"Burgfest\"\n"
                             "Picture = gfx\\splash.bmp\n"
                             "Marker = seen.cfg\n"
                             "[Audoi]\n"
                             "Volume = 3\n";
    const SettingsReview review = Parse(text);
    // Each finding on the line it stands on, in the file's order.
    const std::vector<std::pair<std::string, int>> expected = {
        {"[Game] Programm is no setting of that section; did you mean Program?", 2},
        {"[Game] WaitMilliseconds ends with \"; three seconds\"", 4},
        {"[Splash] Title is in quotes", 6},
        {"[Splash] Picture names a folder", 7},
        {"[Audoi] is no section of these settings ([Game] or [Splash])", 9},
    };
    // The loop below uses one index for both lists, so their lengths must agree before it runs.
    ASSERT_EQ(review.errors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const std::string text(review.errors[i].Subject().utf8_str());
        // Compares only the beginning, so the expected texts can stop before the advice that
        // follows. The title's entry, for example, ends at "is in quotes".
        EXPECT_EQ(text.rfind(expected[i].first, 0), 0U) << text;
        EXPECT_EQ(review.errors[i].line, expected[i].second) << text;
    }
    // The game may read ';': only a warning, and the arguments are kept.
    ASSERT_EQ(review.warnings.size(), 1U);
    EXPECT_NE(review.warnings[0].Subject().Find("[Game] Arguments end with \"; the mod\""), wxNOT_FOUND);
    EXPECT_EQ(review.warnings[0].line, 3);
    // The comment-like end stays in the arguments, because a warning does not change a value. The
    // game gets the line just as it was written.
    EXPECT_EQ(review.settings.gameArguments, "+set fs_game vostrelan ; the mod");
    EXPECT_EQ(review.settings.markerName, "seen.cfg");
    std::vector<wxString> refused;
    // Holds only known keys whose value was turned down. Programm and the section [Audoi] are
    // errors too, but belong to no known key, and Arguments was only warned about, so none of them
    // is in the list.
    for (const SettingKey* key : review.refusedKeys)
        refused.push_back(key->name);
    EXPECT_EQ(refused, (std::vector<wxString>{"WaitMilliseconds", "Title", "Picture"}));

    // A start shows the first finding, as the only one it names, with its line.
    EXPECT_NE(review.Refusal().Find("mymod.ini line 2: [Game] Programm is no setting"), wxNOT_FOUND)
        << review.Refusal().utf8_str();
}

// The line each finding stands on, found by the front end's own scan of the
// text, and whether part of the file was read by no rule: (case, text, the
// first finding's words, its line, part lost).
TEST(SettingsFile, EachFindingKeepsItsLine)
{
    const struct
    {
        const char* name;
        std::string text;
        // The beginning of the first error's text. Later errors are not looked at, so a row whose
        // file gives more than one must expect the one that comes first.
        const char* finding;
        // Counted in the file itself, blank lines and comments included. A finding that concerns
        // two keys takes the line of one of them: the long command line is reported at Arguments,
        // and a clash of names at Marker.
        int line;
        // True when keys stood where no rule could reach them: before the first section, or under
        // a header that is not one of the known sections. A misspelt key inside a known section
        // loses nothing else, so it stays false.
        bool lost;
    } cases[] = {
        {"value", "; mine\n[Splash]\n\nTitle =\n", "[Splash] Title is empty: write a value", 4, false},
        {"CRLF and blanks around the key", "[Splash]\r\n\r\n  title   = \"a\"\r\n", "[Splash] Title is in quotes", 3,
         false},
        {"key given twice: the later value's line", "[Game]\nWaitMilliseconds=1\nWaitMilliseconds=x\n",
         "WaitMilliseconds is given a second time (the first is on line 2;", 3, false},
        {"section reopened", "[Game]\n[Splash]\n[Game]\nProgram=/x\n", "[Game] Program is not relative", 4, false},
        {"key before any section", "\nProgram = x.exe\n[Game]\n",
         "\"Program\" stands before any section ([Game] or [Splash]): move it under [Game]", 2, true},
        {"unknown key before any section", "Volume = 3\n", "\"Volume\" stands before any section ([Game] or [Splash]): "
                                                         "move it under its section", 1, true},
        {"misspelt section", "[Game]\n[Splsh]\nTitle = a\n", "[Splsh] is no section", 2, true},
        {"section in a section", "[Game]\n\n[Game/Extra]\n", "[Game/Extra] is no section", 3, true},
        {"unknown key: the rest is read", "[Splash]\nTitel = a\n", "[Splash] Titel is no setting", 2, false},
        {"unknown key: the section's keys", "[Game]\n\nVolume = 3\n",
         "[Game] Volume is no setting of that section: write one of Program, ModDirectory, Arguments, "
         "WaitMilliseconds", 3, false},
        {"command line too long: the arguments' line", "[Game]\nProgram = a.exe\nArguments=" + std::string(4090, 'x') +
         "\n", "[Game] Program and Arguments make", 3, false},
        {"marker named like the picture", "[Splash]\nMarker = YORVEX1.bmp\n",
         "[Splash] Marker YORVEX1.bmp is also the name of the picture yorvex1.bmp", 2, false},
        {"marker named like one language's picture", "[Splash]\nPicture[de] = seen.cfg\nMarker = seen.cfg\n",
         "[Splash] Marker seen.cfg is also the name of the picture seen.cfg", 3, false},
        {"marker named like the icon", "[Splash]\nIcon = seen.cfg\nMarker = SEEN.cfg\n",
         "[Splash] Marker SEEN.cfg is also the name of the icon seen.cfg", 3, false},
        {"an icon in a folder", "[Splash]\nIcon = gfx\\icon.png\n", "[Splash] Icon names a folder", 2, false},
        {"an icon for no language", "[Splash]\nIcon[de-DE] = icon.png\n", "[Splash] Icon[de-DE] names no language", 2,
         false},
        {"marker named like a double-size copy", "[Splash]\nPicture[de] = de.png\nMarker = DE@2x.png\n",
         "[Splash] Marker DE@2x.png is also the name of the picture de.png or its double-size copy", 3, false},
        // Values for one language.
        {"a key of the game", "[Game]\nProgram[de] = spiel.exe\n",
         "[Game] Program[de] is the same in every language (one game and one marker serve them all): write Program "
         "without [de]", 2, false},
        {"the marker", "[Splash]\nMarker[de] = gesehen.cfg\n", "[Splash] Marker[de] is the same in every language", 2, false},
        {"a Windows name", "[Splash]\nTitle[de-DE] = Titel\n",
         "[Splash] Title[de-DE] names no language: write a language as locale names write it, such as Title[de], "
         "Title[pt_BR] or Title[sr@latin]", 2, false},
        {"a codeset", "[Splash]\nTitle[de_DE.UTF-8] = Titel\n", "[Splash] Title[de_DE.UTF-8] names no language", 2, false},
        {"an empty tag", "[Splash]\n\nTitle[] = Titel\n", "[Splash] Title[] names no language", 3, false},
        // Tags that look like languages but name none a player's system names.
        {"a country for a language", "[Splash]\nTitle[jp] = Taitoru\n",
         "[Splash] Title[jp] names no language a player's system names: write Title[ja]", 2, false},
        {"a withdrawn code with a region", "[Splash]\nCheckBox[iw_IL] = a\n",
         "[Splash] CheckBox[iw_IL] names no language a player's system names: write CheckBox[he_IL]", 2, false},
        {"a made-up code", "[Splash]\nPicture[xde] = a.png\n",
         "[Splash] Picture[xde] names no language a player's system names: write the language's two-letter code", 2,
         false},
        {"no closing bracket", "[Splash]\nTitle[de = Titel\n", "[Splash] Title[de names no language", 2, false},
        {"two tags", "[Splash]\nTitle[de][at] = Titel\n", "[Splash] Title[de][at] names no language", 2, false},
        {"the same language in another case", "[Splash]\nTitle[pt_BR] = a\nTitle[pt_br] = b\n",
         "Title[pt_br] is given a second time (the first is on line 2;", 3, false},
        {"an empty value", "[Splash]\nTitle[de] =\n",
         "[Splash] Title[de] is empty: write a value, or remove the line to give this language the plain Title", 2,
         false},
        {"quotes around a value", "[Splash]\nTitle = Skyforge\nTitle[de] = \"Himmelsschmiede\"\n",
         "[Splash] Title[de] is in quotes, which would become part of it: write it without the quotes", 3, false},
        {"a comment after a label", "[Splash]\nExitButton[de] = &Beenden ; quit\n",
         "[Splash] ExitButton[de] ends with \"; quit\", which the file keeps as part of the value", 2, false},
        {"a comment after a page", "[Splash]\nWebPage[de] = https://example.com/de # German\n",
         "[Splash] WebPage[de] ends with \"# German\"", 2, false},
        {"the page's rule", "[Splash]\nWebPage[de] = ftp://example.com/\n", "[Splash] WebPage[de] ", 2, false},
        {"a misspelt key with a tag", "[Splash]\nTitel[de] = a\n",
         "[Splash] Titel[de] is no setting of that section; did you mean Title?", 2, false},
    };
    for (const auto& item : cases)
    {
        // Adds the row's name to every failure inside this round, which the checks themselves do
        // not print.
        SCOPED_TRACE(item.name);
        const SettingsReview review = Parse(item.text);
        ASSERT_FALSE(review.errors.empty());
        EXPECT_EQ(std::string(review.errors[0].Subject().utf8_str()).rfind(item.finding, 0), 0U)
            << review.errors[0].Subject().utf8_str();
        EXPECT_EQ(review.errors[0].line, item.line);
        EXPECT_EQ(review.sectionsLost, item.lost);
    }

    // A mod directory the reader kept from every rule blames no fs_game.
    const SettingsReview lost = Parse("ModDirectory = orken\n[Game]\nArguments = +set fs_game orken\n");
    ASSERT_FALSE(lost.errors.empty());
    // The arguments name orken while the compiled-in directory is vostrelan, so comparing the two
    // would give a second error. Exactly one error shows that the comparison is left out when the
    // file's own ModDirectory could not be read. It would only send the mod maker to the wrong
    // line.
    EXPECT_EQ(lost.errors.size(), 1U) << lost.errors.back().Subject().utf8_str();
    EXPECT_TRUE(lost.errors[0].Subject().StartsWith("\"ModDirectory\" stands before any section"));
}

TEST(SettingsFile, WhatOnlyWarnsStillStarts)
{
    // Arguments that load no mod start the game without it.
    const SettingsReview noMod = Parse("[Game]\nArguments = +set r_fullscreen 1 +set com_hunkmegs 256\n");
    EXPECT_TRUE(noMod.Refusal().empty()) << noMod.Refusal().utf8_str();
    ASSERT_EQ(noMod.warnings.size(), 1U);
    EXPECT_EQ(noMod.warnings[0].Subject(),
              "[Game] Arguments give no fs_game, so the game starts without the mod: add +set fs_game vostrelan");
    EXPECT_EQ(noMod.warnings[0].line, 2);

    const SettingsReview reading = Parse("[Game]\nArguments = +set fs_game vostrelan +say a ; b\n");
    EXPECT_TRUE(reading.Refusal().empty()) << reading.Refusal().utf8_str();
    // "; b" looks like a comment by the rule tested above and would be an error in a title. In the
    // arguments it has to reach the game untouched.
    EXPECT_EQ(reading.settings.CommandLine(), "quake3.exe +set fs_game vostrelan +say a ; b");
}

TEST(SettingsFile, AProgramInTheInstallationItselfIsStartedAsWritten)
{
    for (const char* program : {".\\bin\\mygame.exe", "./quake3.exe"})
    {
        const SettingsReview reading = Parse(std::string("[Game]\nProgram = ") + program + "\n");
        ASSERT_TRUE(reading.Refusal().empty()) << reading.Refusal().utf8_str();
        EXPECT_EQ(reading.settings.gameProgram, program);
    }
}

TEST(SettingsFile, TheLongestCommandLineThatFitsIsTaken)
{
    // "quake3.exe " is 11 bytes: 4084 more make 4095, the buffer less its terminator.
    const SettingsReview reading = Parse("[Game]\nArguments=" + std::string(4084, 'x') + "\n");
    EXPECT_TRUE(reading.Refusal().empty()) << reading.Refusal().utf8_str();
    EXPECT_EQ(reading.settings.CommandLine().length(), 4095U);
}

// A mistake about the window alone starts the game as the file says; the
// refused key keeps its compiled-in value, and a marker that would replace a
// picture never does: (case, file, the player's languages, the title, the
// picture, the marker).
TEST(SettingsFile, AMistakeAboutTheWindowAloneKeepsThatKeysCompiledInValue)
{
    // A clash of names can take two steps to settle. With Picture = yorvex.cfg and Marker =
    // YORVEX.cfg the marker first falls back to yorvex.cfg, but that is still the picture's name,
    // so the picture falls back as well, to yorvex1.bmp. With seen.cfg for both, the marker's
    // fallback is already a different name and the picture keeps seen.cfg. Names are compared in
    // any case, as YORVEX1.bmp shows.
    const struct
    {
        const char* name;
        std::string text;
        // The player's languages in order of preference. An empty list asks for the plain values.
        // The rows about a picture for German name "de", since that picture is used only for such
        // a player.
        std::vector<wxString> player;
        const char* title;
        const char* picture;
        const char* marker;
    } cases[] = {
        {"empty title", "[Splash]\nTitle =\nPicture = p.png\n", {}, "Yorvex", "p.png", "yorvex.cfg"},
        {"misspelt key for a language", "[Splash]\nWebPageButon[de] = Mehr\nTitle = T\n", {"de"}, "T", "yorvex1.bmp",
         "yorvex.cfg"},
        {"marker named like the picture", "[Splash]\nMarker = YORVEX1.bmp\n", {}, "Yorvex", "yorvex1.bmp", "yorvex.cfg"},
        {"picture named like the compiled-in marker too", "[Splash]\nPicture = yorvex.cfg\nMarker = YORVEX.cfg\n", {},
         "Yorvex", "yorvex1.bmp", "yorvex.cfg"},
        {"a language's picture named like the compiled-in marker",
         "[Splash]\nPicture[de] = yorvex.cfg\nMarker = yorvex.cfg\n", {"de"}, "Yorvex", "yorvex1.bmp", "yorvex.cfg"},
        {"a language's picture named like the marker", "[Splash]\nPicture[de] = seen.cfg\nMarker = seen.cfg\n", {"de"},
         "Yorvex", "seen.cfg", "yorvex.cfg"},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.name);
        const SettingsReview review = Parse(item.text);
        ASSERT_FALSE(review.errors.empty());
        // The same finding is judged twice: it does not keep the game from starting, but the
        // strict form on the next line must still report it.
        EXPECT_TRUE(review.Refusal().empty()) << review.Refusal().utf8_str();
        EXPECT_FALSE(review.Refusal(SettingsReview::Refuse::OnAnyError).empty());
        const Settings settings = review.SettingsFor(PlayerLanguages(item.player));
        EXPECT_EQ(settings.title, U(item.title));
        EXPECT_EQ(settings.pictureName, U(item.picture));
        EXPECT_EQ(settings.markerName, U(item.marker));
    }

    // A mistake about the launch refuses the start, named first whatever
    // stands before it.
    const SettingsReview both = Parse("[Splash]\nTitle =\n[Game]\nProgram = /x\n");
    EXPECT_EQ(both.Refusal(), "mymod.ini line 4: [Game] Program is not relative to the installation: write its path "
                              "from the installation's directory, such as bin\\game.exe. The game was not started.");
}

// Languages a player's system names: two letters, or three where a
// language has no two; the three of a language with two are a warning.
TEST(LanguageValues, ATagMustNameALanguageAPlayersSystemNames)
{
    for (const char* tag : {"de", "pt_BR", "sr@latin", "ast", "fil", "ber_MA", "yue_HK", "nds", "zu"})
    {
        const SettingsReview review = Parse(std::string("[Splash]\nTitle = T\nTitle[") + tag + "] = t\n");
        // Both lists must be empty, so that these tags pass without even a warning. That is what
        // sets them apart from "deu" below.
        EXPECT_TRUE(review.errors.empty() && review.warnings.empty()) << tag;
    }
    // "jp" is a country's code where the language is "ja", "und" is the standard code for an
    // undetermined language, and "qaa" is set aside for private use. A region does not help
    // either: zz_ZZ has the right shape and is still refused.
    for (const char* tag : {"jp", "xx", "qaa", "und", "zz_ZZ", "xyz", "zzz"})
    {
        const SettingsReview review = Parse(std::string("[Splash]\nTitle = T\nTitle[") + tag + "] = t\n");
        EXPECT_EQ(review.errors.size(), 1U) << tag;
    }
    // German has the two-letter code "de", so "deu" is a real language in a form that locale names
    // do not use. It gives a warning and no error.
    EXPECT_EQ(Parse("[Splash]\nTitle = T\nTitle[deu] = t\n").warnings.size(), 1U);
}

// A key without a compiled-in value has none until the file gives one,
// plainly or for a language.
TEST(SettingsFile, TheIconIsOnlyWhatTheFileNames)
{
    EXPECT_EQ(Parse("").settings.iconName, "");
    const SettingsReview review = Parse("[Splash]\nIcon = icon.png\nIcon[de] = icon-de.png\n");
    // The text after << is evaluated only when the check fails, and then there is at least one
    // error, so reading the first one is in order.
    ASSERT_TRUE(review.errors.empty()) << review.errors[0].Subject().utf8_str();
    EXPECT_EQ(review.SettingsFor({}).iconName, "icon.png");
    // The encoding is dropped from de_AT.UTF-8, and as nothing is given for de_AT the value for de
    // is used.
    EXPECT_EQ(review.SettingsFor(PlayerLanguages({"de_AT.UTF-8"})).iconName, "icon-de.png");
    // With only a German icon in the file, a player without a language gets none. A value for one
    // language never stands in for the missing plain one.
    EXPECT_EQ(Parse("[Splash]\nIcon[de] = icon-de.png\n").SettingsFor({}).iconName, "");
}

// -- the file beside the program ---------------------------------------------

TEST_F(BesideTheProgram, ANameWhoseExtensionWindowsHidIsRefusedWithTheRightName)
{
    // The file's name without its directory, since the message tells the player what to rename the
    // file to and not where to move it.
    const wxString name = wxFileName(m_settings).GetFullName();
    for (const char* extension : {".txt", ".ini"})
    {
        WriteFile(m_settings + extension, "[Splash]\nTitle = Burgfest\n");
        // Read through the same path function as a normal start, not through the name just
        // written. Nothing lies at the expected path in this round, so the message must come from
        // noticing the file with the extra extension.
        const SettingsReview review = ReviewSettings(ReadSettingsFile(SettingsFilePath()));
        EXPECT_EQ(review.Refusal(), m_settings + extension + ": Windows hid the extension: rename it to " + name +
                                        ". The game was not started.");
        // Otherwise this file would still be there in the next round and in the part after the
        // loop, which has to begin with no such file.
        wxRemoveFile(m_settings + extension);
    }
    // Beside the right name, the other is just another file.
    WriteFile(m_settings, "[Splash]\nTitle = Burgfest\n");
    WriteFile(m_settings + ".txt", "[Splash]\nTitle = Other\n");
    const SettingsReview review = ReviewSettings(ReadSettingsFile(SettingsFilePath()));
    EXPECT_TRUE(review.Refusal().empty()) << review.Refusal().utf8_str();
    // The refusal is only for a missing settings file. Once the right one is there, its title is
    // taken and the .txt beside it is neither read nor mentioned.
    EXPECT_EQ(review.settings.title, "Burgfest");
}

// The bound on the file's size, in bytes as they lie on the disk: a file of
// one byte more than 64 KiB is refused unread (the check's side:
// tests/app/settings_check_test.cpp).
TEST_F(BesideTheProgram, TheSizeBoundLetsExactly64KiBThrough)
{
    const struct
    {
        std::size_t size;
        bool refused;
    } cases[] = {{65535, false}, {65536, false}, {65537, true}, {1024 * 1024, true}};
    // Ends by opening a comment, so that the filler written after it is skipped and the title is
    // the only value, whatever the size of the file.
    const std::string head = "[Splash]\nTitle = Largest\n; ";
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.size);
        // Fills the file to the exact byte: the head has 27 bytes and the final line break 1, so
        // for 65536 there are 65508 letters x in between. The head must stay plain ASCII without
        // CRLF, or the sizes in the table would have to be counted anew.
        WriteFile(m_settings, head + std::string(item.size - head.size() - 1, 'x') + "\n");
        const SettingsReview review = ReviewSettings(ReadSettingsFile(SettingsFilePath()));
        if (item.refused)
            EXPECT_EQ(std::string(review.Refusal().utf8_str()),
                      std::string(m_settings.utf8_str()) +
                          ": is larger than 65536 bytes. The game was not started.");
        else
        {
            EXPECT_TRUE(review.Refusal().empty()) << review.Refusal().utf8_str();
            // Shows that a file at the bound is really read and not just let through with the
            // compiled-in title.
            EXPECT_EQ(review.settings.title, "Largest");
        }
        wxRemoveFile(m_settings);
    }
}

} // namespace

// Stands outside the unnamed namespace because the linker has to find it. The test that follows is
// still run: gtest registers each TEST while static objects are set up, before main begins, so its
// place in the file does not matter.
int main(int argc, char** argv)
{
    return RunTestsWithTheToolkit(argc, argv);
}

// -- values for one language ---------------------------------------------------

const char LANGUAGES_FILE[] = "[Splash]\n"
                              "Title = Skyforge\n"
                              "Title[de] = Himmelsschmiede\n"
                              "Title[pt_BR] = Forja Celeste\n"
                              "Title[pt] = Forja do Céu\n"
                              "Picture[de] = splash-de.png\n"
                              "CheckBox[sr@latin] = Ne prikazuj više\n"
                              "WebPage[pt_br] = https://example.com/pt?lang=br\n";

TEST(LanguageValues, EachKeyTakesTheValueOfThePlayersFirstLanguageThatHasOne)
{
    const SettingsReview review = Parse(LANGUAGES_FILE);
    ASSERT_TRUE(review.errors.empty()) << review.errors[0].Subject().utf8_str();
    // The languages in the order in which the file first names them, each once. Title[de] and
    // Picture[de] make one entry, and so do Title[pt_BR] and WebPage[pt_br], under the spelling
    // that came first.
    std::vector<std::string> served;
    for (const LanguageTag& tag : review.Languages())
        served.push_back(tag.Name().utf8_string());
    EXPECT_EQ(served, (std::vector<std::string>{"de", "pt_BR", "pt", "sr@latin"}));

    // What a player without a language gets. The file gives no plain checkbox text or page, so
    // these two are the compiled-in values, and the rows below use them wherever no language
    // applies.
    const Settings plain = review.SettingsFor({});
    const std::string box = plain.checkBoxLabel.utf8_string();
    const std::string page = plain.webPageAddress.utf8_string();
    const struct
    {
        // Preferred language first, in the forms a system gives them. pt_PT finds no value of its
        // own and falls back to pt for the title, but not to pt_BR for the page. sr_RS@latin loses
        // its region and keeps @latin. uk_UA finds nothing, so the next language, de, is asked.
        std::vector<wxString> player;
        std::string title;
        std::string picture;
        // In the Serbian text the last letter is written as \x65, because a plain e after \xa1
        // would be read as another digit of that escape.
        std::string checkBox;
        std::string page;
    } cases[] = {
        {{}, "Skyforge", "yorvex1.bmp", box, page},
        {{"de_AT.UTF-8"}, "Himmelsschmiede", "splash-de.png", box,
         page},
        {{"pt_BR"}, "Forja Celeste", "yorvex1.bmp", box, "https://example.com/pt?lang=br"},
        {{"pt_PT"}, "Forja do C\xc3\xa9u", "yorvex1.bmp", box,
         page},
        {{"sr_RS@latin"}, "Skyforge", "yorvex1.bmp", "Ne prikazuj vi\xc5\xa1\x65", page},
        {{"uk_UA", "de"}, "Himmelsschmiede", "splash-de.png", box,
         page},
        // Each key on its own: Serbian has only the checkbox, German the title.
        {{"sr@latin", "de"}, "Himmelsschmiede", "splash-de.png", "Ne prikazuj vi\xc5\xa1\x65",
         page},
    };
    for (const auto& item : cases)
    {
        const Settings settings = review.SettingsFor(PlayerLanguages(item.player));
        // Only the first language goes into the failure message, and the empty list has none to
        // read, which is why it is tested before front() is called.
        const std::string who = item.player.empty() ? "no language" : item.player.front().utf8_string();
        EXPECT_EQ(settings.title.utf8_string(), item.title) << who;
        EXPECT_EQ(settings.pictureName.utf8_string(), item.picture) << who;
        EXPECT_EQ(settings.checkBoxLabel.utf8_string(), item.checkBox) << who;
        EXPECT_EQ(settings.webPageAddress.utf8_string(), item.page) << who;
    }
    EXPECT_EQ(review.LineFor(KeyOf(&Settings::title), PlayerLanguages({"pt_BR"})), 4);
    EXPECT_EQ(review.LineFor(KeyOf(&Settings::title), PlayerLanguages({"fr"})), 2);
}
