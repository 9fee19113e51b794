#!/usr/bin/env python3
"""The counting of tools/bench_instructions.py on made-up callgrind
profiles: which calls a function's figure takes, and from which rounds."""

import argparse
import contextlib
import io
import os
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import bench_instructions as bi  # noqa: E402

POSE = "veltrano::Pose(*"

# A round's profile: the benchmark's function calls Pose 3 times (1,500
# instructions inclusive), and Pose calls itself through an overload once
# (200 of them), which is not a second call; a helper outside calls Pose
# once more (100).
ROUND = """version: 1
creator: callgrind-3.19.0
desc: Trigger: --dump-after=(anonymous namespace)::BM_Pose(benchmark::State&)
events: Ir
fn=(anonymous namespace)::BM_Pose(benchmark::State&)
0 40
cfn=veltrano::Pose(veltrano::Context&)
calls=3 0
0 1500
cfn=helper()
calls=1 0
0 130
fn=helper()
0 30
cfn=veltrano::Pose(veltrano::Context&)
calls=1 0
0 100
fn=veltrano::Pose(veltrano::Context&)
0 1400
cfn=veltrano::Pose(veltrano::Context&, int)
calls=1 0
0 200
"""


class ProfileCost(unittest.TestCase):
    def test_calls_from_outside_the_function_only(self):
        with tempfile.NamedTemporaryFile("w", suffix=".out", delete=False) as f:
            f.write(ROUND)
        try:
            calls, cost, entries, round_end = bi.profile_cost(f.name, POSE)
        finally:
            os.unlink(f.name)
        self.assertEqual((calls, cost), (4, 1600))
        self.assertEqual(entries, {"veltrano::Pose(veltrano::Context&)"})
        self.assertTrue(round_end)


class Count(unittest.TestCase):
    def counted(self, runs):
        """count() with callgrind's runs replaced by `runs`, a list of the
        profiles of each run (profile_cost's tuples)."""
        given = iter(runs)
        saved = bi.callgrind
        bi.callgrind = lambda *args: next(given)
        try:
            return bi.count("bench", "BM_Pose/0", POSE, {}, "/tmp")
        finally:
            bi.callgrind = saved

    def test_difference_of_the_last_two_rounds_leaves_out_each_round_cold_call(self):
        # Each round: one cold call of 9,000 instructions, the others 5,000.
        rounds = [(n, 9000 + 5000 * (n - 1), set(), True) for n in (1, 2, 20, 200, 2000)]
        figure, how = self.counted([rounds])
        self.assertEqual(figure, 5000)
        self.assertEqual(how, "2000 calls less 200")

    def test_one_round_runs_again_longer(self):
        figure, _ = self.counted([[(1, 9000, set(), True)],
                                  [(1, 9000, set(), True), (11, 59000, set(), True)]])
        self.assertEqual(figure, 5000)

    def test_slow_calls_are_counted_call_by_call_over_a_fixed_window(self):
        entry = {"veltrano::Pose(veltrano::Context&)"}
        # Rounds of 1 and 40 calls, each call k after the first costing
        # 1,000,000 + 1,000 k: the first pass finds the calls slow.
        cost = lambda k: 5000000 if k == 0 else 1000000 + 1000 * k
        rounds = [(1, cost(0), entry, True), (40, sum(map(cost, range(40))), entry, True)]
        # The second pass: a profile after each call, then the round's end.
        calls = [(1, cost(k), entry, False) for k in range(40)]
        by_call = [(1, cost(0), entry, False), (0, 0, set(), True)] + calls + [(0, 0, set(), True)]
        figure, how = self.counted([rounds, by_call])
        self.assertEqual(figure, sum(cost(k) for k in range(1, 31)) / 30)
        self.assertEqual(how, "calls 2 to 31 of a round")


class RatioTargets(unittest.TestCase):
    """A ratio target: both runs counted once, each shared with a target of
    its own, and the verdict on their ratio."""

    def counted(self, figures, most):
        saved = (bi.bench_programs, bi.targets_of, bi.runs_of, bi.count)
        asked = []
        bi.bench_programs = lambda build: [pathlib.Path(__file__)]
        bi.targets_of = lambda program, env: (
            [("BM_Redraw/1", "veltrano::Check(*", 2000, 2100, True)],
            [("BM_Redraw/3", "BM_Redraw/1", "veltrano::Check(*", most)])
        bi.runs_of = lambda program, name, env: [name]

        def count(program, run, function, env, tmp):
            asked.append(run)
            return figures[run], "made up"

        bi.count = count
        out = io.StringIO()
        try:
            with contextlib.redirect_stdout(out):
                failed = bi.count_targets("build", True, argparse.Namespace(only="", jobs=1),
                                          {}, "/tmp")
        finally:
            bi.bench_programs, bi.targets_of, bi.runs_of, bi.count = saved
        return failed, sorted(asked), out.getvalue()

    def test_held_within_the_ratio(self):
        failed, asked, out = self.counted({"BM_Redraw/1": 1000, "BM_Redraw/3": 2990}, 3.0)
        self.assertEqual(failed, 0)
        self.assertEqual(asked, ["BM_Redraw/1", "BM_Redraw/3"])
        self.assertIn("BM_Redraw/3 over BM_Redraw/1: 2.990", out)
        self.assertIn("held", out.splitlines()[-1])

    def test_missed_beyond_it(self):
        failed, _, out = self.counted({"BM_Redraw/1": 1000, "BM_Redraw/3": 3010}, 3.0)
        self.assertEqual(failed, 1)
        self.assertIn("missed", out.splitlines()[-1])

    def test_a_run_not_counted_fails(self):
        failed, _, out = self.counted({"BM_Redraw/1": 1000, "BM_Redraw/3": None}, 3.0)
        self.assertEqual(failed, 1)
        self.assertIn("not counted", out.splitlines()[-1])


if __name__ == "__main__":
    unittest.main()
