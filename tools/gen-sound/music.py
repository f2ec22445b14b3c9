"""The music: gentle generated pieces from a chord progression, a seeded melody
and a few simple instruments, in stereo with a soft room. Each piece fades in over
its first moments and dies away over its last bar, so it follows itself (or the next
piece) without a click.

A track row (music.txt) gives: tempo (beats a minute), meter (beats a bar), key,
mode, prog (roman numerals, one a bar) and progb (the B sections), form (letters A
and B, one section each), lead, arp, pattern, bass, pad, perc, room, swing.
"""
import numpy as np

import synth as S
from recipes import instrument_note, midi_hz

SR = S.SR

MODES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
}
KEYS = {"C": 0, "C#": 1, "Db": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6, "G": 7,
        "Ab": 8, "A": 9, "Bb": 10, "B": 11}
ROMAN = {"i": 0, "ii": 1, "iii": 2, "iv": 3, "v": 4, "vi": 5, "vii": 6}

RHYTHMS = {
    4: [[1, 1, 1, 1], [1.5, 0.5, 1, 1], [2, 1, 1], [0.5, 0.5, 1, 2], [1, 0.5, 0.5, 2], [1, 1, 2],
        [1.5, 0.5, 2], [0.5, 0.5, 0.5, 0.5, 2]],
    3: [[1, 1, 1], [2, 1], [1.5, 0.5, 1], [1, 0.5, 0.5, 1], [1, 2]],
}


class Scale:
    def __init__(self, key, mode):
        self.root = 60 + KEYS[key]
        self.steps = MODES[mode]

    def note(self, degree):
        """MIDI note of a scale degree (0 = the key's root near middle C)."""
        octave, d = divmod(degree, 7)
        return self.root + 12 * octave + self.steps[d]

    def chord(self, numeral):
        """Scale degrees of a chord: a triad, or a seventh chord with a trailing 7."""
        seventh = numeral.endswith("7")
        base = ROMAN[numeral.rstrip("7").lower()]
        degrees = [base, base + 2, base + 4] + ([base + 6] if seventh else [])
        return degrees


# Instruments --------------------------------------------------------------------------

def flute(rng, f, length):
    n = S.n_of(length * 0.98 + 0.05)
    t = S.times(n)
    vib = 1.0 + 0.006 * np.sin(S.TAU * 5.0 * t) * np.clip((t - 0.15) / 0.3, 0, 1)
    x = S.additive(f * vib, n, lambda k: [1.0, 0.25, 0.12, 0.05, 0.03][k - 1] if k <= 5 else 0.0, 5)
    x += S.band(S.white(rng, n), f, f * 4, 1) * 0.04
    return x * S.adsr(n, 0.06, 0.08, 0.8, 0.12)


def clarinet(rng, f, length):
    n = S.n_of(length * 0.98 + 0.05)
    x = S.additive(f, n, lambda k: (1.0 / k) if k % 2 else 0.08 / k, 12)
    return S.lowpass(x, 2500.0) * S.adsr(n, 0.05, 0.1, 0.75, 0.12)


def epiano(rng, f, length):
    n = S.n_of(max(0.8, length * 1.5))
    t = S.times(n)
    x = S.fm(f, 1.0, 1.6 * np.exp(-t / 0.25), n) + 0.2 * S.fm(f * 2, 7.0, 0.5 * np.exp(-t / 0.05), n) * np.exp(-t / 0.1)
    return x * S.perc(n, 0.003, 0.9) * S.env_sec([(0, 1), (length * 1.2, 1), (length * 1.2 + 0.2, 0), (n / SR + 1, 0)], n)


def soft_bass(rng, f, length):
    n = S.n_of(max(0.3, length * 0.95))
    x = S.sine(f, n) + 0.3 * S.sine(2 * f, n) + 0.08 * S.sine(3 * f, n)
    return x * S.adsr(n, 0.01, 0.15, 0.6, 0.08)


def lead_note(rng, inst, f, length):
    if inst == "flute":
        return flute(rng, f, length)
    if inst == "clarinet":
        return clarinet(rng, f, length)
    if inst == "epiano":
        return epiano(rng, f, length)
    if inst == "celesta":
        return instrument_note(rng, "bell", f, length)
    return instrument_note(rng, inst, f, length)


def pad_chord(rng, freqs, dur, warmth=1.0):
    """Two slightly detuned, soft harmonic voices per chord note (left, right)."""
    n = S.n_of(dur)
    left, right = np.zeros(n), np.zeros(n)
    amp = lambda k: (1.0 / (k ** (2.0 - 0.5 * warmth)))  # noqa: E731
    for f in freqs:
        for side, detune in ((left, 0.997), (right, 1.003)):
            wob = 1.0 + 0.002 * np.sin(S.TAU * rng.uniform(0.2, 0.5) * S.times(n) + rng.uniform(0, S.TAU))
            side += S.additive(f * detune * wob, n, amp, 8, rng.uniform(0, S.TAU))
    env = S.adsr(n, min(0.8, dur * 0.3), 0.2, 0.85, min(0.9, dur * 0.35))
    return left * env, right * env


