// Stand-in for the game and for the browser opener on Linux, installed under
// the name of the program it replaces. Every start appends one JSON line to
// $STANDIN_RECORDS/<name>.jsonl, {"event": "start", "argv", "cwd", "time",
// "launched", "pid"}: "time" is its first instruction, "launched" the moment
// its parent started it (the kernel's record of the fork, in clock ticks).
// Then it prints some chatter and lingers for $STANDIN_LINGER_<NAME> seconds
// if that is set, the way the real programs may, and records {"event":
// "end", "time", "pid"}. Compiled, so that its "time" is a few hundred
// microseconds after the exec: the benchmarks time the launch by it.
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace
{
double Seconds(const timespec& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Now(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return Seconds(now);
}

// The fork's moment as a Unix time: the kernel counts it in clock ticks
// since boot, so it is truncated to the tick, never later than the fork.
double Launched()
{
    std::FILE* stat = std::fopen("/proc/self/stat", "r");
    if (stat == nullptr)
        return 0;
    char text[1024] = "";
    const size_t length = std::fread(text, 1, sizeof text - 1, stat);
    std::fclose(stat);
    text[length] = '\0';
    // Fields after the command's name, which may hold anything but ends at
    // the last ')': the state is field 3, the start time field 22.
    const char* field = std::strrchr(text, ')');
    if (field == nullptr)
        return 0;
    for (int number = 2; number < 22 && field != nullptr; ++number)
        field = std::strchr(field + 1, ' ');
    if (field == nullptr)
        return 0;
    const double since_boot = std::strtod(field + 1, nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return Now(CLOCK_REALTIME) - (Now(CLOCK_BOOTTIME) - since_boot);
}

void AppendEscaped(std::string& out, unsigned code)
{
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
    out += escaped;
}

// The length of the valid UTF-8 sequence at `text` and its code point, or 0.
size_t Utf8Sequence(const unsigned char* text, size_t left, unsigned& code)
{
    const unsigned lead = text[0];
    const size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead <= 0xF4 ? 4 : 0;
    if (length == 0 || length > left)
        return 0;
    code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i)
    {
        if ((text[i] & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (text[i] & 0x3F);
    }
    const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// `text` as a JSON string in plain ASCII, as Python's json.dumps writes a
// command-line argument: UTF-8 as \u escapes, and each byte that is no
// part of valid UTF-8 as the lone surrogate U+DC80-U+DCFF.
std::string JsonString(const char* text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const size_t size = std::strlen(text);
    std::string out = "\"";
    for (size_t i = 0; i < size;)
    {
        const unsigned byte = bytes[i];
        unsigned code = 0;
        if (byte >= 0x20 && byte < 0x7F)
        {
            if (byte == '"' || byte == '\\')
                out += '\\';
            out += static_cast<char>(byte);
            ++i;
        }
        else if (byte < 0x80)
        {
            AppendEscaped(out, byte);
            ++i;
        }
        else if (const size_t length = Utf8Sequence(bytes + i, size - i, code))
        {
            if (code >= 0x10000)
            {
                AppendEscaped(out, 0xD800 + ((code - 0x10000) >> 10));
                AppendEscaped(out, 0xDC00 + ((code - 0x10000) & 0x3FF));
            }
            else
            {
                AppendEscaped(out, code);
            }
            i += length;
        }
        else
        {
            AppendEscaped(out, 0xDC00 + byte);
            ++i;
        }
    }
    return out + "\"";
}

bool AppendRecord(const std::string& path, const std::string& line)
{
    std::FILE* records = std::fopen(path.c_str(), "a");
    if (records == nullptr)
        return false;
    std::fprintf(records, "%s\n", line.c_str());
    return std::fclose(records) == 0;
}

std::string Number(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
}  // namespace

int main(int argc, char** argv)
{
    const double now = Now(CLOCK_REALTIME);
    const char* records = std::getenv("STANDIN_RECORDS");
    if (records == nullptr || argc < 1)
        return 2;
    const char* slash = std::strrchr(argv[0], '/');
    const std::string name = slash ? slash + 1 : argv[0];
    const std::string path = std::string(records) + "/" + name + ".jsonl";

    std::string arguments = "[";
    for (int i = 1; i < argc; ++i)
        arguments += (i > 1 ? ", " : "") + JsonString(argv[i]);
    char* directory = getcwd(nullptr, 0);
    const std::string cwd = JsonString(directory ? directory : "");
    std::free(directory);
    const std::string pid = std::to_string(getpid());
    if (!AppendRecord(path, "{\"event\": \"start\", \"argv\": " + arguments + "], \"cwd\": " + cwd +
                                ", \"time\": " + Number("%.6f", now) + ", \"launched\": " +
                                Number("%.6f", Launched()) + ", \"pid\": " + pid + "}"))
        return 2;
    std::printf("%s stand-in chatter\n", name.c_str());
    std::fflush(stdout);
    std::fprintf(stderr, "%s stand-in complaint\n", name.c_str());

    std::string linger = "STANDIN_LINGER_";
    for (char character : name.substr(0, name.find('.')))
        linger += character == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    const char* seconds = std::getenv(linger.c_str());
    const double wait = seconds ? std::strtod(seconds, nullptr) : 0;
    if (wait > 0)
    {
        const auto whole = static_cast<time_t>(wait);
        timespec pause{whole, static_cast<long>((wait - static_cast<double>(whole)) * 1e9)};
        while (nanosleep(&pause, &pause) != 0 && errno == EINTR)
        {
        }
    }
    return AppendRecord(path, "{\"event\": \"end\", \"time\": " + Number("%.6f", Now(CLOCK_REALTIME)) +
                                  ", \"pid\": " + pid + "}")
               ? 0
               : 2;
}
