#!/usr/bin/env python3
"""Counts the instruction targets the benchmark programs state.

    tools/bench_instructions.py [--build DIR] [--jobs N] [--only REGEX]

Each benchmark program lists its instruction targets (a benchmark, a
function, the most instructions a call of it may take at -O3 and at -O2;
bench_targets.h) when run with --veltrano_instruction_targets. Every run of
each target's benchmark then runs alone under valgrind's callgrind, briefly,
with a profile written each time the benchmark's function returns, that is
after each of Google Benchmark's rounds (1 iteration, then more each round
until one lasts the minimum time). A round's one-off work (its set-up, a
first call on a cold cache) is the same in every round, so the instructions
of a call are the difference of the last two rounds' inclusive instructions
in the function over the difference of their calls: the mean over the calls
the last round makes beyond the one before. A function whose calls are slow
is counted call by call (SLOW_CALL below). Each figure is printed against
its target; the script exits 1 when a held target is missed or cannot be
counted (a target stated as shown is printed only). A ratio target holds
the instructions a call takes in one run over those in another; each run
and function is counted once for all the targets that name it.

The build (default build/, CI's) must have the benchmarks
(-DVELTRANO_BUILD_BENCH=ON). A Release build (-O3) is held to the targets, a
RelWithDebInfo build (-O2, as CI's) to the limits stated for -O2 beside them.
Window programs run offscreen. --jobs runs that many at once (every core
unless set); --only counts the runs a regular expression finds.
"""

import argparse
import concurrent.futures
import fnmatch
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Long enough under callgrind (some 50 times slower than the program alone)
# for every benchmark to run at least two rounds of different lengths; a
# benchmark whose first call takes longer runs again with ten times as much.
MIN_TIME = 0.05
TRIES = 3
# A call of more than SLOW_CALL instructions is heavy work that changes
# from call to call (a clearance check's cost changes with the swing), and
# its rounds are few calls long, so the stretch of calls the difference of
# two rounds covers would change from run to run: such a function is
# counted call by call instead, over the WINDOW calls after the first (cold)
# call of the last round, which are the same every run.
SLOW_CALL = 100000
WINDOW = 30


def bench_programs(build):
    """The programs whose file states an instruction target (the others may
    not know the flag that lists them, and would run every benchmark)."""
    sources = sorted((ROOT / "bench").glob("*.cpp")) + sorted((ROOT / "bench" / "ui").glob("*.cpp"))
    return [build / "bin" / p.stem for p in sources
            if "VELTRANO_BENCH_INSTRUCTION" in p.read_text(encoding="utf-8")]


def environment(tmp):
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env["TMPDIR"] = tmp
    return env


def targets_of(program, env):
    """The program's instruction targets, and its ratio targets (name, base,
    function, most)."""
    out = subprocess.run([str(program), "--veltrano_instruction_targets"], env=env,
                         capture_output=True, text=True, timeout=120, check=True).stdout
    targets, ratios = [], []
    for line in out.splitlines():
        fields = line.split("\t")
        if len(fields) == 5 and fields[0] == "ratio":
            _, name, base, function, most = fields
            ratios.append((name, base, function, float(most)))
            continue
        if len(fields) != 5:
            raise RuntimeError("%s does not list its instruction targets (its main calls "
                               "RunWithTargets?): %r" % (program.name, line))
        name, function, most, most_at_o2, held = fields
        targets.append((name, function, float(most), float(most_at_o2), held == "held"))
    return targets, ratios


def runs_of(program, family, env):
    """The runs a target names: the run itself, or each run of a family."""
    out = subprocess.run([str(program), "--benchmark_list_tests",
                          "--benchmark_filter=^" + re.escape(family) + "(/|$)"], env=env,
                         capture_output=True, text=True, timeout=120, check=True).stdout
    tails = ("/real_time", "/process_time")
    runs = []
    for line in out.split():
        for tail in tails:
            if line.endswith(tail):
                line = line[:-len(tail)]
        runs.append(line)
    return runs


