#!/usr/bin/env python3
"""The figures table of scripts/bench.sh --figures, from the runs it left in a folder.

Each run of a benchmark left <run>.<program>.<name>.json (google-benchmark's JSON output), its
console output as .log and, when the process failed, a .failed mark. A figure is a counter X with
"X_limit" (a ceiling: X holds when it is at most that) or "X_floor" (a floor: at least that) beside
it. A figure holds when the median of its runs does, that is when at least three of five hold.
Exits with 1 when a figure is missed or a run failed.
"""

import json
import statistics
import sys
from pathlib import Path

BOUNDS = {"_limit": ("<=", lambda value, bound: value <= bound),
          "_floor": (">=", lambda value, bound: value >= bound)}


def number(value):
    return f"{value:.4g}"


def main(folder):
    folder = Path(folder)
    order = [line.split() for line in (folder / "benchmarks").read_text().splitlines()]
    figures = {}    # (program, benchmark run, figure) -> {"bound", "suffix", "measured": [...]}
    failed = []
    for program, name in order:
        for run in sorted(folder.glob(f"*.{program}.{name}.log"), key=lambda path: path.name):
            stem = str(run)[: -len(".log")]
            if Path(stem + ".failed").exists():
                failed.append((run.name.split(".")[0], program, name, run.read_text()))
            try:
                benchmarks = json.loads(Path(stem + ".json").read_text())["benchmarks"]
            except (OSError, ValueError):
                # A process that ended before its output was whole has failed, and said why.
                continue
            for bench in benchmarks:
                if bench.get("run_type", "iteration") != "iteration":
                    continue
                for key, bound in bench.items():
                    suffix = key[-6:]
                    if suffix not in BOUNDS or not isinstance(bound, (int, float)):
                        continue
                    figure = figures.setdefault((program, bench["name"], key[:-6]),
                                                {"bound": bound, "suffix": suffix, "measured": []})
                    if key[:-6] in bench:
                        figure["measured"].append(bench[key[:-6]])

    rows = []
    missed = 0
    for (program, bench, name), figure in figures.items():
        sign, holds = BOUNDS[figure["suffix"]]
        measured = figure["measured"]
        bound = figure["bound"]
        if measured:
            median = statistics.median(measured)
            held = holds(median, bound)
            spread = [number(min(measured)), number(median), number(max(measured))]
            verdict = f"{'yes' if held else 'MISSED'} ({sum(holds(m, bound) for m in measured)}/{len(measured)})"
        else:
            held = False
            spread = ["-", "-", "-"]
            verdict = "MISSED (not measured)"
        missed += not held
        rows.append([f"{program} {bench} {name}", f"{sign} {number(bound)}", *spread, verdict])

    header = ["figure", "bound", "min", "median", "max", "holds (runs)"]
    widths = [max(len(row[k]) for row in rows + [header]) for k in range(len(header))]
    for row in [header] + rows:
        print("  ".join(cell.ljust(width) if k in (0, 5) else cell.rjust(width)
                        for k, (cell, width) in enumerate(zip(row, widths))).rstrip())

    for run, program, name, log in failed:
        print(f"\n-- run {run} of {program} {name} FAILED:")
        print("\n".join(log.splitlines()[-20:]))
    print(f"\n{len(rows)} figures: {len(rows) - missed} hold, {missed} missed; "
          f"{len(failed)} runs failed")
    return 1 if missed or failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
