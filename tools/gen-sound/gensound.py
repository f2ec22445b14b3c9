"""Renders every sound of sounds.txt and every track of music.txt into the sounds
folder: ".wav" names as 16-bit PCM WAV, ".ogg" names as Ogg Vorbis (oggenc with a
fixed serial number), all mono 22,050 Hz but the music (stereo). The same sources
give the same bytes.

    gensound.py [--out DIR] [--table CPP] [--only NAME ...] [--jobs N]
"""
import argparse
import multiprocessing
import os
import re
import shlex
import subprocess
import sys
import tempfile
import wave
import zlib

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import synth as S  # noqa: E402
import recipes as R  # noqa: E402
import music as M  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def read_rows(path):
    """Rows of a table: (file name, recipe, {key: value}) in file order."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = shlex.split(line, comments=True)
            if len(parts) < 2:
                raise SystemExit("%s:%d: a row needs a file name and a recipe" % (path, lineno))
            params = {}
            for item in parts[2:]:
                if "=" not in item:
                    raise SystemExit("%s:%d: %r is not key=value" % (path, lineno, item))
                k, v = item.split("=", 1)
                params[k] = v
            rows.append((parts[0], parts[1], params, "%s:%d" % (os.path.basename(path), lineno)))
    return rows


def table_files(cpp):
    """The file names the game's sound table asks for."""
    text = open(cpp, encoding="utf-8").read()
    return sorted(set(re.findall(r'"([^"]+\.(?:ogg|wav))"', text)))


def stable_number(name):
    return zlib.crc32(name.encode("utf-8")) & 0x7FFFFFFF


def trim(x, floor_db=-70.0, start_db=-50.0):
    """Drops the silence before and after a one-shot sound, so it sounds the moment
    it is played (keeps 2 ms before and 20 ms after)."""
    if not len(x):
        return x
    level = np.max(np.abs(x))
    if level <= 0:
        return x[:S.n_of(0.05)]
    loud = np.nonzero(np.abs(x) > level * 10 ** (floor_db / 20.0))[0]
    end = min(len(x), loud[-1] + S.n_of(0.02)) if len(loud) else len(x)
    onset = np.nonzero(np.abs(x) > level * 10 ** (start_db / 20.0))[0]
    begin = max(0, onset[0] - S.n_of(0.002)) if len(onset) else 0
    return x[begin:end]


def to_pcm(x):
    return (np.clip(np.round(x * 32767.0), -32768, 32767)).astype("<i2")


def write_wav(path, x, channels=1):
    """x: (samples,) or (samples, channels) floats in -1..1."""
    data = to_pcm(x).tobytes()
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(S.SR)
        w.writeframes(data)


def decoded_peak(path):
    raw = subprocess.run(["oggdec", "-Q", "-b", "16", "-e", "0", "-R", "-o", "-", path],
                         check=True, capture_output=True).stdout
    pcm = np.frombuffer(raw, dtype="<i2")
    return np.max(np.abs(pcm.astype(float))) / 32768.0 if len(pcm) else 0.0


def encode(path, x, channels, quality, serial):
    if path.endswith(".wav"):
        write_wav(path, x, channels)
        return
    # The mixer's Ogg sample loader drops the last 512 samples of a file whose length
    # is a whole number of 512s; loops are sized to avoid that, one-shots get a sample more.
    if len(x) % 512 == 0:
        x = np.concatenate([x, np.zeros((1,) + x.shape[1:])])
    target = np.max(np.abs(x))

    def run(signal):
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, "in.wav")
            write_wav(src, signal, channels)
            subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", str(serial), "-o", path, src],
                           check=True)
    run(x)
    # The codec overshoots on sharp clicks: once more, scaled so the decoded peak
    # lands where the source's was.
    got = decoded_peak(path)
    if got > target * 1.06:
        run(x * (target / got))


