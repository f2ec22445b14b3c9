"""Formant-synthesised voice sounds: vowels and a few consonants, sung by a harmonic
source through four formant resonances, with breath and frication noise.

A phrase is a list of "phoneme:seconds[:level]" items, for example
"h:.05 e:.14 i:.10" for "hey". The pitch contour is a list of
"fraction:factor" points over the whole phrase, relative to the voice's pitch.
"""
import numpy as np

import synth as S

# Formants F1, F2, F3 of an adult man (Hz); other voices scale them.
FORMANTS = {
    "i": (270, 2290, 3010),   # heed
    "I": (390, 1990, 2550),   # hid
    "e": (460, 2000, 2600),   # hay
    "E": (560, 1800, 2480),   # head
    "ae": (660, 1720, 2410),  # had
    "a": (730, 1090, 2440),   # father
    "A": (620, 1200, 2390),   # hut
    "O": (570, 840, 2410),    # law
    "o": (480, 860, 2450),    # go
    "U": (440, 1020, 2240),   # hood
    "u": (310, 870, 2240),    # who
    "r": (470, 1350, 1690),   # her
    "y": (260, 2250, 3000),   # glide into a vowel
    "w": (290, 650, 2200),
    "l": (360, 1050, 2650),
    "m": (260, 1000, 2250),
    "n": (260, 1550, 2500),
    "ng": (260, 2000, 2600),
}

# Voiced level, nasal weight and frication kind of every phoneme that is not a vowel.
KIND = {
    "y": (0.75, 0.0, None), "w": (0.75, 0.0, None), "l": (0.7, 0.0, None),
    "m": (0.45, 1.0, None), "n": (0.45, 1.0, None), "ng": (0.45, 1.0, None),
    "h": (0.0, 0.0, "h"), "_": (0.0, 0.0, None),
    "s": (0.0, 0.0, "s"), "sh": (0.0, 0.0, "sh"), "f": (0.0, 0.0, "f"),
    "ch": (0.0, 0.0, "ch"), "z": (0.35, 0.0, "s"), "v": (0.4, 0.0, "f"),
    "p": (0.0, 0.0, "p"), "t": (0.0, 0.0, "t"), "k": (0.0, 0.0, "k"),
    "b": (0.25, 0.0, "p"), "d": (0.25, 0.0, "t"), "g": (0.25, 0.0, "k"),
    "x": (0.0, 0.0, "x"),  # a rough throat noise: coughs, clearing the throat
}

# Spectral shapes of the noises (level, shape of the spectrum).
FRIC = {
    "s": lambda f: S.g_hp(4200.0, 3)(f) * 0.5,
    "sh": lambda f: S.g_band(1900.0, 5000.0, 3)(f) * 0.6,
    "f": lambda f: S.g_hp(1200.0, 1)(f) * 0.18,
    "ch": lambda f: S.g_band(1800.0, 5500.0, 3)(f) * 0.8,
    "p": lambda f: S.g_band(300.0, 1800.0, 1)(f) * 0.6,
    "t": lambda f: S.g_hp(3000.0, 2)(f) * 0.7,
    "k": lambda f: S.g_band(1200.0, 3200.0, 2)(f) * 0.7,
    "x": lambda f: S.g_band(250.0, 3000.0, 2)(f) * 1.0,
}

VOICES = {
    # pitch (Hz), formant scale, breath, spectral tilt
    "man": (118.0, 1.0, 0.05, 0.8),
    "woman": (212.0, 1.17, 0.08, 0.9),
    "child": (292.0, 1.31, 0.07, 0.85),
    "baby": (410.0, 1.48, 0.06, 0.85),
}

STOPS_KINDS = ("p", "t", "k")  # frication kinds that are a burst after a closure


def parse_phrase(text):
    items = []
    for tok in str(text).split():
        parts = tok.split(":")
        ph = parts[0]
        dur = float(parts[1]) if len(parts) > 1 else 0.1
        level = float(parts[2]) if len(parts) > 2 else 1.0
        if ph not in FORMANTS and ph not in KIND:
            raise ValueError("unknown phoneme %r in %r" % (ph, text))
        items.append((ph, dur, level))
    return items


def _cascade(f, formants, bands):
    """Gain of the formant cascade at frequencies f (arrays broadcast together)."""
    g = 1.0
    for F, B in zip(formants, bands):
        g = g * (F * F) / np.sqrt((F * F - f * f) ** 2 + (B * f) ** 2)
    return g


