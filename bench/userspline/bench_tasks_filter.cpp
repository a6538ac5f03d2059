// velmora-tasks as a filter, whole process: --nodes - --eval A:B:N over 10^5 nodes and 10^6
// points and over 10^6 nodes and 10^7 points, beside the plotting utilities' `spline` filter on
// the same nodes and points, and beside the floor of printing the same numbers with std::to_chars;
// the ratios follow the usual output (goals: at most 1.0 times spline, at most 2 times the floor).
//
// Every measured step is one whole process, from its start (posix_spawn) to its end (waitpid),
// standard input the node file (in the page cache), standard output /dev/null:
// - BM_VelmoraTasks: velmora-tasks --nodes - --eval A:B:N, A and B the first and last node, on
//   the CSV node file: read and parse it, check and build the natural spline (iis3r), evaluate it
//   at N points (iis4r), print "x y" lines in the shortest form that reads back exactly.
// - BM_PlotutilsSpline: spline -k 0 -n N-1 -P 17 (natural ends, N points over the nodes' range,
//   17 significant digits, as many as the doubles need), on the same nodes as "x y" pairs;
//   BM_PlotutilsSpline6 the same at its default 6 digits, for comparison.
// - BM_ToCharsFloor: to_chars_floor on the values velmora-tasks prints, as raw doubles: only the
//   formatting and the writing of the same text.
// Before the runs the text velmora-tasks prints is checked to be the floor's, header aside.
// Defaults, where the flags do not say otherwise: 5 repetitions of one process each.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../benchmark_defaults.h"
#include "run_collector.h"
#include "node_file_dataset.h"
#include "spline/spline.h"
#include "tools/spline_numbers.h"
#include "userspline/node_file_reader.h"
#include "userspline/number_text.h"
#include "userspline/user_spline_plot.h"

extern char** environ;