def shaker(rng, level):
    m = S.n_of(0.06)
    return S.band(S.white(rng, m), 5000, 10000, 2) * S.perc(m, 0.004, 0.018) * level


def kick(rng, level):
    m = S.n_of(0.3)
    t = S.times(m)
    return S.sine(55.0 * (1 + 1.5 * np.exp(-t / 0.03)), m) * S.perc(m, 0.002, 0.12) * level


def rim(rng, level):
    m = S.n_of(0.08)
    return S.strike(rng, 1700.0, "wood", 0.08, 0.015, 0.4, 0.8) * level


# Composition ---------------------------------------------------------------------------

def nearest(options, target):
    return min(options, key=lambda d: (abs(d - target), d))


def make_motif(rng, scale, chords, meter, start):
    """A melody over the given chords (one a bar), as (beat, degree, beats)."""
    out = []
    prev = start
    for bar, chord in enumerate(chords):
        rhythm = RHYTHMS[meter][int(rng.integers(len(RHYTHMS[meter])))]
        beat = 0.0
        tones = [d + 7 * o for d in chord for o in (-1, 0, 1)]
        for j, length in enumerate(rhythm):
            if beat == 0.0 or length >= 2 or rng.uniform() < 0.4:
                cands = sorted(tones, key=lambda d: abs(d - prev))[:3]
                deg = cands[int(rng.integers(len(cands)))]
            else:
                deg = prev + int(rng.choice([-1, 1, -1, 1, 2, -2]))
            deg = int(np.clip(deg, 0, 10))
            out.append((bar * meter + beat, deg, length))
            prev = deg
            beat += length
    return out