def speak(rng, phrase, who="man", pitch=None, contour="0:1 1:1", fscale=None, rate=1.0,
          breath=None, vibrato=0.012, vib_rate=5.2, jitter=0.01, rough=0.0, tilt=None,
          level_curve=None):
    """Renders one phrase. pitch overrides the voice's pitch; rough adds the
    irregular pulses of a growl, a gargle or a cough."""
    base_pitch, base_scale, base_breath, base_tilt = VOICES[who]
    pitch = base_pitch if pitch is None else pitch
    fscale = base_scale if fscale is None else fscale
    breath = base_breath if breath is None else breath
    tilt = base_tilt if tilt is None else tilt

    items = [(ph, d * rate, lv) for ph, d, lv in parse_phrase(phrase)]
    total = sum(d for _, d, _ in items) + 0.04
    n = S.n_of(total)
    t = S.times(n)

    # Control tracks, segment by segment.
    voiced = np.zeros(n)
    nasal = np.zeros(n)
    fric = {k: np.zeros(n) for k in FRIC}
    asp = np.zeros(n)
    centres, f1, f2, f3 = [], [], [], []
    pos = 0.02
    for ph, d, lv in items:
        a, b = S.n_of(pos), S.n_of(pos + d)
        if ph in FORMANTS and ph not in KIND:
            voiced[a:b] = lv
        else:
            v, w, kind = KIND[ph]
            voiced[a:b] = v * lv
            nasal[a:b] = w
            if kind == "h":
                asp[a:b] = 0.55 * lv
            elif kind in STOPS_KINDS:
                # Closure, then a short burst at its end.
                burst = S.n_of(min(0.018, d * 0.5))
                fric[kind][max(a, b - burst):b] = lv
            elif kind is not None:
                fric[kind][a:b] = lv
        if ph in FORMANTS:
            F = FORMANTS[ph]
            centres.append(pos + d / 2.0)
            f1.append(F[0])
            f2.append(F[1])
            f3.append(F[2])
        pos += d
    if not centres:
        centres, f1, f2, f3 = [0.0], [500.0], [1500.0], [2500.0]
    F1 = np.interp(t, centres, f1) * fscale
    F2 = np.interp(t, centres, f2) * fscale
    F3 = np.interp(t, centres, f3) * fscale
    F1, F2, F3 = S.smooth(F1, 0.03), S.smooth(F2, 0.03), S.smooth(F3, 0.03)
    F4 = np.full(n, 3500.0 * fscale)
    F5 = np.full(n, 4600.0 * fscale)
    bw_scale = 1.0 + 0.6 * (fscale - 1.0) + (pitch / 1000.0)
    bands = (80.0 * bw_scale, 100.0 * bw_scale, 150.0 * bw_scale, 250.0 * bw_scale, 350.0 * bw_scale)
    voiced = S.smooth(voiced, 0.018)
    nasal = S.smooth(nasal, 0.02)
    asp = S.smooth(asp, 0.008)
    for k in fric:
        fric[k] = S.smooth(fric[k], 0.004)
    if level_curve is not None:
        lc = S.env_frac(S.parse_points(level_curve), n)
        voiced *= lc
        asp *= lc

    # Pitch: the contour, a little vibrato and a slow random wander.
    f0 = pitch * S.env_frac(S.parse_points(contour), n)
    f0 = S.smooth(f0, 0.02)
    wander = S.smooth(rng.standard_normal(n), 0.05)
    wander /= (np.std(wander) + 1e-9)
    f0 = f0 * (1.0 + vibrato * np.sin(S.TAU * vib_rate * t) + jitter * wander)
    amp_mod = np.ones(n)
    if rough > 0:
        fast = S.smooth(rng.standard_normal(n), 0.003)
        fast /= (np.std(fast) + 1e-9)
        f0 = f0 * (1.0 + 0.12 * rough * fast)
        flutter = S.smooth(rng.standard_normal(n), 0.012)
        flutter /= (np.std(flutter) + 1e-9)
        amp_mod = np.clip(1.0 + 0.6 * rough * flutter, 0.0, 2.0)

    # Harmonic source through the formants.
    ph = S.phase(f0, n, rng.uniform(0.0, S.TAU))
    out = np.zeros(n)
    limit = 0.45 * S.SR
    kmax = int(limit / max(40.0, f0.min())) + 1
    for k in range(1, kmax + 1):
        fk = k * f0
        mask = np.clip((limit - fk) / 600.0, 0.0, 1.0)
        if not mask.any():
            break
        g = _cascade(fk, (F1, F2, F3, F4, F5), bands)
        g = g * ((1.0 - nasal) + nasal / (1.0 + (fk / 380.0) ** 2))
        out += (mask * g / (k ** tilt)) * np.sin(k * ph)
    out *= voiced * amp_mod

    # Breath: noise through the same formants; frication with its own shapes.
    hop = 128
    frames_t = np.arange(n // hop + 6) * hop / S.SR
    def track(x):
        return np.interp(frames_t, t, x)
    tF = [track(F1), track(F2), track(F3), track(F4), track(F5)]
    tAsp = track(asp + breath * voiced)
    tFric = {k: track(v) for k, v in fric.items()}

    def asp_mag(f, tt):
        i = np.clip(np.round(tt[:, 0] * S.SR / hop).astype(int), 0, len(frames_t) - 1)
        g = _cascade(f, [x[i][:, None] for x in tF], bands)
        return g * tAsp[i][:, None] * 0.06

    def fric_mag(f, tt):
        i = np.clip(np.round(tt[:, 0] * S.SR / hop).astype(int), 0, len(frames_t) - 1)
        m = np.zeros((len(i), f.shape[1]))
        for k, shape in FRIC.items():
            lv = tFric[k][i]
            if lv.any():
                m += lv[:, None] * shape(f)
        return m * 0.6

    out = out / (np.max(np.abs(out)) + 1e-9) if np.any(voiced > 0) else out
    noise = S.noise_tv(rng, n, asp_mag) + S.noise_tv(rng, n, fric_mag)
    return out + noise

