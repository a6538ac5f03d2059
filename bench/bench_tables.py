#!/usr/bin/env python3
"""The tables of bench/run.sh, from the Google Benchmark JSON files of its rounds.

Reads DIR/<binary>.<round>.json, and DIR/<binary>.<round>.log for the tables each binary prints
itself (from its last round). Within one file, a benchmark's time is the median of its
repetitions (or its median aggregate when only aggregates were reported); a ratio is taken
between two benchmarks of the same file, that is of the same run; each figure printed is the
median over the rounds, with the smallest and largest round in brackets.
"""

import glob
import json
import os
import re
import statistics
import sys

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
# Parts of a benchmark's name that only say how it was run.
RUN_OPTIONS = re.compile(r"/(min_time|repeats|iterations|threads):[^/]*|/(real_time|manual_time)")


def key(entry):
    return RUN_OPTIONS.sub("", entry.get("run_name", entry["name"]))


def load_run(path):
    """Benchmark name -> time in ns, for one run of one binary."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    times = {}
    medians = {}
    for entry in data.get("benchmarks", []):
        if entry.get("error_occurred"):
            continue
        ns = entry["real_time"] * UNIT_NS[entry.get("time_unit", "ns")]
        if entry.get("run_type") == "aggregate":
            if entry.get("aggregate_name") == "median":
                medians[key(entry)] = ns
        else:
            times.setdefault(key(entry), []).append(ns)
    runs = {name: statistics.median(v) for name, v in times.items()}
    for name, ns in medians.items():
        runs.setdefault(name, ns)
    return runs


def load(directory):
    """Binary -> list of runs (one per round)."""
    binaries = {}
    for path in sorted(glob.glob(os.path.join(directory, "*.json"))):
        binary = os.path.basename(path).rsplit(".", 2)[0]
        try:
            binaries.setdefault(binary, []).append(load_run(path))
        except (OSError, ValueError, KeyError) as error:
            print(f"note: {path} unreadable ({error}); left out")
    return binaries


def over_rounds(runs, figure):
    """Median, smallest and largest of figure(run) over the runs where it exists."""
    values = []
    for run in runs:
        try:
            value = figure(run)
        except (KeyError, ZeroDivisionError):
            continue
        if value is not None:
            values.append(value)
    if not values:
        return None
    return statistics.median(values), min(values), max(values), len(values)


def cell(stat, digits=2):
    if stat is None:
        return "not measured"
    median, low, high, count = stat
    if count == 1:
        return f"{median:.{digits}f}"
    return f"{median:.{digits}f} ({low:.{digits}f}–{high:.{digits}f})"


def verdict(stat, limit):
    if stat is None or limit is None:
        return ""
    return "met" if stat[0] <= limit else "missed"


def ratio(a, b):
    return lambda run: run[a] / run[b]


def print_goals(binaries):
    print("## Goals: every figure a median over the rounds (smallest–largest round)\n")
    print("| What | Measured | Goal | |")
    print("|---|---|---|---|")

    def row(what, stat, goal, limit, digits=2):
        print(f"| {what} | {cell(stat, digits)} | {goal} | {verdict(stat, limit)} |")

    render = binaries.get("bench_render", [])
    for task in range(5):
        row(f"Task {task} chart, first render of a process (cold) ÷ memset",
            over_rounds(render, ratio(f"BM_RenderCold/{task}", "BM_Memset")), "≤ 4", 4)
        row(f"Task {task} chart, first render, its texts drawn before by another chart, ÷ memset",
            over_rounds(render, ratio(f"BM_RenderFirst/{task}", "BM_Memset")), "≤ 4", 4)
        row(f"Task {task} chart, redraw (warm) ÷ memset",
            over_rounds(render, ratio(f"BM_Render/{task}", "BM_Memset")), "≤ 3", 3)
    row("curve of 10⁶ points, ns per point (whole render ÷ 10⁶)",
        over_rounds(render, lambda r: r["BM_Curve/1000000"] / 1e6), "≤ 5", 5)
    row("the same less the chart's frame, ns per point",
        over_rounds(render, lambda r: (r["BM_Curve/1000000"] - r["BM_CurveFrame"]) / 1e6),
        "", None)
    row("mapping and plotting 10⁶ points, ns per point (floor)",
        over_rounds(render, lambda r: r["BM_MapAndPlot/1000000"] / 1e6), "", None)

    # bench_spline names its benchmarks routine/warm|cold/n.
    spline = binaries.get("bench_spline", [])
    for n in (1000000, 10000000):
        row(f"`iis3r` ÷ GSL `gsl_spline_init`, n = {n:,}, warm",
            over_rounds(spline, ratio(f"iis3r/warm/{n}", f"gsl_spline_init/warm/{n}")),
            "≤ 0.38", 0.38, 3)
        row(f"the sweep's dependent chain alone ÷ GSL, n = {n:,} (the floor)",
            over_rounds(spline, ratio(f"chain_floor/warm/{n}", f"gsl_spline_init/warm/{n}")),
            "", None, 3)
        row(f"`iis3r` ÷ GSL, n = {n:,}, cold",
            over_rounds(spline, ratio(f"iis3r/cold/{n}", f"gsl_spline_init/cold/{n}")),
            "", None, 3)
    # Nodes, points evaluated: 18 and 1,000 nodes at 100 points per interval, 10,000 at 10
    # (100,000 points, in cache); beyond, 10^7 and 10^8 points stream from memory.
    for n in (18, 1000, 10000):
        row(f"`iis4r` ÷ GSL `gsl_spline_eval`, n = {n:,} (in cache), warm",
            over_rounds(spline, ratio(f"iis4r/warm/{n}", f"gsl_spline_eval/warm/{n}")),
            "≤ 0.1", 0.1, 3)
    for n in (100000, 1000000, 10000000):
        row(f"`iis4r` ÷ the memory floor (one stream over the same points), n = {n:,}, warm",
            over_rounds(spline, ratio(f"iis4r/warm/{n}", f"stream_floor/warm/{n}")),
            "≤ 1.3", 1.3)
        row(f"`iis4r` ÷ the memory floor, n = {n:,}, cold",
            over_rounds(spline, ratio(f"iis4r/cold/{n}", f"stream_floor/cold/{n}")), "", None)

    # bench_spline_routines: the routines after iis4r beside iis3r, iis4r and GSL, same names.
    routines = binaries.get("bench_spline_routines", [])
    for n in (1000, 100000):
        for ours in ("ii24r", "ii25r"):
            row(f"`{ours}` ÷ `iis3r` per node, n = {n:,}, warm",
                over_rounds(routines, ratio(f"{ours}/warm/{n}", f"iis3r/warm/{n}")), "≤ 2", 2)
        row(f"`ii24r` ÷ GSL `cspline_periodic`, n = {n:,}, warm",
            over_rounds(routines, ratio(f"ii24r/warm/{n}", f"gsl_cspline_periodic/warm/{n}")),
            "", None)
        for ours, peer in (("ii26r", "gsl_eval_deriv"), ("ii27r", "gsl_eval_deriv2"),
                           ("ii28r", "gsl_eval_integ")):
            row(f"`{ours}` ÷ `iis4r` per point, n = {n:,}, warm",
                over_rounds(routines, ratio(f"{ours}/warm/{n}", f"iis4r/warm/{n}")), "≤ 1.2", 1.2)
            row(f"`{ours}` ÷ GSL `{peer}`, n = {n:,}, warm",
                over_rounds(routines, ratio(f"{ours}/warm/{n}", f"{peer}/warm/{n}")), "", None)
        row(f"`ii28r` over all nodes ÷ GSL `eval_integ`, n = {n:,}, warm",
            over_rounds(routines, ratio(f"ii28r_whole/warm/{n}",
                                        f"gsl_eval_integ_whole/warm/{n}")), "", None)

    explore = binaries.get("explore_bench_explore", [])
    for scene, label in (("Task1", "Task 1"), ("Million", "a curve of 10⁶ points")):
        row(f"readout per move ÷ render, {label}",
            over_rounds(explore, ratio(f"Move/{scene}", f"Render/{scene}")), "< 0.05", 0.05, 4)
        row(f"first move after a render (collects the index) ÷ render, {label}",
            over_rounds(explore, ratio(f"MoveAfterRender/{scene}", f"Render/{scene}")), "", None)
        row(f"a lookup scanning every point ÷ render, {label}",
            over_rounds(explore, ratio(f"MoveScanAll/{scene}", f"Render/{scene}")), "", None)
        row(f"wheel step ÷ redraw, both up to the presented picture, {label}",
            over_rounds(explore, ratio(f"WheelStep/{scene}", f"Redraw/{scene}")), "≤ 1.2", 1.2)

    window = binaries.get("bench_window", [])
    row("pan step ÷ one block copy of the surface",
        over_rounds(window, ratio("PanStep", "BlockCopy")), "≤ 1.5", 1.5)

    startup = binaries.get("startup_bench", [])
    row("start-up in process ÷ five empty MDI windows (whole process: bench/startup/run.sh)",
        over_rounds(startup, ratio("BM_StartUpToFirstFrame", "BM_EmptyMdiFrame")), "", None)
    print()


def print_all(binaries):
    print("## Every benchmark: median time over the rounds, ms (smallest–largest round)\n")
    for binary in sorted(binaries):
        runs = binaries[binary]
        names = sorted({name for run in runs for name in run})
        print(f"### {binary} ({len(runs)} rounds)\n")
        print("| Benchmark | ms |")
        print("|---|---|")
        for name in names:
            stat = over_rounds(runs, lambda r, n=name: r[n] / 1e6)
            print(f"| {name} | {cell(stat, 4)} |")
        print()


# A result row of Google Benchmark's console output: name, time, CPU time, iterations.
RESULT_ROW = re.compile(r"^\S+\s+[0-9.e+-]+ (ns|us|ms|s)\s+[0-9.e+-]+ (ns|us|ms|s)\s+\d+")
ANSI = re.compile(r"\x1b\[[0-9;]*m")


def print_own_tables(directory):
    """What each binary printed after its results (its own tables), from its last round."""
    logs = {}
    for path in glob.glob(os.path.join(directory, "*.log")):
        binary, round_text = os.path.basename(path).rsplit(".", 2)[:2]
        if round_text.isdigit() and int(round_text) >= logs.get(binary, (0, ""))[0]:
            logs[binary] = (int(round_text), path)
    for binary in sorted(logs):
        round_number, path = logs[binary]
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = [ANSI.sub("", line.rstrip("\n")) for line in f]
        last = max((i for i, line in enumerate(lines) if RESULT_ROW.match(line)), default=None)
        tail = [line for line in lines[last + 1:]] if last is not None else []
        if any(line.strip() for line in tail):
            print(f"## {binary}: its own tables (round {round_number})\n")
            print("```")
            print("\n".join(tail).strip("\n"))
            print("```\n")


def main():
    if len(sys.argv) != 2:
        print("usage: bench_tables.py DIR", file=sys.stderr)
        return 2
    binaries = load(sys.argv[1])
    if not binaries:
        print("no benchmark results found", file=sys.stderr)
        return 1
    print_goals(binaries)
    print_own_tables(sys.argv[1])
    print_all(binaries)
    return 0


if __name__ == "__main__":
    sys.exit(main())
