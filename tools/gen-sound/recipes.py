"""The recipes of the sound table. Each recipe is a function (rng, p) -> mono float
array; p holds the row's parameters (see Params). The generator scales the result to
its peak level and fades its ends (loops are made seamless instead).
"""
import numpy as np

import synth as S
import voice as V

SR = S.SR
RECIPES = {}


def recipe(name, peak=-12.0):
    def wrap(fn):
        RECIPES[name] = (fn, peak)
        return fn
    return wrap


class Params:
    """A row's key=value parameters with typed, defaulted getters."""

    def __init__(self, values):
        self.values = dict(values)
        self.used = set()

    def _get(self, key, default):
        self.used.add(key)
        return self.values.get(key, default)

    def f(self, key, default=0.0):
        return float(self._get(key, default))

    def i(self, key, default=0):
        return int(float(self._get(key, default)))

    def s(self, key, default=""):
        return str(self._get(key, default))

    def fl(self, key, default=""):
        """A comma-separated list of numbers."""
        v = self._get(key, default)
        if isinstance(v, (list, tuple)):
            return [float(x) for x in v]
        return [float(x) for x in str(v).replace(",", " ").split()] if str(v).strip() else []

    @property
    def loop(self):
        return self.i("loop", 0) == 1

    def unused(self):
        return sorted(set(self.values) - self.used - {"peak", "seed", "q", "loop", "fadein", "fadeout"})


# Small helpers ----------------------------------------------------------------

def buf(dur, loop=False):
    return np.zeros(S.loop_n(dur) if loop else S.n_of(dur))


def band_noise(rng, dur, lo, hi, order=2, attack=0.005, decay=None, loop=False):
    n = S.loop_n(dur) if loop else S.n_of(dur)
    x = S.band(S.white(rng, n), lo, hi, order, circular=loop)
    if loop:
        return x
    env = S.perc(n, attack, decay) if decay else S.adsr(n, attack, 0.01, 1.0, min(0.05, dur / 3))
    return x * env


def chirp(f_start, f_end, dur, shape=1.0):
    """A sine glide between two frequencies (shape > 1 lingers at the start)."""
    n = S.n_of(dur)
    u = np.linspace(0.0, 1.0, n) ** shape
    return S.sine(f_start + (f_end - f_start) * u, n)


def bubble(rng, freq, dur=0.04, rise=1.5):
    """One bubble: a short decaying tone that rises in pitch as it closes."""
    n = S.n_of(dur * 3)
    t = S.times(n)
    f = freq * (1.0 + rise * t / dur)
    return S.sine(f, n, rng.uniform(0, S.TAU)) * np.exp(-t / dur) * np.clip(t / 0.0015, 0, 1)


def crackle(rng, n, rate, lo=1500.0, loop=False, size=1.0):
    """Random sharp pops at about `rate` a second."""
    out = np.zeros(n)
    count = rng.poisson(rate * n / SR)
    for _ in range(count):
        i = int(rng.integers(0, n))
        k = int(rng.integers(8, 60))
        pop = S.white(rng, k) * np.exp(-np.arange(k) / (k / 4.0)) * rng.uniform(0.2, 1.0) * size
        S.place(out, pop, i / SR, loop=loop)
    return S.highpass(out, lo, 1, circular=loop)


def pulses(n, rate_curve, width=0.0004):
    """An impulse train whose rate follows a curve (Hz), returns the pulse positions."""
    ph = np.cumsum(S.as_curve(rate_curve, n)) / SR
    idx = np.nonzero(np.diff(np.floor(ph)) > 0)[0] + 1
    return idx


def creak(rng, dur, rate_from=40.0, rate_to=120.0, body=(550.0, 1200.0, 2300.0), wobble=0.3):
    """Stick-slip creak: a train of ticks whose rate drifts, through a wooden body."""
    n = S.n_of(dur)
    u = np.linspace(0.0, 1.0, n)
    wander = S.smooth(rng.standard_normal(n), 0.08)
    wander /= np.std(wander) + 1e-9
    rate = (rate_from + (rate_to - rate_from) * u) * (1.0 + wobble * 0.3 * wander)
    rate = np.maximum(rate, 5.0)
    x = np.zeros(n)
    for i in pulses(n, rate):
        x[i] += rng.uniform(0.6, 1.0)
    ir_n = S.n_of(0.03)
    t = S.times(ir_n)
    ir = sum(np.exp(-t / 0.006) * np.sin(S.TAU * f * t) / (1 + j) for j, f in enumerate(body))
    y = S.convolve(x, ir)
    return y * S.adsr(n, 0.02, 0.05, 0.9, 0.08)


def strokes(rng, dur, count, lo, hi, stroke=0.18, gap_jitter=0.2, sweep=1.0, level_jitter=0.2, order=2):
    """Repeated noise strokes (brushing, sweeping, sanding, sawing)."""
    out = buf(dur)
    step = dur / max(1, count)
    for k in range(count):
        t0 = k * step + rng.uniform(0.0, gap_jitter * step)
        m = S.n_of(stroke)
        up = k % 2 == 0
        f_lo, f_hi = (lo, hi) if up else (lo * sweep, hi * sweep)

        def mag(f, tt, f_lo=f_lo, f_hi=f_hi):
            return S.g_band(f_lo, f_hi, order)(f) * np.ones_like(tt)
        s = S.noise_tv(rng, m, mag) * np.sin(np.linspace(0, np.pi, m)) ** 1.5
        S.place(out, s * (1.0 - level_jitter * rng.uniform()), t0)
    return out


def steps(rng, dur, count, kind="dirt", pace=None):
    out = buf(dur)
    pace = pace or dur / max(1, count)
    for k in range(count):
        t0 = 0.03 + k * pace + rng.uniform(-0.03, 0.03)
        S.place(out, footstep(rng, kind), max(0.0, t0), 1.0 - 0.25 * (k % 2))
    return out


