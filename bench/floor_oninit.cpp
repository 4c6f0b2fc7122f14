// The toolkit's floor for start-up: a wx application that does nothing but
// reach OnInit. Writes the wall-clock time (seconds) at OnInit to the file
// named in $BENCH_STAMP, then ends.
#include <wx/app.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

class FloorApp : public wxApp
{
public:
    bool OnInit() override
    {
        timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        if (const char* path = std::getenv("BENCH_STAMP"))
        {
            if (std::FILE* out = std::fopen(path, "w"))
            {
                std::fprintf(out, "%ld.%09ld\n", static_cast<long>(now.tv_sec), now.tv_nsec);
                std::fclose(out);
            }
        }
        return false;
    }
};

wxIMPLEMENT_APP(FloorApp);