def vary(rng, motif, chords, meter):
    """The motif again over new chords: notes on the main beats and long notes move
    to the nearest tone of their chord, short passing notes may step aside."""
    out = []
    strong = (0, meter // 2) if meter == 4 else (0,)
    prev = None
    for beat, deg, length in motif:
        bar = int(beat // meter)
        chord = chords[min(bar, len(chords) - 1)]
        if (beat % meter) in strong or length >= 1:
            tones = [d + 7 * o for d in chord for o in (-1, 0, 1) if 0 <= d + 7 * o <= 10]
            deg = nearest(tones, deg)
            if deg == prev:
                # No tune stands still: the next tone of the chord up or down.
                others = [t for t in tones if t != deg]
                up = [t for t in others if t > deg]
                down = [t for t in others if t < deg]
                pick = up if (rng.uniform() < 0.5 and up) or not down else down
                deg = min(pick, key=lambda t: abs(t - deg))
        elif rng.uniform() < 0.25:
            deg += int(rng.choice([-1, 1]))
        deg = int(np.clip(deg, 0, 10))
        out.append((beat, deg, length))
        prev = deg
    return out


def compose(rng, p, scale):
    meter = p.i("meter", 4)
    prog_a = p.s("prog", "I vi IV V").split()
    prog_b = p.s("progb", "IV V iii vi").split()
    form = p.s("form", "AABA")
    chords, melody = [], []
    motifs = {}
    bar0 = 0
    for si, letter in enumerate(form):
        prog = prog_a if letter == "A" else prog_b
        ch = [scale.chord(c) for c in prog]
        half = len(ch) // 2
        if letter not in motifs:
            motifs[letter] = make_motif(rng, scale, ch[:half], meter, 4 if letter == "A" else 6)
        first = vary(rng, motifs[letter], ch[:half], meter)
        second = vary(rng, motifs[letter], ch[half:], meter)
        # The section ends on a long chord tone.
        if second:
            b, d, _ = second[-1]
            end_beat = half * meter
            second[-1] = (b, nearest([x + 7 * o for x in ch[-1] for o in (0, 1)], d), end_beat - b)
        for beat, d, length in first:
            melody.append((bar0 * meter + beat, d, length))
        for beat, d, length in second:
            melody.append(((bar0 + half) * meter + beat, d, length))
        chords += ch
        bar0 += len(ch)
    # A closing bar on the home chord, the tune resting on the key note.
    last = melody[-1][1] if melody else 7
    chords.append(scale.chord("I"))
    melody.append((bar0 * meter, nearest([0, 7], last), meter))
    return chords, melody, meter


def pan(x, position):
    """Constant-power pan, -1 left .. 1 right."""
    a = (position + 1.0) * np.pi / 4.0
    return x * np.cos(a), x * np.sin(a)


def render(rng, p):
    scale = Scale(p.s("key", "C"), p.s("mode", "major"))
    tempo = p.f("tempo", 90.0)
    beat = 60.0 / tempo
    chords, melody, meter = compose(rng, p, scale)
    bars = len(chords)
    bar_len = beat * meter
    total = bars * bar_len + 0.5  # a little more for the final ring
    n = S.n_of(total)
    L, R = np.zeros(n), np.zeros(n)
    swing = p.f("swing", 0.0)

    def at(b):
        """Seconds of a beat position, swung off-beats pushed late."""
        frac = b - np.floor(b)
        if swing and abs(frac - 0.5) < 1e-6:
            b += swing * 0.5
        return b * beat

    def add(x, t0, position=0.0, gain=1.0):
        l, r = pan(x * gain, position)
        S.place(L, l, t0)
        S.place(R, r, t0)

    # Lead.
    lead = p.s("lead", "musicbox")
    octave = p.i("octave", 1)
    lead_gain = p.f("leadlevel", 0.55)
    for b, deg, length in melody:
        m = scale.note(deg) + 12 * (octave - 1)
        add(lead_note(rng, lead, midi_hz(m), length * beat), at(b), p.f("leadpan", 0.1), lead_gain * rng.uniform(0.85, 1.0))

    # Accompaniment: arpeggios or chords.
    arp = p.s("arp", "pluck")
    pattern = p.s("pattern", "up")
    arp_gain = p.f("arplevel", 0.3)
    for bar, chord in enumerate(chords):
        last = bar == bars - 1
        notes = [scale.note(d) - 12 for d in chord]
        t_bar = bar * bar_len
        if arp == "none":
            pass
        elif last:
            for j, m in enumerate(notes + [notes[0] + 12]):
                add(instrument_note(rng, arp, midi_hz(m), bar_len), t_bar + j * 0.03, -0.3 + 0.2 * j, arp_gain * 0.8)
        elif pattern == "waltz":
            for k in range(1, meter):
                for j, m in enumerate(notes):
                    add(instrument_note(rng, arp, midi_hz(m + 12), beat * 0.8), at(bar * meter + k) + j * 0.01,
                        -0.25 + 0.25 * j, arp_gain * 0.6)
        else:
            seq = {"up": [0, 1, 2, 3, 2, 1, 0, 1], "alberti": [0, 2, 1, 2, 0, 2, 1, 2],
                   "broken": [0, 2, 3, 1, 2, 3, 1, 2]}[pattern]
            tones = notes + [notes[0] + 12]
            steps = int(meter * 2)
            for k in range(steps):
                m = tones[seq[k % len(seq)] % len(tones)]
                add(instrument_note(rng, arp, midi_hz(m), beat * 0.5), at(bar * meter + k * 0.5),
                    -0.35 + 0.7 * (seq[k % len(seq)] / 3.0), arp_gain * (1.0 if k % 2 == 0 else 0.75))

    # Bass.
    if p.s("bass", "soft") != "none":
        for bar, chord in enumerate(chords):
            root = scale.note(chord[0]) - 24
            while root > 52:
                root -= 12
            fifth = scale.note(chord[0] + 4) - 24
            while fifth > root + 12:
                fifth -= 12
            if bar == bars - 1:
                add(soft_bass(rng, midi_hz(root), bar_len * 0.9), bar * bar_len, 0.0, 0.5)
                continue
            hits = [(0, root, meter / 2 if meter == 4 else meter)]
            if meter == 4:
                hits.append((2, fifth if p.s("bass") == "walk" else root, 2))
            for k, m, length in hits:
                add(soft_bass(rng, midi_hz(m), length * beat), at(bar * meter + k), 0.0, 0.5)

    # Pad.
    pad_gain = p.f("padlevel", 0.12)
    if pad_gain > 0:
        for bar, chord in enumerate(chords):
            freqs = [midi_hz(scale.note(d) - 12) for d in chord[:3]]
            dur = bar_len * (1.0 if bar < bars - 1 else 0.95) + 0.6
            l, r = pad_chord(rng, freqs, dur, p.f("warmth", 1.0))
            S.place(L, l * pad_gain, bar * bar_len)
            S.place(R, r * pad_gain, bar * bar_len)

    # Percussion.
    perc = p.s("perc", "none")
    if perc != "none":
        level = p.f("perclevel", 0.25)
        for bar in range(bars - 1):
            for k in range(int(meter * 2)):
                b = bar * meter + k * 0.5
                if "shaker" in perc:
                    add(shaker(rng, level * (1.0 if k % 2 == 0 else 0.6)), at(b), 0.4)
                if "kick" in perc and k % 4 == 0:
                    add(kick(rng, level * 1.6), at(b), 0.0)
                if "rim" in perc and k % 4 == 2:
                    add(rim(rng, level * 0.8), at(b), -0.3)

    # A soft room, then the ends: a short fade in, and the closing bar dies away.
    ir_l = S.room(rng, p.f("room", 1.6), 3500.0)
    ir_r = S.room(rng, p.f("room", 1.6), 3500.0)
    wet = p.f("wet", 0.35)
    L = L + wet * S.convolve(L, ir_l) * 3.0
    R = R + wet * S.convolve(R, ir_r) * 3.0
    end = (bars - 1) * bar_len
    gain = S.env_sec([(0, 0), (0.08, 1), (end, 1), (end + bar_len * 0.85, 0.0), (total, 0.0)], n)
    gain = gain ** 1.5
    stereo = np.stack([L * gain, R * gain], axis=1)
    return stereo[:S.n_of(bars * bar_len)]
