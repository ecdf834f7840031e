// Start-up of the program to the first paint of its idle main window, beside
// a bare Qt program that shows one empty window of the same size. Each run is
// a separate process with its own preferences folder, a copy of one that a
// first run filled (settings, both lists, both score tables), so the runs
// measure loading existing files, the normal case.
//
// Reported per program: median time to first paint (measured in the child
// from the moment before fork), median wall time until the process is
// reaped, and median and largest peak RSS (wait4's ru_maxrss), with the
// ratios to the bare program. A third, the bare window with one line of
// text, shows what a font costs. The program links the same Qt libraries as
// the bare window (Core, Gui, Widgets); the rest it opens in its modules.
// Runs under the offscreen platform, then again under an X server from
// xvfb-run when it is installed.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 10;
constexpr double kTarget = 1.25;
const char* const kStateFiles[] = {
    "veltrano.plist", "veltrano-statemaintenance.txt", "veltrano-countrymaintenance.txt",
    "veltrano-statesshighscores.txt", "veltrano-countrieshighscores.txt"};

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Run {
    bool ok = false;
    double paintMs = 0;
    double wallMs = 0;
    long maxRssKb = 0;
};

// Runs one child to its exit; its stdout carries the time to first paint.
Run runOnce(const std::string& program, const std::vector<std::string>& args,
            const std::string& platform, const fs::path& config, const fs::path& runtime)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const long long t0 = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        // Platform chatter would drown the table; failures show as exit codes.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("VELTRANO_BENCH_T0", std::to_string(t0).c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return {};
    }
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Run run;
    run.wallMs = double(nowNs() - t0) / 1e6;
    run.maxRssKb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !text.empty();
    run.paintMs = run.ok ? std::atof(text.c_str()) : 0;
    return run;
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
    double paintMs = 0;
    double wallMs = 0;
    long rssKb = 0;
    long rssMaxKb = 0;
};

Summary summarise(const std::vector<Run>& runs)
{
    std::vector<double> paint;
    std::vector<double> wall;
    std::vector<long> rss;
    for (const Run& run : runs) {
        paint.push_back(run.paintMs);
        wall.push_back(run.wallMs);
        rss.push_back(run.maxRssKb);
    }
    return {median(paint), median(wall), median(rss), *std::max_element(rss.begin(), rss.end())};
}

void copyFolder(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from))
        fs::copy_file(entry.path(), to / entry.path().filename());
}

// One platform: populate once, warm up, then alternate the two programs.
bool measure(const std::string& platform)
{
    char pattern[] = "/tmp/veltrano-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return false;
    }
    const fs::path root(pattern);
    const fs::path runtime = root / "runtime";
    const fs::path filled = root / "filled";
    fs::create_directories(runtime);
    fs::create_directories(filled);
    chmod(runtime.c_str(), 0700);

    bool ok = runOnce(BENCH_STARTUP_APP, {"--populate"}, platform, filled, runtime).ok;
    for (const char* name : kStateFiles)
        ok = ok && fs::exists(filled / name);
    if (!ok) {
        std::fprintf(stderr, "%s: the first run did not write its files\n", platform.c_str());
        fs::remove_all(root);
        return false;
    }

    struct Program {
        const char* label;
        const char* path;
        std::vector<Run> runs;
    };
    Program programs[] = {{"Veltrano", BENCH_STARTUP_APP, {}},
                          {"bare Qt", BENCH_STARTUP_BARE, {}},
                          {"bare+text", BENCH_STARTUP_BARETEXT, {}}};
    for (int i = -1; i < kRuns; ++i) { // run -1 warms the caches and is not counted
        for (Program& program : programs) {
            const fs::path config = root / ("run" + std::to_string(i + 1) + program.label);
            copyFolder(filled, config);
            const Run run = runOnce(program.path, {}, platform, config, runtime);
            fs::remove_all(config);
            if (!run.ok) {
                std::fprintf(stderr, "%s: a run of %s failed\n", platform.c_str(), program.label);
                fs::remove_all(root);
                return false;
            }
            if (i >= 0)
                program.runs.push_back(run);
        }
    }
    fs::remove_all(root);

    std::printf("startup, %s, %d runs each (medians)\n", platform.c_str(), kRuns);
    std::printf("  %-9s %14s %10s %15s %15s\n", "program", "first paint", "wall", "peak RSS",
                "largest RSS");
    for (const Program& program : programs) {
        const Summary m = summarise(program.runs);
        std::printf("  %-9s %11.1f ms %7.1f ms %12.1f MB %12.1f MB\n", program.label, m.paintMs,
                    m.wallMs, m.rssKb / 1024.0, m.rssMaxKb / 1024.0);
    }
    const Summary a = summarise(programs[0].runs);
    const Summary b = summarise(programs[1].runs);
    const double timeRatio = a.paintMs / b.paintMs;
    const double wallRatio = a.wallMs / b.wallMs;
    const double rssRatio = double(a.rssKb) / double(b.rssKb);
    std::printf("  %-9s %12.2fx %9.2fx %14.2fx   (target <= %.2fx: %s)\n", "ratio", timeRatio,
                wallRatio, rssRatio, kTarget,
                timeRatio <= kTarget && rssRatio <= kTarget ? "met" : "missed");
    std::printf("  ratio: Veltrano / bare Qt; bare+text: the bare window with one line\n"
                "  of text in the program's font\n");
    std::fflush(stdout);
    return true;
}

bool haveXvfbRun()
{
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Under xvfb-run the driver calls itself with the X11 platform.
    if (argc > 2 && std::strcmp(argv[1], "--platform") == 0)
        return measure(argv[2]) ? 0 : 1;

    bool ok = measure("offscreen");
    if (haveXvfbRun()) {
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        const std::string command =
            "xvfb-run -a -s '-screen 0 1280x1024x24' '" + self + "' --platform xcb";
        ok = std::system(command.c_str()) == 0 && ok;
    } else {
        std::printf("startup, xcb: skipped (xvfb-run is not installed)\n");
    }
    return ok ? 0 : 1;
}
