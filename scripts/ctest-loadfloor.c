/* A floor under ctest's --test-load, preloaded into ctest by scripts/test.sh.
 *
 * ctest starts no test while the machine's load is at its limit, even when none
 * of its own runs: on a machine that other work keeps loaded, the suite would
 * wait for that work to end. Below TILLVANE_TEST_FLOOR running tests this
 * reports the load as just low enough for ctest to start the missing ones; from
 * there on ctest follows the true load. ctest calls getloadavg() only to decide
 * what to start, and its tests are its only children. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* The tests the run's own ctest has started and that still run. */
static int runningChildren(void)
{
    DIR* proc = opendir("/proc");
    if (!proc)
        return 0;
    const int self = getpid();
    int count = 0;
    struct dirent* entry;
    while ((entry = readdir(proc))) {
        char path[300], line[512];
        snprintf(path, sizeof path, "/proc/%s/stat", entry->d_name);
        FILE* stat = fopen(path, "r");
        if (!stat)
            continue;
        /* "pid (command) state ppid ...": the command may hold spaces and ')'. */
        const char* end = fgets(line, sizeof line, stat) ? strrchr(line, ')') : NULL;
        char state;
        int parent;
        if (end && sscanf(end + 1, " %c %d", &state, &parent) == 2 && parent == self && state != 'Z')
            ++count;
        fclose(stat);
    }
    closedir(proc);
    return count;
}

int getloadavg(double loadavg[], int nelem)
{
    int (*const real)(double[], int) = (int (*)(double[], int))dlsym(RTLD_NEXT, "getloadavg");
    const int given = real(loadavg, nelem);
    const char* limit = getenv("TILLVANE_TEST_LOAD");
    const char* floor = getenv("TILLVANE_TEST_FLOOR");
    if (given < 1 || !limit || !floor)
        return given;
    const int missing = atoi(floor) - runningChildren();
    /* ctest starts (limit - load) tests at most; it takes no load below 0. */
    const int room = atoi(limit) - missing;
    if (missing > 0 && loadavg[0] > room)
        loadavg[0] = room > 0 ? room : 0;
    return given;
}

/* The tests ctest starts inherit its environment: they get the preloads they
 * would have had without this one, which comes first. */
__attribute__((constructor)) static void keepToCtest(void)
{
    const char* preload = getenv("LD_PRELOAD");
    const char* rest = preload ? strchr(preload, ':') : NULL;
    if (rest)
        setenv("LD_PRELOAD", rest + 1, 1);
    else
        unsetenv("LD_PRELOAD");
}