def profile_cost(path, function):
    """Calls of the functions matching `function` and their inclusive
    instructions, from one uncompressed callgrind profile, and the names of
    those called (from outside any of them); calls made from within a
    matching function are not counted again. Also whether the profile was
    written when a benchmark's function returned (the end of a round)."""
    calls = cost = 0
    entries = set()
    caller = callee = None
    pending = round_end = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if pending:
                pending = False
                if callee and not caller:
                    cost += int(line.split()[1])
                continue
            if line.startswith("fn="):
                caller = fnmatch.fnmatchcase(line[3:].rstrip("\n"), function)
            elif line.startswith("cfn="):
                name = line[4:].rstrip("\n")
                callee = fnmatch.fnmatchcase(name, function)
                if callee and not caller:
                    entries.add(name)
            elif line.startswith("calls="):
                pending = True
                if callee and not caller:
                    calls += int(line[6:].split()[0])
            elif line.startswith("desc: Trigger: --dump-after="):
                round_end = line.rstrip("\n").endswith("(benchmark::State&)")
    return calls, cost, entries, round_end


def callgrind(program, run, min_time, also_after, env, tmp, function):
    """Runs benchmark `run` alone under callgrind, a profile written after
    each round and after each call of the functions `also_after`; returns
    each profile's profile_cost, in order."""
    family = run.split("/")[0]
    folder = tempfile.mkdtemp(prefix="callgrind-", dir=tmp)
    try:
        cmd = ["valgrind", "--tool=callgrind",
               "--callgrind-out-file=" + os.path.join(folder, "callgrind.out"),
               "--compress-strings=no", "--compress-pos=no",
               "--dump-after=*" + family + "(benchmark::State&)"]
        cmd += ["--dump-after=" + name for name in sorted(also_after)]
        cmd += [str(program), "--benchmark_filter=^" + re.escape(run) +
                "(/real_time|/process_time)?$", "--benchmark_min_time=%g" % min_time]
        done = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=1800)
        if done.returncode != 0:
            raise RuntimeError("%s under callgrind failed: %s" % (run, done.stderr.strip()[-400:]))
        dumps = sorted((p for p in os.listdir(folder) if re.fullmatch(r"callgrind\.out\.\d+", p)),
                       key=lambda p: int(p.rsplit(".", 1)[1]))
        return [profile_cost(os.path.join(folder, p), function) for p in dumps]
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def call_by_call(program, run, function, entries, min_time, env, tmp):
    """The mean of the WINDOW calls after the first of the last round, from
    a profile after each call; None when that round has too few."""
    profiles = callgrind(program, run, min_time, entries, env, tmp, function)
    rounds, calls = [], []
    for n, cost, _, round_end in profiles:
        if n:
            calls.append(cost / n)
        if round_end and calls:
            rounds.append(calls)
            calls = []
    if not rounds or len(rounds[-1]) < WINDOW + 1:
        return None
    return sum(rounds[-1][1:WINDOW + 1]) / WINDOW


def count(program, run, function, env, tmp):
    """Instructions a call of `function` takes in benchmark run `run`, and
    how they were counted."""
    min_time = MIN_TIME
    for _ in range(TRIES):
        profiles = callgrind(program, run, min_time, (), env, tmp, function)
        rounds = [(n, cost) for n, cost, _, _ in profiles if n]
        if not rounds:
            return None, "no call of " + function
        if len(rounds) >= 2 and rounds[-1][0] > rounds[-2][0]:
            (c1, i1), (c2, i2) = rounds[-2], rounds[-1]
            if (i2 - i1) / (c2 - c1) <= SLOW_CALL:
                return (i2 - i1) / (c2 - c1), "%d calls less %d" % (c2, c1)
            entries = set().union(*(e for _, _, e, _ in profiles))
            figure = call_by_call(program, run, function, entries, min_time, env, tmp)
            if figure is not None:
                return figure, "calls 2 to %d of a round" % (WINDOW + 1)
        min_time *= 10
    return None, "too few rounds or calls"