def footstep(rng, kind):
    if kind == "water":
        return splash(rng, 0.35, 0.5)
    n = S.n_of(0.22)
    heel = S.thud(rng, 70.0, 0.2, 0.03, 0.8)
    grit = np.zeros(n)
    grains = {"dirt": (60, 800, 5000), "gravel": (140, 1200, 8000), "debris": (90, 500, 6000)}[kind]
    for _ in range(grains[0]):
        i = int(rng.integers(0, n // 2)) + int(abs(rng.normal(0, n / 10)))
        if i >= n:
            continue
        k = int(rng.integers(5, 30))
        g = S.white(rng, k) * np.exp(-np.arange(k) / (k / 3.0)) * rng.uniform(0.1, 1.0)
        S.place(grit, g, i / SR)
    grit = S.band(grit, grains[1], grains[2])
    if kind == "debris":
        for _ in range(3):
            S.place(grit, S.strike(rng, rng.uniform(900, 2500), "wood", 0.08, 0.015, 0.4, 0.3) * 0.4,
                    rng.uniform(0.0, 0.1))
    return S.mix(heel[:n] * 0.8, grit * 1.2)


def splash(rng, dur=0.6, size=1.0):
    n = S.n_of(dur)
    t = S.times(n)

    def mag(f, tt):
        centre = 900.0 + 1800.0 * np.exp(-tt / 0.1)
        return S.g_bp(1.0, 1.0)(f / centre) * np.exp(-tt / (0.12 * size)) * (tt > 0.005)
    x = S.noise_tv(rng, n, mag) * 1.5
    x += S.thud(rng, 80.0, dur, 0.05, 0.3)[:n] * 0.5 * size
    for _ in range(int(25 * size)):
        S.place(x, bubble(rng, rng.uniform(500, 2600), rng.uniform(0.01, 0.03)) * 0.5,
                abs(rng.normal(0.08, 0.12)))
    return x * np.clip(t / 0.004, 0, 1)


def notes_of(text):
    """"C5 E5 G5:2" -> [(midi, beats)]; "-" is a rest."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    out = []
    for tok in text.split():
        name, _, beats = tok.partition(":")
        b = float(beats) if beats else 1.0
        if name == "-":
            out.append((None, b))
            continue
        pc = names[name[0].upper()]
        rest = name[1:]
        while rest and rest[0] in "#b":
            pc += 1 if rest[0] == "#" else -1
            rest = rest[1:]
        out.append((12 * (int(rest) + 1) + pc, b))
    return out


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


# Voices -------------------------------------------------------------------------

def voice_args(p):
    kw = dict(who=p.s("who", "man"), contour=p.s("f0", "0:1 1:1"), rate=p.f("rate", 1.0))
    for key in ("pitch", "fscale", "breath", "vibrato", "jitter", "rough", "tilt"):
        if key in p.values:
            kw[key] = p.f(key)
    if "level" in p.values:
        kw["level_curve"] = p.s("level")
    return kw


@recipe("voice")
def r_voice(rng, p):
    """A spoken sound: say= phrase, who= voice, f0= pitch contour."""
    return V.speak(rng, p.s("say"), **voice_args(p))


SYLLABLES = {
    "mumble": (["m", "n", "b", "w", "l", "h", "m", "n"], ["A", "a", "E", "o", "U", "I", "u", "r"]),
    "babble": (["b", "d", "m", "g", "w", "y"], ["a", "A", "u", "i", "E"]),
    "giggle": (["h"], ["i", "I", "e"]),
    "laugh": (["h"], ["a", "A", "ae"]),
    "chatter": (["b", "d", "m", "n", "w", "l", "h", "t", "k", "y"], ["a", "i", "E", "o", "u", "ae", "A"]),
}


def syllable_phrase(rng, style, count, rate):
    cons, vows = SYLLABLES[style]
    parts, contour = [], []
    for k in range(count):
        c = cons[int(rng.integers(len(cons)))]
        v = vows[int(rng.integers(len(vows)))]
        if style in ("giggle", "laugh"):
            parts += ["%s:%.3f" % (c, 0.035 * rate), "%s:%.3f" % (v, rng.uniform(0.06, 0.09) * rate),
                      "_:%.3f" % (rng.uniform(0.03, 0.06) * rate)]
        else:
            parts += ["%s:%.3f" % (c, rng.uniform(0.04, 0.07) * rate),
                      "%s:%.3f" % (v, rng.uniform(0.08, 0.16) * rate)]
            if rng.uniform() < 0.25 and k < count - 1:
                parts.append("_:%.3f" % (rng.uniform(0.04, 0.12) * rate))
    return " ".join(parts)


@recipe("syllables")
def r_syllables(rng, p):
    """Babble, mumbling, giggles or laughter: count= syllables in style= for who=."""
    style = p.s("style", "mumble")
    count = p.i("count", 5)
    phrase = syllable_phrase(rng, style, count, p.f("rate", 1.0))
    kw = voice_args(p)
    kw["rate"] = 1.0
    if style in ("giggle", "laugh") and "f0" not in p.values:
        kw["contour"] = "0:1.35 1:1.0"
    if style == "mumble" and "f0" not in p.values:
        pts = " ".join("%.2f:%.2f" % (i / 6.0, rng.uniform(0.9, 1.12)) for i in range(7))
        kw["contour"] = pts
    if style in ("mumble",) and "breath" not in p.values:
        kw["breath"] = 0.1
    x = V.speak(rng, phrase, **kw)
    if style == "mumble":
        x = S.lowpass(x, p.f("muffle", 2200.0))
    return x


@recipe("crowd", peak=-16.0)
def r_crowd(rng, p):
    """Many overlapping voices: voices= count, style= mumble|chatter|cheer, dur=."""
    dur = p.f("dur", 3.0)
    count = p.i("voices", 8)
    style = p.s("style", "mumble")
    kids = p.f("kids", 0.0)
    out = buf(dur)
    whos = ["man", "woman"]
    for k in range(count):
        who = "child" if rng.uniform() < kids else whos[k % 2]
        pitch = V.VOICES[who][0] * rng.uniform(0.85, 1.15)
        if style == "cheer":
            say = rng.choice(["y:.05 e:.25 i:.12", "w:.05 u:.3", "h:.04 e:.2 i:.1", "y:.05 a:.3 i:.08"])
            x = V.speak(rng, say, who, pitch=pitch * 1.25, contour="0:1 .4:1.4 1:1.15", breath=0.12)
            t0 = rng.uniform(0.0, dur * 0.5)
        else:
            syl = syllable_phrase(rng, "chatter" if style == "chatter" else "mumble",
                                  int(dur * 3), 1.0)
            pts = " ".join("%.2f:%.2f" % (i / 8.0, rng.uniform(0.88, 1.15)) for i in range(9))
            x = V.speak(rng, syl, who, pitch=pitch, contour=pts, breath=0.1)
            t0 = rng.uniform(-0.5, 0.3)
        S.place(out, x * rng.uniform(0.5, 1.0), max(0.0, t0))
    if style == "cheer":
        claps = buf(dur)
        for _ in range(int(dur * 30)):
            c = S.band(S.white(rng, 300), 800, 5000) * S.perc(300, 0.0005, 0.006)
            S.place(claps, c * rng.uniform(0.3, 1.0), rng.uniform(0.1, dur - 0.1))
        out = out + claps * 0.6
    out = S.lowpass(out, p.f("muffle", 3500.0))
    return out * S.adsr(len(out), 0.25, 0.1, 1.0, min(0.6, dur / 3))


@recipe("cough")
def r_cough(rng, p):
    """A cough: count= bursts of throat noise with a short voiced grunt."""
    who = p.s("who", "man")
    count = p.i("count", 2)
    out = buf(0.3 * count + 0.4)
    t0 = 0.02
    for k in range(count):
        x = V.speak(rng, "x:.05:1.4 A:.07:0.6 x:.06:0.5", who, contour="0:1.1 1:.8",
                    breath=0.4, rough=0.5, rate=rng.uniform(0.9, 1.2))
        S.place(out, x * (1.0 - 0.2 * k), t0)
        t0 += rng.uniform(0.22, 0.32)
    return out


@recipe("sneeze")
def r_sneeze(rng, p):
    """Ah-choo."""
    who = p.s("who", "woman")
    x = V.speak(rng, "h:.05 a:.18 _:.09 ch:.07:1.5 u:.16", who, contour="0:1.0 .35:1.35 .5:1.3 1:.9",
                breath=0.15)
    return x


@recipe("throat")
def r_throat(rng, p):
    """Clearing the throat: a rough low "hm-hm"."""
    who = p.s("who", "man")
    x = V.speak(rng, "x:.06 A:.08:.7 m:.1 _:.07 x:.04:.6 A:.07:.6 m:.12", who,
                contour=p.s("f0", "0:.9 .4:.95 .55:1.0 1:.85"), rough=0.7, breath=0.25, rate=p.f("rate", 1.0))
    return x


@recipe("hiccup")
def r_hiccup(rng, p):
    x = V.speak(rng, "h:.02 I:.06 k:.04", p.s("who", "man"), contour="0:1.4 1:1.2", breath=0.2)
    return x


@recipe("snore", peak=-14.0)
def r_snore(rng, p):
    """A snore: a rough rumbling breath in, a breath out. pitch= rumble, dur= cycle."""
    dur = p.f("dur", 2.4)
    pitch = p.f("pitch", 70.0)
    inhale = dur * 0.45
    n_in = S.n_of(inhale)
    rumble = V.speak(rng, "x:%.2f:0.3 A:%.2f" % (0.1, inhale - 0.1), p.s("who", "man"), pitch=pitch,
                     contour="0:.95 .5:1.05 1:.9", rough=1.0, breath=0.6, tilt=1.6)
    rumble = S.lowpass(rumble, 900.0) * np.sin(np.linspace(0, np.pi, len(rumble))) ** 0.8
    out = buf(dur)
    S.place(out, rumble, 0.0)
    ex = S.n_of(dur * 0.4)

    def mag(f, tt):
        return S.g_band(300.0, 2500.0, 1)(f) * np.ones_like(tt)
    breath_out = S.noise_tv(rng, ex, mag) * np.sin(np.linspace(0, np.pi, ex)) ** 2 * 0.08
    if p.i("whistle", 0):
        breath_out += S.sine(np.linspace(900, 700, ex), ex) * np.sin(np.linspace(0, np.pi, ex)) ** 2 * 0.05
    S.place(out, breath_out, inhale + 0.05)
    del n_in
    return out


@recipe("gargle")
def r_gargle(rng, p):
    x = V.speak(rng, "a:1.3", p.s("who", "man"), contour="0:1 .5:1.05 1:.95", rough=1.0, breath=0.3)
    n = len(x)
    am = 0.5 + 0.5 * np.sin(S.TAU * np.cumsum(np.full(n, 22.0) + 6 * S.smooth(rng.standard_normal(n), 0.05)) / SR)
    bubbles = np.zeros(n)
    for _ in range(60):
        S.place(bubbles, bubble(rng, rng.uniform(300, 900), 0.02) * 0.3, rng.uniform(0, n / SR))
    return S.lowpass(x * am, 2500.0) + bubbles


@recipe("kiss")
def r_kiss(rng, p):
    """A light smack."""
    n = S.n_of(0.25)
    x = np.zeros(n)
    smack = S.band(S.white(rng, 200), 1500, 6000) * S.perc(200, 0.0003, 0.003)
    pop = bubble(rng, 1400.0, 0.015, 0.6)
    S.place(x, smack, 0.02)
    S.place(x, pop * 0.6, 0.022)
    S.place(x, S.band(S.white(rng, 1200), 2000, 7000) * S.perc(1200, 0.005, 0.02) * 0.15, 0.03)
    return x


@recipe("gulp")
def r_gulp(rng, p):
    """A swallow, optionally followed by a contented "ahh" (ahh=1)."""
    out = buf(p.f("dur", 0.5))
    for k in range(p.i("count", 1)):
        g = S.mix(bubble(rng, 260.0 * rng.uniform(0.9, 1.1), 0.05, 1.2), 0.5 * S.thud(rng, 110.0, 0.12, 0.03, 0.3))
        S.place(out, g, 0.03 + k * 0.35)
    if p.i("ahh", 0):
        a = V.speak(rng, "h:.05 a:.35 h:.1", p.s("who", "man"), contour="0:1.15 1:.8", breath=0.25)
        out = np.concatenate([out, np.zeros(len(a))])
        S.place(out, a * 0.9, 0.35 + 0.35 * (p.i("count", 1) - 1))
    return out


@recipe("slurp")
def r_slurp(rng, p):
    dur = p.f("dur", 0.6)
    n = S.n_of(dur)

    def mag(f, tt):
        c = 800.0 + 2200.0 * (tt / dur)
        return S.g_bp(1.0, 3.0)(f / c) * np.ones_like(tt)
    x = S.noise_tv(rng, n, mag) * np.sin(np.linspace(0, np.pi, n)) ** 0.7
    for _ in range(int(dur * 25)):
        S.place(x, bubble(rng, rng.uniform(600, 1800), 0.012) * 0.4, rng.uniform(0, dur * 0.9))
    return x


@recipe("sip")
def r_sip(rng, p):
    n = S.n_of(0.45)

    def mag(f, tt):
        return S.g_bp(1.0, 4.0)(f / (1800.0 + 1200.0 * tt)) * np.ones_like(tt)
    x = S.noise_tv(rng, n, mag) * S.env_sec([(0, 0), (0.05, 1), (0.3, 0.8), (0.45, 0)], n) * 0.6
    S.place(x, bubble(rng, 300.0, 0.04, 1.0) * 0.8, 0.32)
    return x


@recipe("chew")
def r_chew(rng, p):
    """Eating: count= bites, crunch= 0 soft .. 1 crunchy."""
    count = p.i("count", 4)
    crunch = p.f("crunch", 0.5)
    pace = p.f("pace", 0.28)
    out = buf(count * pace + 0.3)
    for k in range(count):
        t0 = 0.02 + k * pace + rng.uniform(-0.02, 0.02)
        m = S.n_of(0.16)
        wet = S.band(S.white(rng, m), 300, 2500) * S.perc(m, 0.01, 0.05) * (1.0 - crunch)
        cr = crackle(rng, m, 160 * crunch, 1200.0) * 3.0
        cr *= S.perc(m, 0.003, 0.06)
        S.place(out, wet * 0.6 + cr + S.thud(rng, 120, 0.16, 0.02, 0.2)[:m] * 0.3, t0)
    return out


# Nature and animals ----------------------------------------------------------------

def chirp_sequence(rng, style, base, count, dur):
    out = buf(dur)
    t0 = 0.03
    for k in range(count):
        f = base * rng.uniform(0.92, 1.08)
        if style == "chirp":
            c = chirp(f * 1.3, f * 0.8, rng.uniform(0.05, 0.08), 0.7)
            gap = rng.uniform(0.07, 0.14)
        elif style == "tweet":
            c = chirp(f * 0.8, f * 1.35, rng.uniform(0.08, 0.12), 1.5)
            gap = rng.uniform(0.12, 0.2)
        elif style == "trill":
            seg = [chirp(f * 1.15, f * 0.9, 0.035) for _ in range(int(rng.integers(6, 11)))]
            c = np.concatenate([s * np.hanning(len(s)) for s in seg])
            gap = 0.2
        elif style == "whistle":
            m = S.n_of(rng.uniform(0.25, 0.4))
            fm = f * (1.0 + 0.25 * np.linspace(0, 1, m) ** 2 * (1 if k % 2 else -1))
            c = S.sine(fm, m)
            gap = 0.12
        elif style == "warble":
            m = S.n_of(rng.uniform(0.3, 0.45))
            c = S.sine(f * (1.0 + 0.12 * np.sin(S.TAU * rng.uniform(14, 22) * S.times(m))), m)
            gap = 0.1
        elif style == "coo":
            m = S.n_of(0.35)
            c = S.sine(f * (1.0 + 0.08 * np.sin(np.linspace(0, np.pi, m))), m)
            c = c + 0.3 * S.sine(2 * f, m)
            gap = 0.15
        else:
            raise ValueError(style)
        c = c * np.hanning(len(c)) ** 0.6
        S.place(out, c * rng.uniform(0.7, 1.0), t0)
        t0 += len(c) / SR + gap
        if t0 > dur - 0.1:
            break
    return out


@recipe("bird", peak=-15.0)
def r_bird(rng, p):
    """A songbird: style= chirp|tweet|trill|whistle|warble|coo, freq=, count=."""
    return chirp_sequence(rng, p.s("style", "chirp"), p.f("freq", 3000.0), p.i("count", 3), p.f("dur", 1.2))


@recipe("owl", peak=-15.0)
def r_owl(rng, p):
    """Hoots: a soft breathy low whistle, a short one then longer ones."""
    f = p.f("freq", 380.0)
    out = buf(p.f("dur", 2.2))
    t0 = 0.05
    for k, length in enumerate([0.28, 0.16, 0.5]):
        m = S.n_of(length)
        tone = S.sine(f * (1.0 + 0.04 * np.sin(np.linspace(0, np.pi, m))) * (0.98 if k == 2 else 1.0), m)
        tone += 0.12 * S.sine(2 * f, m)
        breath = S.band(S.white(rng, m), f * 0.8, f * 3, 1) * 0.08
        env = np.sin(np.linspace(0, np.pi, m)) ** 0.8
        S.place(out, (tone + breath) * env, t0)
        t0 += length + (0.35 if k == 0 else 0.08)
    return out


@recipe("insect", peak=-18.0)
def r_insect(rng, p):
    """A buzzing cicada: a high band of noise pulsing fast, swelling and fading."""
    dur = p.f("dur", 2.5)
    n = S.n_of(dur)
    rate = p.f("rate", 110.0)
    am = (0.5 + 0.5 * np.sin(S.TAU * rate * S.times(n))) ** 3
    x = S.band(S.white(rng, n), p.f("freq", 4500.0) * 0.8, p.f("freq", 4500.0) * 1.3, 3) * am
    return x * S.env_sec([(0, 0), (dur * 0.3, 1), (dur * 0.75, 0.9), (dur, 0)], n)


@recipe("crickets", peak=-20.0)
def r_crickets(rng, p):
    """Crickets chirping at night; a seamless loop of dur= seconds."""
    dur = p.f("dur", 4.0)
    n = S.loop_n(dur)
    out = np.zeros(n)
    for c in range(p.i("count", 3)):
        f = rng.uniform(4000, 5200)
        period = rng.uniform(0.45, 0.8)
        gain = rng.uniform(0.4, 1.0)
        reps = max(1, int(round((n / SR) / period)))
        period = (n / SR) / reps  # a whole number of chirps per loop
        offset = rng.uniform(0, period)
        for r in range(reps):
            for k in range(3):
                m = S.n_of(0.018)
                pulse = S.sine(f, m) * np.hanning(m)
                S.place(out, pulse * gain, offset + r * period + k * 0.03, loop=True)
    return out


@recipe("birds_loop", peak=-18.0)
def r_birds_loop(rng, p):
    """Birds in the garden; a seamless loop."""
    dur = p.f("dur", 8.0)
    n = S.loop_n(dur)
    out = np.zeros(n)
    styles = ["chirp", "tweet", "trill", "whistle", "warble"]
    for k in range(p.i("count", 9)):
        st = styles[k % len(styles)]
        c = chirp_sequence(rng, st, rng.uniform(2200, 4200), int(rng.integers(2, 5)), 1.4)
        S.place(out, c * rng.uniform(0.3, 1.0), rng.uniform(0, n / SR), loop=True)
    air = S.band(S.white(rng, n), 200, 1500, 1, circular=True) * 0.01
    return out + air


@recipe("parrot", peak=-14.0)
def r_parrot(rng, p):
    """Squawks with flapping wings."""
    dur = p.f("dur", 1.6)
    out = buf(dur)
    for k in range(p.i("count", 3)):
        m = S.n_of(rng.uniform(0.12, 0.22))
        f = rng.uniform(900, 1500)
        sq = V.speak(rng, "a:%.2f" % (m / SR), "child", pitch=f, fscale=2.0, contour="0:.9 .3:1.15 1:.85",
                     rough=0.8, breath=0.3)
        S.place(out, sq * rng.uniform(0.6, 1.0), 0.05 + k * rng.uniform(0.25, 0.4))
    for k in range(p.i("flaps", 6)):
        m = S.n_of(0.06)
        fl = S.band(S.white(rng, m), 200, 1800) * S.perc(m, 0.005, 0.02)
        S.place(out, fl * 0.5, 0.1 + k * 0.09)
    return out


@recipe("cat")
def r_cat(rng, p):
    """A meow: m-i-a-u glide; pitch=, length=, f0= contour."""
    length = p.f("length", 0.6)
    say = "m:%.3f i:%.3f a:%.3f u:%.3f" % (0.06, length * 0.25, length * 0.45, length * 0.3)
    if "say" in p.values:
        say = p.s("say")
    return V.speak(rng, say, "child", pitch=p.f("pitch", 560.0), fscale=p.f("fscale", 1.75),
                   contour=p.s("f0", "0:.9 .4:1.2 1:.75"), breath=0.12, vibrato=0.02,
                   rough=p.f("rough", 0.0))


@recipe("dog")
def r_dog(rng, p):
    """Barks: count= barks at pitch=; kind= bark|growl|whine|pant."""
    kind = p.s("kind", "bark")
    pitch = p.f("pitch", 300.0)
    size = p.f("fscale", 0.95)
    if kind == "growl":
        g = V.speak(rng, "r:%.2f" % p.f("dur", 1.2), "man", pitch=pitch, fscale=size,
                    contour="0:.9 .5:1.05 1:.9", rough=1.2, breath=0.3, tilt=1.2,
                    level_curve="0:0 .15:1 .85:1 1:0")
        return S.lowpass(g, 1400.0)  # a growl rumbles low in the throat
    if kind == "whine":
        return V.speak(rng, "i:%.2f u:%.2f" % (p.f("dur", 0.8) * 0.7, p.f("dur", 0.8) * 0.3), "child",
                       pitch=pitch, fscale=size * 1.3, contour="0:1 .3:1.2 .7:1.1 1:.8", breath=0.1, vibrato=0.03)
    if kind == "pant":
        out = buf(p.f("dur", 1.4))
        for k in range(p.i("count", 6)):
            m = S.n_of(0.1)
            br = S.band(S.white(rng, m), 500, 3000) * np.sin(np.linspace(0, np.pi, m)) ** 2
            S.place(out, br * (0.6 if k % 2 else 1.0), 0.02 + k * 0.2)
        return out
    out = buf(0.1 + p.i("count", 2) * p.f("gap", 0.3) + 0.3)
    for k in range(p.i("count", 2)):
        b = V.speak(rng, "w:.025 a:.09 u:.05", "man", pitch=pitch * rng.uniform(0.95, 1.05), fscale=size,
                    contour="0:.9 .3:1.15 1:.7", rough=0.6, breath=0.25)
        S.place(out, b * (1.0 - 0.15 * k), 0.02 + k * p.f("gap", 0.3))
    return out


@recipe("hamster", peak=-15.0)
def r_hamster(rng, p):
    out = buf(1.0)
    for k in range(p.i("count", 3)):
        f = rng.uniform(2500, 3600)
        c = chirp(f, f * 1.2, 0.05) * np.hanning(S.n_of(0.05))
        S.place(out, c, 0.05 + k * 0.12)
    for k in range(8):
        S.place(out, S.strike(rng, rng.uniform(2000, 3500), "plastic", 0.03, 0.006, 0.3, 0.6) * 0.3,
                0.45 + k * 0.06 + rng.uniform(0, 0.02))
    return out


@recipe("lizard", peak=-15.0)
def r_lizard(rng, p):
    out = buf(1.0)
    n = S.n_of(0.5)
    hiss = S.band(S.white(rng, n), 2500, 8000) * S.env_sec([(0, 0), (0.08, 1), (0.5, 0)], n)
    S.place(out, hiss * 0.8, 0.05)
    for k in range(4):
        S.place(out, S.click(rng, S.n_of(0.02), 3500, 2.0, 0.002) * 2.0, 0.6 + k * 0.07)
    return out


@recipe("spider", peak=-18.0)
def r_spider(rng, p):
    out = buf(0.9)
    for k in range(24):
        S.place(out, S.click(rng, S.n_of(0.01), rng.uniform(3000, 6000), 2.0, 0.001) * rng.uniform(0.4, 1.0),
                0.05 + k * 0.03 + rng.uniform(0, 0.01))
    return out


@recipe("water_loop", peak=-18.0)
def r_water_loop(rng, p):
    """Running water (creek, rain, shower, watering can); a seamless loop.
    hiss= weight of the broad rush, bubbles= per second, lo=/hi= band."""
    dur = p.f("dur", 4.0)
    n = S.loop_n(dur)
    lo, hi = p.f("lo", 400.0), p.f("hi", 6000.0)
    rush = S.band(S.white(rng, n), lo, hi, 1, circular=True)
    slow = rng.standard_normal(n // 512)  # one value a frame, wrapped: the loop stays seamless
    wobble = np.interp(np.arange(n), np.arange(len(slow)) * 512, slow, period=n)
    rush *= 1.0 + 0.15 * wobble
    out = rush * p.f("hiss", 0.25)
    for _ in range(int(p.f("bubbles", 60.0) * n / SR)):
        b = bubble(rng, rng.uniform(p.f("blo", 500.0), p.f("bhi", 2500.0)), rng.uniform(0.005, 0.02))
        S.place(out, b * rng.uniform(0.1, 0.6), rng.uniform(0, n / SR), loop=True)
    drops = p.f("drops", 0.0)
    if drops:
        for _ in range(int(drops * n / SR)):
            d = S.click(rng, S.n_of(0.02), rng.uniform(2000, 6000), 1.5, 0.002)
            S.place(out, d * rng.uniform(0.2, 1.0), rng.uniform(0, n / SR), loop=True)
    return out


@recipe("water_run")
def r_water_run(rng, p):
    """Water running from a tap for dur= seconds, with the tap turned at both ends."""
    dur = p.f("dur", 3.0)
    n = S.n_of(dur)
    x = S.band(S.white(rng, n), p.f("lo", 500.0), p.f("hi", 5000.0), 1) * 0.3
    for _ in range(int(80 * dur)):
        S.place(x, bubble(rng, rng.uniform(600, 2400), rng.uniform(0.006, 0.02)) * rng.uniform(0.1, 0.5),
                rng.uniform(0, dur))
    x *= S.env_sec([(0, 0), (0.25, 1), (dur - 0.35, 1), (dur, 0)], n)
    if p.i("squeak", 1):
        for t0 in (0.0, dur - 0.3):
            sq = chirp(1600, 1900, 0.12) * np.hanning(S.n_of(0.12)) * 0.25
            S.place(x, sq + S.strike(rng, 2200, "metal", 0.12, 0.02, 0.4, 0.4)[:len(sq)] * 0.3, t0 + 0.02)
    return x


@recipe("splash")
def r_splash(rng, p):
    return splash(rng, p.f("dur", 0.7), p.f("size", 1.0))


@recipe("drip")
def r_drip(rng, p):
    out = buf(p.f("dur", 0.4))
    for k in range(p.i("count", 1)):
        S.place(out, bubble(rng, p.f("freq", 1200.0) * rng.uniform(0.9, 1.1), 0.02, 2.0), 0.02 + k * 0.25)
    return out


@recipe("dirt")
def r_dirt(rng, p):
    """Soil dropped or thrown: a soft thud with trickling grains."""
    dur = p.f("dur", 0.6)
    n = S.n_of(dur)
    x = S.thud(rng, 75.0, dur, 0.06, 0.8)[:n]
    grains = np.zeros(n)
    for _ in range(p.i("grains", 120)):
        k = int(rng.integers(5, 25))
        g = S.white(rng, k) * np.exp(-np.arange(k) / (k / 3.0)) * rng.uniform(0.1, 1.0)
        S.place(grains, g, abs(rng.normal(0.05, dur / 4)))
    return x + S.band(grains, 600, 5000) * 0.8


@recipe("steps")
def r_steps(rng, p):
    return steps(rng, p.f("dur", 1.0), p.i("count", 2), p.s("kind", "dirt"))


@recipe("rustle")
def r_rustle(rng, p):
    """Leaves or paper: crackly noise in bursts. dur=, lo=, hi=, grain= pops a second."""
    dur = p.f("dur", 0.8)
    n = S.n_of(dur)
    base = S.band(S.white(rng, n), p.f("lo", 1000.0), p.f("hi", 7000.0)) * 0.3
    cr = crackle(rng, n, p.f("grain", 300.0), p.f("lo", 1000.0))
    swell = np.abs(S.smooth(rng.standard_normal(n), 0.06))
    swell /= swell.max() + 1e-9
    x = (base + cr) * (0.3 + 0.7 * swell)
    return x * S.adsr(n, 0.03, 0.05, 1.0, dur * 0.3)


@recipe("branches")
def r_branches(rng, p):
    """Breaking twigs: sharp cracks among rustling leaves."""
    dur = p.f("dur", 1.2)
    out = r_rustle(rng, Params({"dur": dur, "lo": 900, "hi": 6000, "grain": 200})) * 0.5
    for k in range(p.i("snaps", 4)):
        m = S.n_of(0.08)
        snap = S.strike(rng, rng.uniform(700, 1600), "wood", 0.08, 0.012, 0.5, 1.0) + crackle(rng, m, 800, 1500)
        S.place(out, snap, rng.uniform(0.05, dur - 0.15))
    return out


@recipe("wind")
def r_wind(rng, p):
    """Wind: a band of noise whose centre and loudness swell. loop=1 wraps it."""
    dur = p.f("dur", 4.0)
    loop = p.loop
    n = S.loop_n(dur) if loop else S.n_of(dur)
    d = n / SR
    gusts = p.f("gusts", 2.0)
    phase0 = rng.uniform(0, S.TAU)

    def mag(f, tt):
        g = 0.6 + 0.4 * np.sin(S.TAU * gusts * tt / d + phase0) * np.sin(S.TAU * tt / d + 1.3)
        centre = p.f("freq", 500.0) * (0.7 + 0.6 * g)
        return S.g_bp(1.0, 2.5)(f / centre) * g
    x = S.noise_tv(rng, n, mag, loop=loop)
    if not loop:
        x *= S.adsr(n, d * 0.25, 0.1, 1.0, d * 0.35)
    return x


@recipe("thunder")
def r_thunder(rng, p):
    """A crack (crack=1) and a long rolling rumble."""
    dur = p.f("dur", 3.5)
    n = S.n_of(dur)
    # Deep rumble and a rolling band that small speakers can still play.
    rumble = S.lowpass(S.white(rng, n), 160.0, 2) * 3.0 + S.band(S.white(rng, n), 90.0, 600.0, 2) * 0.8
    rolls = np.abs(S.smooth(rng.standard_normal(n), 0.15))
    rolls /= rolls.max() + 1e-9
    env = S.perc(n, p.f("attack", 0.15), dur / 3.0) * (0.4 + 0.6 * rolls)
    x = rumble * env
    if p.i("crack", 0):
        m = S.n_of(0.5)
        c = S.band(S.white(rng, m), 300, 7000) * S.perc(m, 0.001, 0.08) + crackle(rng, m, 400, 800) * S.perc(m, 0.001, 0.15)
        S.place(x, c * 1.5, 0.0)
    return x


@recipe("hail", peak=-14.0)
def r_hail(rng, p):
    dur = p.f("dur", 2.5)
    n = S.n_of(dur)
    out = np.zeros(n)
    for _ in range(int(dur * p.f("rate", 70))):
        hit = S.strike(rng, rng.uniform(1800, 5000), "glass", 0.04, 0.008, 0.5, 0.8)
        S.place(out, hit * rng.uniform(0.1, 1.0), rng.uniform(0, dur - 0.05))
    out += S.band(S.white(rng, n), 2000, 8000) * 0.05
    return out * S.adsr(n, 0.3, 0.1, 1.0, 0.5)


@recipe("fire_loop", peak=-16.0)
def r_fire_loop(rng, p):
    """A fire: low roar, soft hiss and crackles; a seamless loop."""
    dur = p.f("dur", 4.0)
    n = S.loop_n(dur)
    roar = S.band(S.white(rng, n), 60, 400, 2, circular=True) * 1.2
    hiss = S.band(S.white(rng, n), 2000, 7000, 1, circular=True) * 0.06
    cr = crackle(rng, n, p.f("crackles", 25.0), 1200.0, loop=True) * 3.0
    return roar + hiss + cr


@recipe("whoosh")
def r_whoosh(rng, p):
    """Air rushing past or a fire catching: a noise band sweeping up then down."""
    dur = p.f("dur", 0.8)
    n = S.n_of(dur)
    lo, hi = p.f("lo", 300.0), p.f("hi", 2500.0)

    def mag(f, tt):
        u = np.clip(tt / dur, 0, 1)
        centre = lo + (hi - lo) * np.sin(np.pi * u) ** 1.5
        return S.g_bp(1.0, 1.5)(f / centre) * np.sin(np.pi * u) ** 2
    x = S.noise_tv(rng, n, mag)
    if p.i("fire", 0):
        x += crackle(rng, n, 40, 1500) * S.env_sec([(0, 0), (dur * 0.3, 1), (dur, 0.3)], n) * 2.0
        x += S.lowpass(S.white(rng, n), 250.0) * np.sin(np.linspace(0, np.pi, n)) * 0.8
    return x


@recipe("sizzle")
def r_sizzle(rng, p):
    """Frying or welding: dense high crackle over a hiss. dur=, pops=."""
    dur = p.f("dur", 2.5)
    n = S.n_of(dur)
    hiss = S.band(S.white(rng, n), 2500, 9000) * 0.3
    cr = crackle(rng, n, p.f("pops", 120.0), 2000.0) * 2.5
    x = hiss + cr
    if p.f("tone", 0.0):
        buzz = S.square(p.f("tone"), n, 20) * 0.08
        x += buzz * (np.abs(S.smooth(rng.standard_normal(n), 0.03)) > 0.6)
    return x * S.adsr(n, 0.1, 0.05, 1.0, 0.3)


@recipe("boil")
def r_boil(rng, p):
    dur = p.f("dur", 2.5)
    n = S.n_of(dur)
    x = S.band(S.white(rng, n), 200, 1200, 1) * 0.08
    for _ in range(int(dur * p.f("rate", 45))):
        S.place(x, bubble(rng, rng.uniform(200, 900), rng.uniform(0.01, 0.04), 1.0) * rng.uniform(0.2, 1.0),
                rng.uniform(0, dur - 0.05))
    return x * S.adsr(n, 0.3, 0.05, 1.0, 0.4)


# Struck things -------------------------------------------------------------------

@recipe("hits")
def r_hits(rng, p):
    """Repeated strikes of one body: knocking, typing, chopping, hammering.
    body=, freq=, count=, gap=, jitter= (s), decay=, bright=, hard=, spread= (pitch)."""
    count = p.i("count", 3)
    gap = p.f("gap", 0.2)
    out = buf(count * gap + p.f("tail", 0.4))
    for k in range(count):
        f = p.f("freq", 400.0) * (1.0 + p.f("spread", 0.05) * rng.uniform(-1, 1))
        h = S.strike(rng, f, p.s("body", "wood"), p.f("dur", 0.3), p.f("decay", 0.05),
                     p.f("bright", 0.5), p.f("hard", 0.5))
        if p.f("thump", 0.0):
            h = h + S.thud(rng, p.f("thumpf", 90.0), p.f("dur", 0.3), 0.04, 0.4)[:len(h)] * p.f("thump")
        accent = 1.0 if k % p.i("accent", 1) == 0 else 0.7
        S.place(out, h * accent * (1.0 - p.f("fade", 0.0) * k / max(1, count)),
                0.01 + k * gap + rng.uniform(0, p.f("jitter", 0.0)))
    return out


@recipe("knock")
def r_knock(rng, p):
    """Knuckles on a wooden door."""
    out = buf(1.2)
    times_ = [0.02, 0.22, 0.42] if p.i("count", 3) == 3 else [0.02 + 0.18 * k for k in range(p.i("count", 3))]
    for t0 in times_:
        h = S.strike(rng, 180.0 * rng.uniform(0.95, 1.05), "wood", 0.3, 0.05, 0.35, 0.9)
        h += S.thud(rng, 110.0, 0.3, 0.05, 0.5)[:len(h)]
        S.place(out, h, t0)
    return out


@recipe("drum")
def r_drum(rng, p):
    """A hand drum or bongo: freq=, decay=, bend= (pitch drop), hits= "t:f,t:f"."""
    hits = p.s("hits", "0:1")
    out = buf(p.f("dur", 0.6))
    for item in hits.split(","):
        t0, rel = item.split(":")
        f = p.f("freq", 200.0) * float(rel)
        n = S.n_of(p.f("dur", 0.6))
        tt = S.times(n)
        bend = 1.0 + p.f("bend", 0.15) * np.exp(-tt / 0.03)
        body = np.zeros(n)
        for i, r in enumerate(S.BODIES["membrane"][:p.i("partials", 4)]):
            body += (0.6 ** i) * S.sine(f * r * bend, n, rng.uniform(0, S.TAU)) * np.exp(-tt / (p.f("decay", 0.15) / (1 + i)))
        slap = S.band(S.white(rng, n), 1000, 6000) * S.perc(n, 0.0005, 0.008) * p.f("slap", 0.5)
        S.place(out, (body + slap) * np.clip(tt / 0.001, 0, 1), float(t0))
    return out


@recipe("bell")
def r_bell(rng, p):
    """Bell tones: notes= ("E6 C6:2"), body=, decay=, bright=, beat= seconds a note."""
    out = buf(p.f("dur", 1.5))
    t0 = 0.01
    for m, beats in notes_of(p.s("notes", "A5")):
        if m is not None:
            n = S.n_of(p.f("dur", 1.5))
            tone = S.modal(rng, n, midi_hz(m), p.s("body", "metal"), p.f("decay", 0.6), p.f("bright", 0.4))
            tone *= np.clip(S.times(n) / 0.002, 0, 1)
            S.place(out, tone, t0)
        t0 += beats * p.f("beat", 0.25)
    return out


@recipe("chimes", peak=-15.0)
def r_chimes(rng, p):
    """Wind chimes: count= random strikes among tubes tuned to the scale= notes."""
    dur = p.f("dur", 3.0)
    out = buf(dur)
    scale = [midi_hz(m) for m, _ in notes_of(p.s("scale", "C6 D6 E6 G6 A6"))]
    t0 = 0.01
    for k in range(p.i("count", 6)):
        f = scale[int(rng.integers(len(scale)))]
        n = S.n_of(max(0.3, dur - t0))
        tone = S.modal(rng, n, f, "chime", p.f("decay", 0.9), 0.35, 0.002)
        tone *= np.clip(S.times(n) / 0.001, 0, 1)
        S.place(out, tone * rng.uniform(0.5, 1.0), t0)
        t0 += rng.uniform(0.08, p.f("spacing", 0.35))
        if t0 > dur * 0.6:
            break
    return out


@recipe("gong", peak=-11.0)
def r_gong(rng, p):
    dur = p.f("dur", 3.0)
    n = S.n_of(dur)
    f = p.f("freq", 110.0)
    t = S.times(n)
    ratios = [1.0, 1.51, 2.0, 2.39, 2.98, 3.53, 4.2, 5.1, 6.3]
    x = np.zeros(n)
    for i, r in enumerate(ratios):
        bloom = 1.0 - np.exp(-t / (0.02 + 0.05 * i))
        x += (0.8 ** i) * np.exp(-t / (dur / (2.0 + 0.4 * i))) * bloom * S.sine(f * r * (1 + 0.002 * np.sin(S.TAU * 0.7 * t)), n, rng.uniform(0, S.TAU))
    x += S.thud(rng, f * 0.7, dur, 0.08, 0.3)[:n] * 0.5
    return x


@recipe("melody")
def r_melody(rng, p):
    """A short tune: notes=, tempo= (beats a minute), instrument= musicbox|piano|
    guitar|whistle|chip|marimba|bell|pluck, octave= shift."""
    tempo = p.f("tempo", 120.0)
    inst = p.s("instrument", "musicbox")
    beat = 60.0 / tempo
    seq = notes_of(p.s("notes", "C5 E5 G5 C6:2"))
    total = sum(b for _, b in seq) * beat + p.f("tail", 1.0)
    out = buf(total)
    t0 = 0.01
    for m, beats in seq:
        if m is not None:
            f = midi_hz(m + 12 * p.i("octave", 0))
            S.place(out, instrument_note(rng, inst, f, beats * beat), t0)
        t0 += beats * beat
    return out


def instrument_note(rng, inst, f, length):
    if inst == "musicbox":
        n = S.n_of(1.2)
        return S.modal(rng, n, f, "tine", 0.5, 0.35) * np.clip(S.times(n) / 0.0008, 0, 1)
    if inst == "bell":
        n = S.n_of(1.5)
        return S.modal(rng, n, f, "chime", 0.7, 0.3) * np.clip(S.times(n) / 0.0008, 0, 1)
    if inst == "marimba":
        n = S.n_of(0.8)
        return S.modal(rng, n, f, "bar", 0.25, 0.25) * np.clip(S.times(n) / 0.002, 0, 1)
    if inst == "piano":
        n = S.n_of(max(0.6, length * 1.6))
        t = S.times(n)
        x = np.zeros(n)
        for k in range(1, 10):
            fk = f * k * np.sqrt(1 + 0.0004 * k * k)
            if fk > 0.45 * SR:
                break
            x += (0.7 ** (k - 1)) * np.exp(-t / (0.9 / (0.6 + 0.4 * k))) * np.sin(S.TAU * fk * t + rng.uniform(0, S.TAU))
        x *= np.clip(t / 0.003, 0, 1)
        rel = S.env_sec([(0, 1), (length * 1.1, 1), (length * 1.1 + 0.15, 0), (n / SR, 0)], n)
        return x * rel
    if inst in ("guitar", "pluck"):
        return S.pluck(rng, f, max(0.6, length * 2.0), 0.996 if inst == "guitar" else 0.993, 0.5)
    if inst == "whistle":
        n = S.n_of(length * 0.95)
        t = S.times(n)
        x = S.sine(f * (1 + 0.012 * np.sin(S.TAU * 5.5 * t)), n) + 0.05 * S.band(S.white(rng, n), f * 0.8, f * 1.5, 1)
        return x * S.adsr(n, 0.03, 0.02, 0.9, 0.04)
    if inst == "chip":
        n = S.n_of(length * 0.9)
        x = S.square(f, n, 15) * 0.6
        return x * S.adsr(n, 0.002, 0.03, 0.6, 0.02)
    raise ValueError(inst)


@recipe("strum")
def r_strum(rng, p):
    """Guitar: chords= ("C4,E4,G4,C5 G3,B3,D4,G4"), beat= seconds a chord."""
    chords = p.s("chords", "C3,G3,C4,E4,G4").split()
    beat = p.f("beat", 0.6)
    out = buf(beat * len(chords) + 1.2)
    for c, chord in enumerate(chords):
        for j, name in enumerate(chord.split(",")):
            m = notes_of(name)[0][0]
            S.place(out, S.pluck(rng, midi_hz(m), 1.6, 0.996, 0.45) * 0.7, 0.01 + c * beat + j * 0.018)
    return out


@recipe("fanfare")
def r_fanfare(rng, p):
    """A short bright cue: a bell arpeggio over a soft chord. notes=, chord=, tempo=."""
    out = r_melody(rng, Params({"notes": p.s("notes", "C5 E5 G5 C6:3"), "tempo": p.f("tempo", 360),
                                "instrument": p.s("instrument", "bell"), "tail": p.f("tail", 1.0)}))
    chord = p.s("chord", "")
    if chord:
        n = len(out)
        pad = np.zeros(n)
        for name in chord.split(","):
            f = midi_hz(notes_of(name)[0][0])
            pad += S.additive(f * (1 + 0.003 * np.sin(S.TAU * 0.8 * S.times(n))), n, lambda k: 1.0 / (k * k), 8)
        pad *= S.env_sec([(0, 0), (0.12, 1), (n / SR * 0.6, 0.7), (n / SR, 0)], n)
        out = out + pad * p.f("padlevel", 0.15)
    if p.f("sparkle", 0.0):
        for _ in range(int(20 * p.f("sparkle"))):
            f = rng.uniform(3000, 7000)
            m = S.n_of(0.15)
            S.place(out, S.modal(rng, m, f, "glass", 0.05, 0.2) * 0.15, rng.uniform(0, len(out) / SR * 0.6))
    return out


@recipe("chip")
def r_chip(rng, p):
    """Video-game blips: a run of square-wave notes with slides. notes=, tempo=, slide="""
    out = r_melody(rng, Params({"notes": p.s("notes"), "tempo": p.f("tempo", 480),
                                "instrument": "chip", "tail": 0.1}))
    if p.f("zap", 0.0):
        m = S.n_of(0.3)
        z = S.square(np.linspace(p.f("zap"), p.f("zap") * 0.25, m), m, 12) * S.perc(m, 0.002, 0.1) * 0.5
        out = np.concatenate([out, z])
    return out


@recipe("radio", peak=-14.0)
def r_radio(rng, p):
    """A little tune through a small speaker, with static while tuning in."""
    tune = r_melody(rng, Params({"notes": p.s("notes"), "tempo": p.f("tempo", 140), "instrument": "piano",
                                 "tail": 0.3}))
    bass = r_melody(rng, Params({"notes": p.s("bass", "C3:2 G2:2 A2:2 F2:2"), "tempo": p.f("tempo", 140),
                                 "instrument": "pluck", "tail": 0.3}))
    n = max(len(tune), len(bass))
    mix = np.zeros(n)
    mix[:len(tune)] += tune
    mix[:len(bass)] += bass * 0.6
    mix = S.band(mix, 350, 3500, 2)
    static = S.band(S.white(rng, n), 1000, 6000) * S.env_sec([(0, 0.5), (0.6, 0.1), (n / SR, 0.05)], n)
    return np.tanh(mix * 2.0) * S.env_sec([(0, 0), (0.5, 1), (n / SR, 1)], n) + static * 0.3


@recipe("pinball")
def r_pinball(rng, p):
    out = buf(p.f("dur", 2.0))
    t0 = 0.02
    for k in range(p.i("count", 8)):
        kind = int(rng.integers(3))
        if kind == 0:
            s = S.modal(rng, S.n_of(0.5), rng.choice([1568.0, 2093.0, 1760.0]), "metal", 0.2, 0.4)
        elif kind == 1:
            s = S.thud(rng, 150.0, 0.2, 0.03, 0.8) + S.click(rng, S.n_of(0.2), 2500, 1.0, 0.003)
        else:
            s = S.square(rng.choice([660.0, 880.0, 990.0]), S.n_of(0.08), 10) * S.perc(S.n_of(0.08), 0.001, 0.04) * 0.4
        S.place(out, s, t0)
        t0 += rng.uniform(0.1, 0.25)
    return out


# Motors and machines -----------------------------------------------------------------

@recipe("motor")
def r_motor(rng, p):
    """A motor: freq= hum, freq2= end pitch, grind= noise, dur=, ramp= seconds to speed."""
    dur = p.f("dur", 2.5)
    n = S.n_of(dur)
    f0, f1 = p.f("freq", 120.0), p.f("freq2", p.f("freq", 120.0))
    ramp = p.f("ramp", 0.3)
    curve = S.env_sec([(0, f0 * 0.4), (ramp, f0), (dur - 0.3, f1), (dur, f1 * 0.5)], n)
    curve *= 1.0 + 0.01 * S.smooth(rng.standard_normal(n), 0.05) / 0.05
    hum = S.additive(curve, n, lambda k: 1.0 / (k ** p.f("tilt", 1.2)), 30)
    grind = S.band(S.white(rng, n), p.f("lo", 800.0), p.f("hi", 5000.0)) * p.f("grind", 0.3)
    if p.f("chop", 0.0):
        grind *= 0.6 + 0.4 * np.sin(S.TAU * np.cumsum(curve / p.f("chop")) / SR)
    x = hum * 0.5 + grind
    return x * S.adsr(n, min(0.1, ramp), 0.05, 1.0, 0.25)


@recipe("laundry_loop", peak=-18.0)
def r_laundry_loop(rng, p):
    """A washing machine: drum hum and sloshing water turning over; a seamless loop."""
    dur = p.f("dur", 4.0)
    n = S.loop_n(dur)
    d = n / SR
    turns = max(1, int(round(d / 1.0)))
    hum = S.additive(np.full(n, 55.0), n, lambda k: 1.0 / k, 12) * 0.3
    slosh = S.band(S.white(rng, n), 200, 1500, 1, circular=True)
    slosh *= (0.5 + 0.5 * np.sin(S.TAU * turns * S.times(n) / d)) ** 2
    x = hum + slosh * 0.6
    for _ in range(int(20 * d)):
        S.place(x, bubble(rng, rng.uniform(200, 700), 0.03, 0.8) * 0.2, rng.uniform(0, d), loop=True)
    return x


@recipe("machine")
def r_machine(rng, p):
    """An office machine: a whirring feed, clicks and a beep at the end."""
    dur = p.f("dur", 2.5)
    n = S.n_of(dur)
    whirr = S.additive(np.full(n, 180.0) * (1 + 0.03 * np.sin(S.TAU * 3 * S.times(n))), n, lambda k: 1.0 / k, 20) * 0.2
    whirr += S.band(S.white(rng, n), 1500, 5000) * 0.1
    whirr *= S.env_sec([(0, 0), (0.2, 1), (dur - 0.6, 1), (dur - 0.4, 0), (dur, 0)], n)
    for k in range(5):
        S.place(whirr, S.strike(rng, 1800.0, "plastic", 0.05, 0.008, 0.3, 0.8) * 0.5, 0.3 + k * 0.38)
    beep = S.sine(1320.0, S.n_of(0.15)) * S.adsr(S.n_of(0.15), 0.005, 0.01, 1.0, 0.02) * 0.2
    S.place(whirr, beep, dur - 0.3)
    return whirr


@recipe("toytrain")
def r_toytrain(rng, p):
    """Chuffing steam and a little whistle."""
    dur = p.f("dur", 2.5)
    out = buf(dur)
    for k in range(int((dur - 0.7) / 0.18)):
        m = S.n_of(0.12)
        ch = S.band(S.white(rng, m), 800, 5000) * S.perc(m, 0.005, 0.04)
        S.place(out, ch * (1.0 if k % 2 == 0 else 0.6), 0.02 + k * 0.18)
    m = S.n_of(0.6)
    wh = (S.sine(880.0, m) + S.sine(1108.0, m) * 0.8) * S.adsr(m, 0.03, 0.05, 0.8, 0.1)
    S.place(out, wh * 0.3, dur - 0.65)
    return out


@recipe("trampoline")
def r_trampoline(rng, p):
    out = buf(p.f("dur", 1.8))
    for k in range(p.i("count", 3)):
        m = S.n_of(0.4)
        spring = S.sine(np.linspace(260, 520, m) * (1 + 0.05 * np.sin(S.TAU * 30 * S.times(m))), m) * S.perc(m, 0.005, 0.12)
        S.place(out, spring * 0.5 + S.thud(rng, 90, 0.4, 0.05, 0.4)[:m], 0.02 + k * 0.55)
    return out


@recipe("toysfall")
def r_toysfall(rng, p):
    out = buf(p.f("dur", 1.4))
    for _ in range(p.i("count", 12)):
        body = str(rng.choice(["plastic", "wood", "plastic", "metal"]))
        h = S.strike(rng, rng.uniform(500, 2500), body, 0.25, 0.03 if body != "metal" else 0.1, 0.4, 0.8)
        S.place(out, h * rng.uniform(0.3, 1.0), abs(rng.normal(0.15, 0.25)))
    return out


# Household ----------------------------------------------------------------------------

@recipe("door")
def r_door(rng, p):
    """A wooden door: action= open|close, creak= 0..1."""
    action = p.s("action", "close")
    creak_amt = p.f("creak", 0.5)
    out = buf(1.4)
    if action == "open":
        latch = S.mix(S.strike(rng, 1400.0, "metal", 0.15, 0.03, 0.4, 0.9), S.strike(rng, 900.0, "metal", 0.1, 0.02, 0.3, 0.5))
        S.place(out, latch * 0.6, 0.02)
        if creak_amt:
            S.place(out, creak(rng, 0.8, 60, 140) * creak_amt, 0.12)
        S.place(out, S.band(S.white(rng, S.n_of(0.6)), 150, 900) * np.sin(np.linspace(0, np.pi, S.n_of(0.6))) * 0.15, 0.15)
    else:
        if creak_amt:
            S.place(out, creak(rng, 0.4, 120, 70) * creak_amt * 0.6, 0.0)
        slam = S.thud(rng, 80.0, 0.5, 0.08, 0.8) + S.strike(rng, 220.0, "wood", 0.5, 0.06, 0.3, 0.7)
        S.place(out, slam, 0.35 if creak_amt else 0.02)
        latch = S.strike(rng, 1600.0, "metal", 0.12, 0.02, 0.4, 0.9)
        S.place(out, latch * 0.5, (0.35 if creak_amt else 0.02) + 0.03)
    return out


@recipe("creak")
def r_creak(rng, p):
    return creak(rng, p.f("dur", 1.2), p.f("from", 40.0), p.f("to", 110.0),
                 tuple(p.fl("body", "500,1100,2200")), p.f("wobble", 0.4))


@recipe("cabinet")
def r_cabinet(rng, p):
    """Cupboards and drawers: action= open|close, kind= door|drawer, body= freq."""
    action = p.s("action", "close")
    kind = p.s("kind", "door")
    f = p.f("freq", 260.0)
    out = buf(0.9)
    if kind == "drawer":
        m = S.n_of(0.3)
        slide = S.band(S.white(rng, m), 300, 2500) * np.sin(np.linspace(0, np.pi, m)) * 0.3
        S.place(out, slide, 0.0)
        hit = S.strike(rng, f, "wood", 0.4, 0.05, 0.35, 0.6) + S.thud(rng, 100.0, 0.4, 0.04, 0.4)[:S.n_of(0.4)]
        S.place(out, hit * (1.0 if action == "close" else 0.4), 0.28)
        for k in range(2):
            S.place(out, S.strike(rng, rng.uniform(1500, 2500), "metal", 0.15, 0.03, 0.4, 0.4) * 0.2, 0.3 + k * 0.04)
        return out
    if action == "open":
        S.place(out, creak(rng, 0.35, 90, 150) * 0.3, 0.05)
        S.place(out, S.strike(rng, 1200.0, "plastic", 0.1, 0.02, 0.4, 0.8) * 0.5, 0.02)
    else:
        S.place(out, S.strike(rng, f, "wood", 0.4, 0.05, 0.35, 0.7) + S.thud(rng, 110.0, 0.4, 0.04, 0.5)[:S.n_of(0.4)], 0.02)
        S.place(out, S.strike(rng, 1300.0, "plastic", 0.1, 0.02, 0.4, 0.8) * 0.4, 0.05)
    return out


@recipe("fridge")
def r_fridge(rng, p):
    """The fridge: action= open (seal, hum) | close (thump, rattling jars)."""
    out = buf(1.2)
    if p.s("action", "open") == "open":
        m = S.n_of(0.15)
        seal = S.band(S.white(rng, m), 200, 1500) * S.perc(m, 0.005, 0.04)
        S.place(out, seal, 0.02)
        n = S.n_of(1.0)
        hum = S.additive(np.full(n, 100.0), n, lambda k: 1.0 / k, 10) * S.env_sec([(0, 0), (0.2, 0.25), (1.0, 0)], n) * 0.3
        S.place(out, hum, 0.1)
        for k in range(2):
            S.place(out, S.strike(rng, rng.uniform(1800, 2600), "glass", 0.3, 0.08, 0.3, 0.3) * 0.25, 0.12 + k * 0.07)
    else:
        S.place(out, S.thud(rng, 70.0, 0.5, 0.07, 0.8), 0.02)
        for k in range(3):
            S.place(out, S.strike(rng, rng.uniform(1800, 2800), "glass", 0.4, 0.1, 0.3, 0.4) * 0.3, 0.05 + k * 0.05)
    return out


@recipe("oven")
def r_oven(rng, p):
    out = buf(1.2)
    S.place(out, creak(rng, 0.35, 150, 80, (400.0, 900.0, 1800.0), 0.2) * 0.3, 0.02)
    S.place(out, S.strike(rng, 320.0, "metal", 0.8, 0.3, 0.35, 0.8) * 0.7 + 0.0, 0.38)
    S.place(out, S.thud(rng, 90.0, 0.4, 0.05, 0.4), 0.38)
    return out


@recipe("trash")
def r_trash(rng, p):
    """A metal bin lid (lid=1) and a rustling bag (bag=1)."""
    out = buf(p.f("dur", 1.4))
    t0 = 0.02
    if p.i("bag", 0):
        bag = r_rustle(rng, Params({"dur": 0.7, "lo": 600, "hi": 6000, "grain": 500}))
        S.place(out, bag * 0.7, t0)
        t0 += 0.5
    if p.i("lid", 1):
        lid = S.strike(rng, 430.0, "metal", 0.9, 0.25, 0.45, 0.9)
        S.place(out, lid, t0)
        S.place(out, S.strike(rng, 470.0, "metal", 0.6, 0.15, 0.4, 0.5) * 0.4, t0 + 0.09)
    return out


@recipe("toilet")
def r_toilet(rng, p):
    dur = p.f("dur", 3.0)
    n = S.n_of(dur)
    out = np.zeros(n)
    S.place(out, S.strike(rng, 900.0, "plastic", 0.1, 0.02, 0.4, 0.8) * 0.6, 0.02)

    def mag(f, tt):
        c = 700.0 + 400.0 * np.sin(S.TAU * 2.0 * tt)
        e = np.interp(tt, [0, 0.15, 0.6, dur - 0.8, dur], [0, 1, 1, 0.3, 0])
        return S.g_bp(1.0, 1.0)(f / c) * e
    out += S.noise_tv(rng, n, mag) * 0.8
    for _ in range(int(60 * dur)):
        S.place(out, bubble(rng, rng.uniform(300, 1500), rng.uniform(0.01, 0.03)) * rng.uniform(0.1, 0.4),
                rng.uniform(0.1, dur - 0.8))
    return out


@recipe("spray")
def r_spray(rng, p):
    """An aerosol or spray bottle: count= puffs of hiss, length= each."""
    out = buf(p.f("dur", 0.9))
    length = p.f("length", 0.6)
    for k in range(p.i("count", 1)):
        m = S.n_of(length)
        hiss = S.band(S.white(rng, m), p.f("lo", 3000.0), 10000.0, 2) * S.adsr(m, 0.01, 0.02, 0.9, 0.06)
        S.place(out, hiss, 0.02 + k * (length + 0.12))
        if p.i("trigger", 0):
            S.place(out, S.strike(rng, 1500.0, "plastic", 0.05, 0.01, 0.3, 0.6) * 0.3, 0.01 + k * (length + 0.12))
    return out


@recipe("strokes")
def r_strokes(rng, p):
    """Brushing, sweeping, scrubbing, sanding, sawing: count= strokes of band-passed
    noise lo=..hi= each stroke= long, over dur=; sweep= shifts the back strokes."""
    return strokes(rng, p.f("dur", 1.5), p.i("count", 4), p.f("lo", 800.0), p.f("hi", 5000.0),
                   p.f("stroke", 0.25), p.f("jitter", 0.2), p.f("sweep", 1.0), 0.2, p.i("order", 2))


@recipe("saw")
def r_saw(rng, p):
    """A hand saw: strokes of toothy buzzing noise."""
    dur = p.f("dur", 2.0)
    out = strokes(rng, dur, p.i("count", 5), 1200.0, 6000.0, dur / p.i("count", 5) * 0.8, 0.05, 0.8, 0.1)
    n = len(out)
    teeth = 0.6 + 0.4 * np.sign(np.sin(S.TAU * 90.0 * S.times(n)))
    return out * teeth


@recipe("pages")
def r_pages(rng, p):
    """Turning a page: a quick whoosh of paper with a flick at its end."""
    out = buf(p.f("dur", 0.7))
    for k in range(p.i("count", 1)):
        m = S.n_of(p.f("length", 0.35))

        def mag(f, tt, m=m):
            d = m / SR
            c = 1500.0 + 2500.0 * (tt / d)
            return S.g_bp(1.0, 0.8)(f / c) * np.ones_like(tt)
        x = S.noise_tv(rng, m, mag) * np.sin(np.linspace(0, np.pi, m)) ** 2
        x += crackle(rng, m, 120, 2000) * np.linspace(0.2, 1.0, m)
        S.place(out, x, 0.02 + k * 0.45)
    return out


@recipe("wrapper")
def r_wrapper(rng, p):
    """Crinkly plastic or foil."""
    dur = p.f("dur", 1.0)
    n = S.n_of(dur)
    cr = crackle(rng, n, p.f("grain", 900.0), 2500.0)
    swell = np.abs(S.smooth(rng.standard_normal(n), 0.05))
    swell /= swell.max() + 1e-9
    return cr * (0.2 + swell) * S.adsr(n, 0.02, 0.05, 1.0, 0.1)


@recipe("clinks")
def r_clinks(rng, p):
    """Dishes, bottles, glassware: count= clinks of body= around freq=, spread."""
    dur = p.f("dur", 1.5)
    out = buf(dur)
    for k in range(p.i("count", 5)):
        f = p.f("freq", 2200.0) * rng.uniform(1.0 - p.f("spread", 0.3), 1.0 + p.f("spread", 0.3))
        h = S.strike(rng, f, p.s("body", "glass"), 0.6, p.f("decay", 0.2), p.f("bright", 0.35), 0.6)
        S.place(out, h * rng.uniform(0.4, 1.0), rng.uniform(0.01, dur * 0.7) if p.i("random", 1) else 0.02 + k * p.f("gap", 0.2))
    if p.f("pour", 0.0):
        n = S.n_of(0.8)

        def mag(f, tt):
            return S.g_bp(1.0, 4.0)(f / (500.0 + 1200.0 * tt)) * np.ones_like(tt)
        S.place(out, S.noise_tv(rng, n, mag) * np.sin(np.linspace(0, np.pi, n)) * p.f("pour"), dur * 0.35)
    if p.f("bubbles", 0.0):
        for _ in range(int(p.f("bubbles"))):
            S.place(out, bubble(rng, rng.uniform(700, 2000), 0.015) * 0.3, rng.uniform(0.2, dur * 0.85))
    return out


@recipe("stir")
def r_stir(rng, p):
    """A spoon going round a bowl: swishes with a clink each turn."""
    dur = p.f("dur", 2.0)
    turns = p.i("turns", 4)
    out = strokes(rng, dur, turns, 400, 2500, dur / turns * 0.9, 0.05, 1.2, 0.2) * 0.6
    for k in range(turns):
        S.place(out, S.strike(rng, p.f("freq", 2600.0) * rng.uniform(0.97, 1.03), p.s("body", "glass"), 0.4, 0.12, 0.35, 0.6) * 0.4,
                0.1 + k * dur / turns)
    return out


@recipe("cook")
def r_cook(rng, p):
    """Cooking at the stove: a sizzle under stirring and a lid's clink."""
    dur = p.f("dur", 2.5)
    x = r_sizzle(rng, Params({"dur": dur, "pops": 60})) * 0.5
    x += r_stir(rng, Params({"dur": dur, "turns": 3, "freq": 1500, "body": "metal"})) * 0.7
    return x


@recipe("chop")
def r_chop(rng, p):
    """A knife on a board (veg=1, quick taps) or an axe into wood (heavy blows)."""
    if p.i("veg", 0):
        out = buf(p.i("count", 8) * p.f("gap", 0.14) + 0.3)
        for k in range(p.i("count", 8)):
            h = S.strike(rng, rng.uniform(600, 800), "wood", 0.15, 0.02, 0.3, 0.9)
            crisp = crackle(rng, S.n_of(0.05), 300, 2500) * 1.5
            h[:len(crisp)] += crisp
            S.place(out, h, 0.02 + k * p.f("gap", 0.14) + rng.uniform(0, 0.02))
        return out
    out = buf(p.i("count", 3) * 0.7 + 0.5)
    for k in range(p.i("count", 3)):
        blow = S.thud(rng, 80.0, 0.5, 0.06, 0.8) + S.strike(rng, 330.0, "wood", 0.5, 0.07, 0.4, 1.0)
        S.place(out, blow, 0.02 + k * 0.7)
        S.place(out, S.strike(rng, 500.0, "wood", 0.3, 0.04, 0.3, 0.5) * 0.4, 0.18 + k * 0.7)
    return out


@recipe("typing")
def r_typing(rng, p):
    dur = p.f("dur", 1.8)
    out = buf(dur)
    t0 = 0.02
    while t0 < dur - 0.1:
        h = S.strike(rng, rng.uniform(1600, 2600), "plastic", 0.06, 0.01, 0.3, 0.9) + S.thud(rng, 300.0, 0.06, 0.01, 0.2)[:S.n_of(0.06)] * 0.4
        S.place(out, h * rng.uniform(0.5, 1.0), t0)
        t0 += rng.uniform(p.f("fast", 0.06), p.f("slow", 0.18))
        if rng.uniform() < 0.1:
            t0 += 0.25
    return out


@recipe("click")
def r_click(rng, p):
    """A switch or a button: one or two small clicks. body=, freq=, double= gap."""
    out = buf(0.25)
    f = p.f("freq", 2000.0)
    h = S.strike(rng, f, p.s("body", "plastic"), 0.08, p.f("decay", 0.01), p.f("bright", 0.4), p.f("hard", 0.8))
    S.place(out, h, 0.005)
    if p.f("double", 0.0):
        S.place(out, S.strike(rng, f * 1.2, p.s("body", "plastic"), 0.06, 0.008, 0.4, 0.6) * 0.6, 0.005 + p.f("double"))
    if p.f("tone", 0.0):
        m = S.n_of(0.12)
        S.place(out, S.sine(p.f("tone"), m) * S.perc(m, 0.002, 0.04) * p.f("tonelevel", 0.5), 0.005)
    return out


@recipe("staple")
def r_staple(rng, p):
    out = buf(0.5)
    S.place(out, S.strike(rng, 900.0, "metal", 0.2, 0.03, 0.4, 1.0) + S.thud(rng, 160.0, 0.2, 0.02, 0.5)[:S.n_of(0.2)], 0.02)
    S.place(out, S.strike(rng, 2600.0, "metal", 0.15, 0.02, 0.4, 0.5) * 0.5, 0.05)
    return out


@recipe("stamp")
def r_stamp(rng, p):
    out = buf(0.7)
    S.place(out, S.thud(rng, 130.0, 0.3, 0.04, 0.8) + S.strike(rng, 500.0, "wood", 0.3, 0.03, 0.3, 0.8), 0.02)
    S.place(out, S.strike(rng, 700.0, "plastic", 0.15, 0.02, 0.3, 0.5) * 0.4, 0.3)
    return out


@recipe("squeak")
def r_squeak(rng, p):
    """A felt marker on a board: a few squeaky strokes."""
    out = buf(p.f("dur", 1.2))
    for k in range(p.i("count", 3)):
        m = S.n_of(rng.uniform(0.15, 0.3))
        f = rng.uniform(1400, 2200)
        sq = S.additive(f * (1 + 0.05 * np.sin(S.TAU * 40 * S.times(m))), m, lambda kk: 1.0 / kk, 4)
        sq *= np.sin(np.linspace(0, np.pi, m)) * (np.abs(S.smooth(rng.standard_normal(m), 0.01)) > 0.3)
        S.place(out, sq * 0.5 + S.band(S.white(rng, m), 2000, 6000) * 0.1 * np.sin(np.linspace(0, np.pi, m)), 0.03 + k * 0.35)
    return out


@recipe("ball")
def r_ball(rng, p):
    out = buf(1.0)
    S.place(out, S.thud(rng, 160.0, 0.3, 0.03, 0.7) + S.click(rng, S.n_of(0.3), 1200, 1.0, 0.003) * 1.5, 0.02)
    S.place(out, S.thud(rng, 180.0, 0.2, 0.02, 0.4) * 0.4, 0.45)
    S.place(out, S.thud(rng, 190.0, 0.15, 0.02, 0.3) * 0.2, 0.7)
    return out


@recipe("billiards")
def r_billiards(rng, p):
    out = buf(1.5)
    S.place(out, S.strike(rng, 1900.0, "plastic", 0.1, 0.02, 0.4, 0.4) * 0.5, 0.02)   # the cue
    S.place(out, S.strike(rng, 3100.0, "glass", 0.2, 0.03, 0.5, 1.0), 0.25)            # ball on ball
    S.place(out, S.strike(rng, 2900.0, "glass", 0.2, 0.03, 0.5, 1.0) * 0.6, 0.5)
    S.place(out, S.thud(rng, 120.0, 0.3, 0.05, 0.6) * 0.6, 0.9)                         # into the pocket
    return out


@recipe("rummage")
def r_rummage(rng, p):
    dur = p.f("dur", 2.0)
    out = r_rustle(rng, Params({"dur": dur, "lo": 400, "hi": 5000, "grain": 150})) * 0.6
    for _ in range(p.i("count", 7)):
        body = str(rng.choice(["wood", "plastic", "metal", "glass"]))
        S.place(out, S.strike(rng, rng.uniform(400, 2500), body, 0.3, 0.04, 0.35, 0.7) * rng.uniform(0.2, 0.7),
                rng.uniform(0.05, dur - 0.3))
    return out


@recipe("groceries")
def r_groceries(rng, p):
    out = r_rustle(rng, Params({"dur": 0.9, "lo": 500, "hi": 5000, "grain": 250})) * 0.6
    out = np.concatenate([out, np.zeros(S.n_of(0.5))])
    S.place(out, S.thud(rng, 90.0, 0.4, 0.06, 0.8), 0.55)
    for k in range(3):
        S.place(out, S.strike(rng, rng.uniform(800, 2200), str(rng.choice(["glass", "plastic"])), 0.3, 0.05, 0.3, 0.5) * 0.3,
                0.58 + 0.04 * k)
    return out


@recipe("shovel")
def r_shovel(rng, p):
    """Digging: the blade bites into the soil, a scrape, dirt thrown."""
    out = buf(p.i("count", 2) * 0.9 + 0.4)
    for k in range(p.i("count", 2)):
        t0 = 0.02 + k * 0.9
        S.place(out, S.strike(rng, 700.0, "metal", 0.2, 0.03, 0.3, 0.8) * 0.4 + 0.0, t0)
        m = S.n_of(0.3)
        S.place(out, S.band(S.white(rng, m), 600, 4000) * np.sin(np.linspace(0, np.pi, m)) * 0.4, t0 + 0.05)
        S.place(out, r_dirt(rng, Params({"dur": 0.5, "grains": 80})) * 0.6, t0 + 0.4)
    return out


@recipe("carve")
def r_carve(rng, p):
    """Carving or chiselling: tapped blows with scraping shavings. loop=1 wraps it."""
    dur = p.f("dur", 2.0)
    n = S.loop_n(dur) if p.loop else S.n_of(dur)
    out = np.zeros(n)
    count = p.i("count", 4)
    step = (n / SR) / count
    for k in range(count):
        t0 = k * step + 0.02
        if p.f("tap", 1.0):
            hit = S.strike(rng, p.f("freq", 1800.0) * rng.uniform(0.95, 1.05), "metal", 0.15, 0.02, 0.4, 0.9)
            hit += S.thud(rng, 250.0, 0.15, 0.015, 0.3)[:len(hit)]
            S.place(out, hit * p.f("tap", 1.0), t0, loop=p.loop)
        m = S.n_of(step * 0.6)
        shave = S.band(S.white(rng, m), 1500, 6000) * np.sin(np.linspace(0, np.pi, m)) ** 2 * p.f("shave", 0.3)
        S.place(out, shave, t0 + 0.05, loop=p.loop)
    return out


@recipe("hammer_loop")
def r_hammer_loop(rng, p):
    """Hammering nails into wood at a steady pace; a seamless loop of count= blows."""
    count = p.i("count", 4)
    n = S.loop_n(p.f("dur", 2.0))
    out = np.zeros(n)
    step = (n / SR) / count
    for k in range(count):
        blow = S.strike(rng, 1100.0 * rng.uniform(0.97, 1.03), "metal", 0.3, 0.04, 0.4, 1.0)
        blow += S.strike(rng, 240.0, "wood", 0.3, 0.05, 0.3, 0.6) + S.thud(rng, 120.0, 0.3, 0.03, 0.5)[:len(blow)]
        S.place(out, blow, k * step + 0.01, loop=True)
    return out


@recipe("masonry")
def r_masonry(rng, p):
    """A trowel scraping mortar, taps of the handle on brick."""
    dur = p.f("dur", 2.2)
    out = strokes(rng, dur, 3, 700, 4000, 0.4, 0.1, 1.1, 0.2) * 0.6
    for k in range(4):
        S.place(out, S.strike(rng, rng.uniform(700, 1000), "wood", 0.2, 0.025, 0.4, 1.0) + S.thud(rng, 150.0, 0.2, 0.02, 0.4)[:S.n_of(0.2)],
                1.3 + k * 0.2)
    return out


@recipe("clam")
def r_clam(rng, p):
    out = buf(0.8)
    S.place(out, S.strike(rng, 1300.0, "plastic", 0.3, 0.03, 0.4, 1.0) + S.thud(rng, 150.0, 0.3, 0.03, 0.6)[:S.n_of(0.3)], 0.02)
    S.place(out, splash(rng, 0.5, 0.4) * 0.4, 0.04)
    return out


@recipe("weld")
def r_weld(rng, p):
    """Welding: buzzing arc and a spray of sparks."""
    dur = p.f("dur", 2.0)
    x = r_sizzle(rng, Params({"dur": dur, "pops": 250, "tone": 100.0}))
    n = len(x)
    for _ in range(25):
        f = rng.uniform(3000, 7000)
        S.place(x, S.modal(rng, S.n_of(0.1), f, "glass", 0.02, 0.2) * 0.3, rng.uniform(0, dur - 0.1))
    return x * S.adsr(n, 0.05, 0.05, 1.0, 0.2)


@recipe("beaker")
def r_beaker(rng, p):
    """Glassware: a clink or two and a little bubbling."""
    return r_clinks(rng, Params({"dur": p.f("dur", 1.0), "count": p.i("count", 2), "freq": p.f("freq", 2400),
                                 "spread": 0.15, "decay": 0.25, "random": 0, "gap": 0.12,
                                 "bubbles": p.f("bubbles", 8)}))


@recipe("pills")
def r_pills(rng, p):
    """Pills shaken from a bottle, then swallowed."""
    out = buf(1.4)
    for k in range(10):
        S.place(out, S.strike(rng, rng.uniform(2500, 4000), "plastic", 0.05, 0.01, 0.4, 0.8) * rng.uniform(0.3, 0.8),
                0.02 + k * 0.04 + rng.uniform(0, 0.02))
    S.place(out, r_gulp(rng, Params({"dur": 0.5})) * 0.9, 0.8)
    return out
