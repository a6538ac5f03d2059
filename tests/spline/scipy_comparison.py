#!/usr/bin/env python3
"""The spline routines against SciPy's CubicSpline on random cases.

Runs scipy_cases with a seed (a fresh one unless given, printed for replay) and, for each case,
builds SciPy's spline with the same nodes and end conditions (bc_type natural, clamped by the end
slopes, periodic, not-a-knot), extrapolating beyond the nodes as ours do, and compares:
the coefficients B, C, D with CubicSpline.c; the values, first and second derivatives at the
points with the spline and its derivative(1), derivative(2); the integrals between neighbouring
points with integrate(a, b). Each difference must stay within 1e-12 relative to the magnitude
of the quantity in the case: the larger of its largest value and the one the data give it, the
largest |Y| over the mean step to the power of the quantity's order of derivative (so that a
coefficient that is zero, as C and D of a straight line, is compared with the size it would
have, not with SciPy's rounding of zero).

    scipy_comparison.py SCIPY_CASES [--seed SEED] [--cases COUNT]
"""
import argparse
import json
import os
import secrets
import subprocess
import sys

import numpy as np
from scipy.interpolate import CubicSpline

RELATIVE = 1e-12


def scipy_spline(case):
    x = np.array(case["X"])
    y = np.array(case["Y"])
    kind = case["kind"]
    if kind == "clamped":
        bc = ((1, case["s0"]), (1, case["s1"]))
    else:
        bc = kind
    return CubicSpline(x, y, bc_type=bc, extrapolate=True)


def comparisons(case):
    """(name, order of derivative, ours, SciPy's) for every quantity of a case."""
    s = scipy_spline(case)
    points = np.array(case["XL"])
    first, second = s.derivative(1), s.derivative(2)
    integrals = [s.integrate(a, b) for a, b in zip(points[:-1], points[1:])]
    return [
        ("B", 1, case["B"], s.c[2]),
        ("C", 2, case["C"], s.c[1]),
        ("D", 3, case["D"], s.c[0]),
        ("value", 0, case["value"], s(points)),
        ("first derivative", 1, case["d1"], first(points)),
        ("second derivative", 2, case["d2"], second(points)),
        ("integral", -1, case["integral"], np.array(integrals)),
    ]


def data_scale(case, order):
    """The magnitude the data give a quantity of this order of derivative."""
    x = case["X"]
    step = (x[-1] - x[0]) / (len(x) - 1)
    return max(abs(v) for v in case["Y"]) / step ** order


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cases_program")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--cases", type=int, default=2000)
    args = parser.parse_args()
    seed = args.seed
    if seed is None:
        seed = int(os.environ.get("VELMORA_SCIPY_SEED", secrets.randbits(48)))
    print(f"seed {seed} (replay: scipy_comparison.py {args.cases_program} --seed {seed}"
          f" --cases {args.cases})")
    out = subprocess.run([args.cases_program, str(seed), str(args.cases)], check=True,
                         capture_output=True, text=True).stdout

    worst = {}
    failures = []
    for line in out.splitlines():
        case = json.loads(line)
        for name, order, ours, theirs in comparisons(case):
            ours = np.array(ours, dtype=float)
            theirs = np.asarray(theirs, dtype=float)
            if ours.shape != theirs.shape:
                failures.append(f"case {case['case']} ({case['kind']}): {name}: "
                                f"{ours.size} values against {theirs.size}")
                continue
            if ours.size == 0:
                continue
            scale = max(float(np.max(np.abs(theirs))), data_scale(case, order),
                        np.finfo(float).tiny)
            error = float(np.max(np.abs(ours - theirs))) / scale
            key = (case["kind"], name)
            worst[key] = max(worst.get(key, 0.0), error)
            if not error <= RELATIVE:
                at = int(np.argmax(np.abs(ours - theirs)))
                failures.append(f"case {case['case']} ({case['kind']}, n {len(case['X'])}): {name}"
                                f" [{at}]: ours {ours[at]!r}, SciPy {theirs[at]!r}, relative"
                                f" {error:.3g}")
    for (kind, name), error in sorted(worst.items()):
        print(f"  {kind:11} {name:18} worst relative difference {error:.2e}")
    for failure in failures[:20]:
        print("FAIL: " + failure)
    if failures:
        print(f"{len(failures)} differences beyond {RELATIVE:g} (seed {seed})")
        return 1
    print(f"{len(out.splitlines())} cases within {RELATIVE:g}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