def build_type(build):
    """The build's CMAKE_BUILD_TYPE, from its cache."""
    cache = (build / "CMakeCache.txt").read_text(encoding="utf-8", errors="replace")
    m = re.search(r"^CMAKE_BUILD_TYPE:\w+=(.*)$", cache, re.M)
    return m.group(1).strip() if m else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--only", default="", help="count only the runs this matches")
    args = parser.parse_args()
    build = pathlib.Path(args.build)
    kind = build_type(build)
    if kind not in ("Release", "RelWithDebInfo"):
        print("%s is a %s build: the targets are set for Release (-O3) and RelWithDebInfo "
              "(-O2, CI's build)" % (build, kind or "untyped"))
        return 2
    o3 = kind == "Release"
    print("%s: %s, the %s limits" % (build, kind, "-O3" if o3 else "-O2"))
    tmp = tempfile.mkdtemp(prefix="veltrano-bench-instructions-")
    env = environment(tmp)
    try:
        return count_targets(build, o3, args, env, tmp)
    except (subprocess.SubprocessError, RuntimeError) as e:
        print("the targets could not be counted: %s" % e)
        return 1
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def count_targets(build, o3, args, env, tmp):
    """Counts every target the programs of `build` state and prints it; 1
    when a held one is missed or not counted."""
    work, ratio_work = [], []
    for program in bench_programs(build):
        if not program.exists():
            print("missing: %s (a build with -DVELTRANO_BUILD_BENCH=ON)" % program)
            return 1
        targets, ratios = targets_of(program, env)
        for name, function, most, most_at_o2, held in targets:
            runs = runs_of(program, name, env)
            if not runs:
                print("%s: no benchmark named %s" % (program.name, name))
                return 1
            for run in runs:
                if re.search(args.only, run):
                    work.append((program, run, most if o3 else most_at_o2, function, held))
        for name, base, function, most in ratios:
            for run in (name, base):
                if runs_of(program, run, env) != [run]:
                    print("%s: no benchmark run named %s" % (program.name, run))
                    return 1
            if re.search(args.only, name) or re.search(args.only, base):
                ratio_work.append((program, name, base, function, most))
    # Each run and function counted once, for its target and its ratios.
    keys = []
    for program, run, _, function, _ in work:
        keys.append((program, run, function))
    for program, name, base, function, _ in ratio_work:
        keys += [(program, name, function), (program, base, function)]
    keys = list(dict.fromkeys(keys))
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        figures = dict(zip(keys, pool.map(lambda k: count(k[0], k[1], k[2], env, tmp), keys)))
    counted = [figures[(program, run, function)] for program, run, _, function, _ in work]
    failed = 0
    for (program, run, most, function, held), (figure, how) in zip(work, counted):
        if figure is None:
            print("%s: not counted (%s)" % (run, how))
            failed += held
            continue
        missed = figure > most
        verdict = "missed" if missed else "held"
        if not held:
            verdict = "shown, not held" + (" (missed)" if missed else "")
        print("%s: %.0f instructions a call (%s), %.2f of the %.0f target: %s" %
              (run, figure, how, figure / most, most, verdict))
        failed += held and missed
    for program, name, base, function, most in ratio_work:
        (a, how_a), (b, how_b) = figures[(program, name, function)], figures[(program, base, function)]
        if a is None or b is None or not b > 0:
            print("%s over %s: not counted (%s; %s)" % (name, base, how_a, how_b))
            failed += 1
            continue
        ratio = a / b
        print("%s over %s: %.3f (%.0f over %.0f instructions a call), of the %.2f target: %s" %
              (name, base, ratio, a, b, most, "missed" if ratio > most else "held"))
        failed += ratio > most
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
