/* Stand-in game for the benchmark: writes the wall-clock time of its first
 * instruction to $BENCH_GAME_STAMP and ends. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main(void)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = getenv("BENCH_GAME_STAMP");
    FILE* out = path ? fopen(path, "w") : NULL;
    if (out)
    {
        fprintf(out, "%ld.%09ld\n", (long)now.tv_sec, now.tv_nsec);
        fclose(out);
    }
    return 0;
}