namespace {

using velmora::bench::NodeFileFor;
using Clock = std::chrono::steady_clock;

struct Case {
    std::size_t nodes;
    std::size_t points;
};
constexpr Case kCases[] = {{100000, 1000000}, {1000000, 10000000}};

// Seconds the process took, or a negative number when it could not run or failed.
double Run(const std::vector<std::string>& command, const std::string& input,
           const std::string& output = "/dev/null") {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

// The case's files and commands, made once.
struct Prepared {
    std::string csv, pairs, values;
    std::vector<std::string> velmora, plotutils, plotutils6, floor;
};

const Prepared& Prepare(const Case& c) {
    static std::vector<std::pair<std::size_t, Prepared>> made;
    for (const auto& [nodes, p] : made) {
        if (nodes == c.nodes) {
            return p;
        }
    }
    const velmora::bench::NodeFileDataset& d = NodeFileFor(c.nodes);
    Prepared p;
    p.csv = d.csv;
    p.pairs = d.pairs;
    std::string range = velmora::NumberText(d.x.front());
    range += ':';
    range += velmora::NumberText(d.x.back());
    range += ':';
    range += std::to_string(c.points);
    p.velmora = {VELMORA_TASKS_PATH, "--nodes", "-", "--eval", range};
    const std::string intervals = std::to_string(c.points - 1);
    p.plotutils = {"spline", "-k", "0", "-n", intervals, "-P", "17"};
    p.plotutils6 = {"spline", "-k", "0", "-n", intervals};
    p.floor = {TO_CHARS_FLOOR_PATH};
    // The values velmora-tasks prints, computed here as it computes them, for the floor.
    velmora::UserSpline spline;
    velmora::UserSplinePlot plot;
    if (velmora::ReadNodeFile(d.csv, &spline) ||
        plot.Compute(spline, velmora::UserSplinePlot::Points::None)) {
        std::fprintf(stderr, "the node file does not read\n");
        std::exit(1);
    }
    const std::vector<double> XL = velmora::EvalPoints({d.x.front(), d.x.back(), c.points});
    std::vector<double> YL;
    const velmora::SplineFit& fit = plot.FunctionCurve().fitY;
    velmora::iis4r(&spline.x, spline.y, fit.B, fit.C, fit.D, XL, YL);
    std::vector<double> pairs;
    pairs.reserve(2 * XL.size());
    for (std::size_t i = 0; i < XL.size(); ++i) {
        pairs.push_back(XL[i]);
        pairs.push_back(YL[i]);
    }
    p.values = velmora::bench::ScratchFolder() + "/values-" + std::to_string(c.nodes) + ".bin";
    std::ofstream(p.values, std::ios::binary)
        .write(reinterpret_cast<const char*>(pairs.data()),
               static_cast<std::streamsize>(pairs.size() * sizeof(double)));
    // The floor writes what velmora-tasks writes, its header line aside.
    const std::string ours = velmora::bench::ScratchFolder() + "/ours.txt";
    const std::string floor = velmora::bench::ScratchFolder() + "/floor.txt";
    if (Run(p.velmora, p.csv, ours) < 0 || Run(p.floor, p.values, floor) < 0) {
        std::fprintf(stderr, "velmora-tasks or the floor did not run\n");
        std::exit(1);
    }
    std::stringstream a, b;
    a << std::ifstream(ours).rdbuf();
    b << std::ifstream(floor).rdbuf();
    if (a.str() != "# x y\n" + b.str()) {
        std::fprintf(stderr, "velmora-tasks does not print what the floor prints\n");
        std::exit(1);
    }
    std::remove(ours.c_str());
    std::remove(floor.c_str());
    made.emplace_back(c.nodes, std::move(p));
    return made.back().second;
}

using Command = std::vector<std::string> Prepared::*;
using Input = std::string Prepared::*;

void Measure(benchmark::State& state, const Case& c, Command command, Input input) {
    const Prepared& p = Prepare(c);
    for (auto _ : state) {
        const double seconds = Run(p.*command, p.*input);
        if (seconds < 0) {
            state.SkipWithError("the process did not run or failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

struct Program {
    const char* name;
    Command command;
    Input input;
};
constexpr Program kPrograms[] = {
    {"BM_VelmoraTasks", &Prepared::velmora, &Prepared::csv},
    {"BM_PlotutilsSpline", &Prepared::plotutils, &Prepared::pairs},
    {"BM_PlotutilsSpline6", &Prepared::plotutils6, &Prepared::pairs},
    {"BM_ToCharsFloor", &Prepared::floor, &Prepared::values},
};

std::string NameOf(const Program& program, const Case& c) {
    std::string name = program.name;
    name += '/';
    name += std::to_string(c.nodes);
    name += 'x';
    name += std::to_string(c.points);
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    if (!velmora::bench::InitializeWithDefaults(
            argc, argv,
            {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"})) {
        return 1;
    }
    // One process a measurement, each case a name of its own, so that the medians keep apart.
    for (const Case& c : kCases) {
        for (const Program& program : kPrograms) {
            benchmark::RegisterBenchmark(NameOf(program, c).c_str(), Measure, c, program.command,
                                         program.input)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    velmora::bench::RunCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fprintf(reporter.Tables(), "\nvelmora-tasks --nodes - --eval, whole process (medians)\n");
    std::fprintf(reporter.Tables(), "  %-22s %12s %12s %12s %12s %8s %8s\n", "nodes / points", "velmora", "spline -P17",
                "spline -P6", "to_chars", "/spline", "/floor");
    for (const Case& c : kCases) {
        const double ours = reporter.Median(NameOf(kPrograms[0], c));
        const double peer = reporter.Median(NameOf(kPrograms[1], c));
        const double peer6 = reporter.Median(NameOf(kPrograms[2], c));
        const double floor = reporter.Median(NameOf(kPrograms[3], c));
        std::string label = std::to_string(c.nodes);
        label += " / ";
        label += std::to_string(c.points);
        std::fprintf(reporter.Tables(), "  %-22s %9.1f ms %9.1f ms %9.1f ms %9.1f ms %8.2f %8.2f\n", label.c_str(),
                    ours * 1e3, peer * 1e3, peer6 * 1e3, floor * 1e3, peer > 0 ? ours / peer : 0.0,
                    floor > 0 ? ours / floor : 0.0);
    }
    std::fprintf(reporter.Tables(), "  goals: at most 1.0 times spline, at most 2 times the floor\n");
    return 0;
}
