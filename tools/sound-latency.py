#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The two halves of tools/measure-sound.sh's latency figure.

record RAW TIMES: reads raw 16-bit stereo samples at 44.1 kHz from standard input (parec of a
sink's monitor) into RAW, and writes to TIMES, for every block read, the wall-clock time it
arrived and the number of frames received so far.

latency RAW TIMES LOG DATA_DIR: matches the effects the game asked for (the lines
"quorvel: effect asked for at T: PATH" of LOG) with the recording: the delay from the request
to the first sample above the noise floor. Only effects asked for in quiet count: the effect
before has ended, with a margin for its own delay, and nothing sounds just before the request;
the very first effect, which also opens the audio device, is given apart. Prints the figures.
"""
import array
import os
import re
import statistics
import sys
import time
import wave

RATE = 44100
THRESHOLD = 300  # of 32767: well above the silence a sink gives, well below any effect's start
SEARCH = 0.5  # s after a request in which its first sample is looked for
QUIET_BEFORE = 0.05  # s of silence wanted just before a counted request
MARGIN = 0.1  # s allowed for the effect before to reach the sink and end


def record(raw_path, times_path):
    frames = 0
    with open(raw_path, "wb") as raw, open(times_path, "w") as times:
        while True:
            block = os.read(0, 65536)
            now = time.time()
            if not block:
                break
            raw.write(block)
            frames += len(block) // 4
            times.write(f"{now:.6f} {frames}\n")


def durations(data_dir):
    lengths = {}
    for name in os.listdir(data_dir):
        if name.endswith(".wav"):
            with wave.open(os.path.join(data_dir, name)) as w:
                lengths[name] = w.getnframes() / w.getframerate()
    return lengths


def latency(raw_path, times_path, log_path, data_dir):
    samples = array.array("h")
    with open(raw_path, "rb") as raw:
        samples.frombytes(raw.read())
    loud = [max(abs(samples[i]), abs(samples[i + 1])) for i in range(0, len(samples) - 1, 2)]
    # A block arrives once the sink has taken it, never before: the earliest arrival, less the
    # length of what came before the block, is when the recording's first frame reached the
    # sink. A block's later samples count as reaching it as they would play, one after another.
    start = None
    before = 0
    for line in open(times_path):
        t, f = line.split()
        guess = float(t) - before / RATE
        start = guess if start is None else min(start, guess)
        before = int(f)
    requests = []
    pattern = re.compile(r"effect asked for at ([0-9.]+): (.*)$")
    for line in open(log_path, errors="replace"):
        m = pattern.search(line)
        if m:
            requests.append((float(m.group(1)), os.path.basename(m.group(2).strip())))
    lengths = durations(data_dir)

    def frame(t):
        return int(round((t - start) * RATE))

    def onset(t):
        first, last = max(frame(t), 0), min(frame(t + SEARCH), len(loud))
        for i in range(first, last):
            if loud[i] > THRESHOLD:
                return start + i / RATE
        return None

    first_delay = None
    delays = []
    skipped = {"effect before": 0, "not quiet": 0, "not heard": 0, "overtaken": 0}
    for n, (t, name) in enumerate(requests):
        if frame(t) < 0 or frame(t + SEARCH) > len(loud):
            continue
        if n == 0:
            found = onset(t)
            first_delay = None if found is None else found - t
            continue
        before_t, before_name = requests[n - 1]
        if t - before_t < lengths.get(before_name, 2.0) + MARGIN:
            skipped["effect before"] += 1
            continue
        if any(v > THRESHOLD for v in loud[max(frame(t - QUIET_BEFORE), 0):frame(t)]):
            skipped["not quiet"] += 1
            continue
        found = onset(t)
        if found is None:
            skipped["not heard"] += 1
            continue
        # An onset after the next request may be that request's.
        if n + 1 < len(requests) and found > requests[n + 1][0]:
            skipped["overtaken"] += 1
            continue
        delays.append(found - t)

    print(f"effects asked for: {len(requests)}, asked for in quiet and heard: {len(delays)}"
          f" (left out: {', '.join(f'{k} {v}' for k, v in skipped.items())})")
    if first_delay is not None:
        print(f"first effect (opens the device): {first_delay * 1000:.1f} ms")
    if delays:
        delays.sort()
        p90 = delays[min(len(delays) - 1, int(0.9 * len(delays)))]
        print(f"latency ms: median {statistics.median(delays) * 1000:.1f}"
              f"  min {delays[0] * 1000:.1f}  90th percentile {p90 * 1000:.1f}"
              f"  max {delays[-1] * 1000:.1f}")
        print(f"median_ms={statistics.median(delays) * 1000:.1f}")


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "record":
        record(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 6 and sys.argv[1] == "latency":
        latency(*sys.argv[2:])
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
