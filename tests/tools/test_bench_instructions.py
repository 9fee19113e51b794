#!/usr/bin/env python3
"""The counting of tools/bench_instructions.py on made-up callgrind
profiles: which calls a function's figure takes, and from which rounds."""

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


if __name__ == "__main__":
    unittest.main()