def render_effect(row):
    name, recipe, values, where = row
    if recipe not in R.RECIPES:
        raise SystemExit("%s: unknown recipe %r" % (where, recipe))
    fn, default_peak = R.RECIPES[recipe]
    p = R.Params(values)
    seed = int(values.get("seed", stable_number(name)))
    rng = np.random.default_rng(seed)
    x = np.asarray(fn(rng, p), dtype=float)
    bad = p.unused()
    if bad:
        raise SystemExit("%s: %s does not use %s" % (where, recipe, ", ".join(bad)))
    if not np.all(np.isfinite(x)):
        raise SystemExit("%s: %s made a sound that is not finite" % (where, name))
    peak = float(values.get("peak", default_peak))
    if p.loop:
        # Seamless: the recipe built it circular, so no fades that would dip each turn.
        x = S.peak_norm(x - np.mean(x), peak)
    else:
        x = S.peak_norm(trim(x), peak)
        x = S.fades(x, float(values.get("fadein", 0.003)), float(values.get("fadeout", 0.015)))
        # Silence at each end leaves the codec room, so nothing rings before the onset.
        x = np.concatenate([np.zeros(S.n_of(0.010)), x, np.zeros(S.n_of(0.004))])
    return x, 1


def render_track(row):
    name, recipe, values, where = row
    p = R.Params(values)
    seed = int(values.get("seed", stable_number(name)))
    rng = np.random.default_rng(seed)
    stereo = M.render(rng, p)
    bad = p.unused()
    if bad:
        raise SystemExit("%s: %s does not use %s" % (where, recipe, ", ".join(bad)))
    peak = float(values.get("peak", -14.0))
    stereo = S.peak_norm(stereo, peak)
    return stereo, 2


def work(job):
    kind, row, out_dir = job
    name, _, values, _ = row
    if kind == "music":
        x, channels = render_track(row)
        quality = values.get("q", "0")
    else:
        x, channels = render_effect(row)
        quality = values.get("q", "0")
    path = os.path.join(out_dir, name)
    encode(path, x, channels, quality, stable_number(name))
    return name, len(x) / S.SR, os.path.getsize(path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "sounds"))
    ap.add_argument("--table", default=os.path.join(ROOT, "core", "CSoundTableData.cpp"))
    ap.add_argument("--only", nargs="*", default=None)
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    args = ap.parse_args()

    effects = read_rows(os.path.join(HERE, "sounds.txt"))
    tracks = read_rows(os.path.join(HERE, "music.txt"))
    names = [r[0] for r in effects + tracks]
    dupes = sorted({n for n in names if names.count(n) > 1})
    if dupes:
        raise SystemExit("rows named twice: " + ", ".join(dupes))
    wanted = table_files(args.table)
    missing = sorted(set(wanted) - {r[0] for r in effects})
    if missing:
        raise SystemExit("the sound table names files without a row in sounds.txt: " + ", ".join(missing))
    extra = sorted({r[0] for r in effects} - set(wanted))
    if extra:
        raise SystemExit("sounds.txt has rows the sound table does not name: " + ", ".join(extra))

    jobs = [("effect", r, args.out) for r in effects] + [("music", r, args.out) for r in tracks]
    if args.only:
        jobs = [j for j in jobs if j[1][0] in args.only]
    os.makedirs(args.out, exist_ok=True)
    # Long jobs first so the pool finishes together; the output does not depend on order.
    jobs.sort(key=lambda j: (j[0] != "music", j[1][0]))
    total = 0
    with multiprocessing.Pool(max(1, args.jobs)) as pool:
        for name, seconds, size in pool.imap_unordered(work, jobs):
            total += size
    if not args.only:
        known = set(names)
        for f in sorted(os.listdir(args.out)):
            if f not in known and (f.endswith(".ogg") or f.endswith(".wav")):
                os.remove(os.path.join(args.out, f))
    print("%d sounds, %.2f MB in %s" % (len(jobs), total / 1e6, args.out))


if __name__ == "__main__":
    main()
