#!/usr/bin/env python3
"""The tables of bench/run.sh, from the Google Benchmark JSON files of its rounds.

Reads DIR/<binary>.<round>.json, DIR/<binary>.<round>.log for the tables each binary prints
itself (from its last round), and DIR/*.tsv, the figures of the whole-process scripts (name,
median, min, max). Within one file, a benchmark's time is the median of its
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
RUN_OPTIONS = re.compile(
    r"/(min_time|min_warmup_time|repeats|iterations|threads):[^/]*|/(real_time|manual_time)")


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


def load_scripts(directory):
    """The whole-process scripts' figures: name -> (median, min, max), from DIR/*.tsv."""
    figures = {}
    for path in sorted(glob.glob(os.path.join(directory, "*.tsv"))):
        with open(path, encoding="utf-8") as f:
            for line in f:
                parts = line.rstrip("\n").split("\t")
                if len(parts) == 4:
                    try:
                        figures[parts[0]] = tuple(float(v) for v in parts[1:])
                    except ValueError:
                        continue
    return figures


def script_cell(figures, name, digits=2):
    if name not in figures:
        return None
    median, low, high = figures[name]
    return median, low, high, 2


def print_goals(binaries, scripts):
    print("## Goals: every figure a median over the rounds (smallest–largest round)\n")
    print("| What | Measured | Absolute | Goal | |")
    print("|---|---|---|---|---|")

    def row(what, stat, goal, limit, digits=2, absolute=None, abs_digits=3, unit="ms"):
        absolute_text = cell(absolute, abs_digits) + f" {unit}" if absolute else ""
        measured = "" if stat is None and absolute is not None else cell(stat, digits)
        print(f"| {what} | {measured} | {absolute_text} | {goal} | "
              f"{verdict(stat, limit)} |")

    def ms(name, scale=1e-6):
        return lambda run: run[name] * scale

    render = binaries.get("bench_render", [])
    floor = "BM_MemsetStream"
    row("render floor: the 1920 × 1080 surface written with non-temporal stores", None, "", None,
        absolute=over_rounds(render, ms(floor)))
    row("a plain memset of it (stays in the cache; for comparison)", None, "", None,
        absolute=over_rounds(render, ms("BM_MemsetCached")))
    for task in range(5):
        for name, label, goal, limit in (
                ("BM_RenderVeryFirst", "very first render (fresh surface, its page faults; no "
                 "text drawn before)", "≤ 6", 6),
                ("BM_RenderFirst", "first render (fresh surface, its page faults)", "≤ 4", 4),
                ("BM_RenderFirstTouched", "first render, the surface's pages touched before",
                 "", None),
                ("BM_Render", "redraw (warm)", "≤ 3", 3)):
            key = f"{name}/{task}"
            row(f"Task {task} chart, {label} ÷ floor", over_rounds(render, ratio(key, floor)),
                goal, limit, absolute=over_rounds(render, ms(key)))
    row("curve of 10⁶ points, ns per point (whole render ÷ 10⁶)",
        over_rounds(render, lambda r: r["BM_Curve/points:1e6"] / 1e6), "≤ 5", 5)
    row("the same less the chart's frame, ns per point",
        over_rounds(render, lambda r: (r["BM_Curve/points:1e6"] - r["BM_CurveFrame"]) / 1e6),
        "", None)
    row("mapping and plotting 10⁶ points, ns per point (floor)",
        over_rounds(render, lambda r: r["BM_MapAndPlot/points:1e6"] / 1e6), "", None)

    # bench_spline names its benchmarks routine/warm|cold/size.
    spline = binaries.get("bench_spline", [])
    for n in ("1e6", "1e7"):
        size = f"n:{n}"
        row(f"`iis3r` ÷ GSL `gsl_spline_init`, {n} nodes, warm",
            over_rounds(spline, ratio(f"iis3r/warm/{size}", f"gsl_spline_init/warm/{size}")),
            "≤ 0.38", 0.38, 3, absolute=over_rounds(spline, ms(f"iis3r/warm/{size}")))
        row(f"the sweep's dependent chain alone ÷ GSL, {n} nodes (the floor)",
            over_rounds(spline, ratio(f"chain_floor/warm/{size}", f"gsl_spline_init/warm/{size}")),
            "", None, 3)
        row(f"`iis3r` ÷ GSL, {n} nodes, cold",
            over_rounds(spline, ratio(f"iis3r/cold/{size}", f"gsl_spline_init/cold/{size}")),
            "", None, 3)
    for size, text in (("points:1700/per:100", "1 701 points (Task 0's 18 nodes), 100 to an "
                        "interval"),
                       ("points:1e5/per:100", "10⁵ points, 100 to an interval"),
                       ("points:1e5/per:10", "10⁵ points, 10 to an interval")):
        row(f"`iis4r` ÷ GSL `gsl_spline_eval`, {text}, in cache, warm",
            over_rounds(spline, ratio(f"iis4r/warm/{size}", f"gsl_spline_eval/warm/{size}")),
            "≤ 0.1", 0.1, 3, absolute=over_rounds(spline, ms(f"iis4r/warm/{size}")))
    for size, text in (("points:1e6/per:10", "10⁶ points"), ("points:1e7/per:10", "10⁷ points")):
        row(f"`iis4r` ÷ the stream floor (one pass over the same points), {text}, 10 to an "
            "interval, warm",
            over_rounds(spline, ratio(f"iis4r/warm/{size}", f"stream_floor/warm/{size}")),
            "≤ 1.3", 1.3, absolute=over_rounds(spline, ms(f"iis4r/warm/{size}")))
        row(f"the stream floor itself, {text}", None, "", None,
            absolute=over_rounds(spline, ms(f"stream_floor/warm/{size}")))
        row(f"`iis4r` ÷ the stream floor, {text}, cold",
            over_rounds(spline, ratio(f"iis4r/cold/{size}", f"stream_floor/cold/{size}")), "",
            None)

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
    row("start-up in process ÷ five empty MDI windows (offscreen, no note)",
        over_rounds(startup, ratio("BM_StartUpToFirstFrame", "BM_EmptyMdiFrame")), "", None)

    row("start-up on the user's path (note typed away) ÷ the fair peer, whole process under Xvfb "
        "(median of per-round ratios, min–max)", script_cell(scripts, "startup_ratio"), "≤ 1.15",
        1.15, absolute=script_cell(scripts, "startup_program_ms"), abs_digits=1)
    row("the fair peer: a box of the same kind typed away, then a full-screen QMainWindow", None,
        "", None, absolute=script_cell(scripts, "startup_peer_note_ms"), abs_digits=1)
    row("the peer without the box: a full-screen QMainWindow", None, "", None,
        absolute=script_cell(scripts, "startup_peer_bare_ms"), abs_digits=1)
    row("velmora-render ÷ gnuplot's png terminal, the same spline data, whole process",
        script_cell(scripts, "render_to_gnuplot"), "≤ 0.5", 0.5,
        absolute=script_cell(scripts, "velmora_render_ms"), abs_digits=1)
    row("gnuplot's png terminal, the same chart", None, "", None,
        absolute=script_cell(scripts, "gnuplot_ms"), abs_digits=1)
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
RESULT_ROW = re.compile(r"^\S+\s+[0-9.e+-]+ (ns|us|ms|s|%)\s+[0-9.e+-]+ (ns|us|ms|s|%)\s+\d+")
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
            print("```text")
            print("\n".join(tail).strip("\n"))
            print("```\n")


def main():
    if len(sys.argv) != 2:
        print("usage: bench_tables.py DIR", file=sys.stderr)
        return 2
    binaries = load(sys.argv[1])
    scripts = load_scripts(sys.argv[1])
    if not binaries and not scripts:
        print("no benchmark results found", file=sys.stderr)
        return 1
    print_goals(binaries, scripts)
    print_own_tables(sys.argv[1])
    print_all(binaries)
    return 0


if __name__ == "__main__":
    sys.exit(main())
