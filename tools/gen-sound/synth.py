"""Building blocks for the stand-in sounds: oscillators, noise, filters, envelopes.

Everything works on mono float arrays at SR samples per second. Filters run in the
frequency domain, so a sound made "circular" wraps its end onto its start and loops
without a seam.
"""
import numpy as np

SR = 22050
TAU = 2.0 * np.pi


def n_of(dur):
    return max(1, int(round(dur * SR)))


def times(n):
    return np.arange(n) / SR


def as_curve(value, n):
    """A scalar or an array, as an array of n samples."""
    a = np.asarray(value, dtype=float)
    if a.ndim == 0:
        return np.full(n, float(a))
    return a[:n] if len(a) >= n else np.concatenate([a, np.full(n - len(a), a[-1])])


def env_sec(points, n):
    """Piecewise-linear curve through (seconds, value) points."""
    ts = [p[0] for p in points]
    vs = [p[1] for p in points]
    return np.interp(times(n), ts, vs)


def env_frac(points, n):
    """Piecewise-linear curve through (fraction of the length 0..1, value) points."""
    ts = [p[0] for p in points]
    vs = [p[1] for p in points]
    return np.interp(np.linspace(0.0, 1.0, n, endpoint=False), ts, vs)


def parse_points(text):
    """"0:1 .3:1.2 1:.8" -> [(0, 1), (.3, 1.2), (1, .8)]."""
    pts = []
    for item in str(text).replace(",", " ").split():
        a, b = item.split(":")
        pts.append((float(a), float(b)))
    return pts


def smooth(x, dur):
    """Moving average over dur seconds (a gentle low-pass for control curves)."""
    k = max(1, int(dur * SR))
    if k <= 1:
        return x
    kernel = np.ones(k) / k
    pad = np.concatenate([np.full(k, x[0]), x, np.full(k, x[-1])])
    return np.convolve(pad, kernel, mode="same")[k:k + len(x)]


# Oscillators -----------------------------------------------------------------

def phase(freq, n, ph0=0.0):
    f = as_curve(freq, n)
    return ph0 + TAU * np.cumsum(f) / SR


def sine(freq, n, ph0=0.0):
    return np.sin(phase(freq, n, ph0))


def additive(freq, n, amp_of_k, kmax=60, ph0=0.0):
    """Band-limited harmonic tone: harmonic k has amplitude amp_of_k(k); harmonics
    near the Nyquist limit fade out, so sweeps never alias."""
    f = as_curve(freq, n)
    ph = phase(f, n, ph0)
    out = np.zeros(n)
    limit = 0.45 * SR
    for k in range(1, kmax + 1):
        a = amp_of_k(k)
        if a == 0:
            continue
        fk = k * f
        mask = np.clip((limit - fk) / (0.05 * SR), 0.0, 1.0)
        if not mask.any():
            break
        out += a * mask * np.sin(k * ph)
    return out


def saw(freq, n, kmax=60):
    return additive(freq, n, lambda k: 1.0 / k, kmax)


def square(freq, n, kmax=60):
    return additive(freq, n, lambda k: (1.0 / k) if k % 2 else 0.0, kmax)


def triangle(freq, n, kmax=30):
    return additive(freq, n, lambda k: ((-1) ** ((k - 1) // 2)) / (k * k) if k % 2 else 0.0, kmax)


def fm(carrier, ratio, index, n):
    """Two-operator FM; index may be a curve."""
    fc = as_curve(carrier, n)
    mod = np.sin(phase(fc * ratio, n)) * as_curve(index, n)
    return np.sin(phase(fc, n) + mod)


# Noise and filters -----------------------------------------------------------

def white(rng, n):
    return rng.standard_normal(n)


def spectral(x, gain, circular=False):
    """Zero-phase filter: gain(freqs) multiplies the spectrum. Circular filtering
    keeps a loop seamless; otherwise the signal is padded first."""
    n = len(x)
    m = n if circular else n + min(n, 8192) + 512
    spectrum = np.fft.rfft(x, m)
    f = np.fft.rfftfreq(m, 1.0 / SR)
    y = np.fft.irfft(spectrum * gain(f), m)
    return y[:n]


def g_lp(fc, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (f / fc) ** (2 * order))


def g_hp(fc, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (fc / np.maximum(f, 1e-3)) ** (2 * order))


def g_bp(fc, q):
    return lambda f: 1.0 / np.sqrt(1.0 + q * q * (f / fc - fc / np.maximum(f, 1e-3)) ** 2)


def g_band(lo, hi, order=2):
    return lambda f: g_hp(lo, order)(f) * g_lp(hi, order)(f)


def lowpass(x, fc, order=2, circular=False):
    return spectral(x, g_lp(fc, order), circular)


def highpass(x, fc, order=2, circular=False):
    return spectral(x, g_hp(fc, order), circular)


def bandpass(x, fc, q, circular=False):
    return spectral(x, g_bp(fc, q), circular)


def band(x, lo, hi, order=2, circular=False):
    return spectral(x, g_band(lo, hi, order), circular)


def pink(rng, n, circular=False):
    return spectral(white(rng, n), lambda f: 1.0 / np.sqrt(np.maximum(f, 20.0)), circular)


def brown(rng, n, circular=False):
    return spectral(white(rng, n), lambda f: 1.0 / np.maximum(f, 20.0), circular)


def loop_n(dur):
    """Sample count of a loop: a whole number of noise hops (128), so it wraps evenly,
    and an odd number of 256s: the mixer's Ogg loader cuts files of whole 512s short."""
    k = max(0, int(round(dur * SR / 512.0 - 0.5)))
    return 256 * (2 * k + 1)


def noise_tv(rng, n, mag, frame=512, hop=128, loop=False):
    """Noise whose spectrum changes over time: mag(freqs, seconds) gives the
    magnitude of every bin (columns) in every frame (rows). Random-phase frames
    are overlap-added; a loop (n a multiple of hop) wraps its frames around."""
    bins = np.fft.rfftfreq(frame, 1.0 / SR)
    if loop:
        assert n % hop == 0, "a looped noise needs a whole number of hops"
        nframes = n // hop
    else:
        nframes = n // hop + frame // hop + 1
    centres = np.arange(nframes) * hop / SR  # frame i is centred on sample i * hop
    m = np.asarray(mag(bins[None, :], centres[:, None]), dtype=float)
    m = np.broadcast_to(m, (nframes, len(bins)))
    ph = rng.uniform(0.0, TAU, (nframes, len(bins)))
    frames = np.fft.irfft(m * np.exp(1j * ph), frame, axis=1) * np.hanning(frame)[None, :]
    frames *= np.sqrt(frame / 1.5)  # magnitude 1 everywhere gives unit-variance noise
    if loop:
        out = np.zeros(n)
        idx = np.arange(frame)
        for i in range(nframes):
            out[(i * hop - frame // 2 + idx) % n] += frames[i]
        return out
    out = np.zeros(nframes * hop + frame)
    for i in range(nframes):
        out[i * hop:i * hop + frame] += frames[i]
    return out[frame // 2:frame // 2 + n]


def convolve(x, ir, circular=False):
    """FFT convolution; circular keeps a loop seamless."""
    n = len(x)
    if circular:
        h = np.zeros(n)
        k = min(len(ir), n)
        h[:k] = ir[:k]
        return np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(h), n)
    m = n + len(ir)
    return np.fft.irfft(np.fft.rfft(x, m) * np.fft.rfft(ir, m), m)[:n]


def room(rng, dur=0.8, bright=4000.0, predelay=0.01):
    """A soft room's impulse response: decaying filtered noise after a direct click."""
    n = n_of(dur)
    t = times(n)
    tail = lowpass(white(rng, n), bright) * np.exp(-t / (dur / 6.0))
    tail[:n_of(predelay)] = 0.0
    tail /= np.sqrt(np.sum(tail ** 2)) + 1e-12
    return tail


# Envelopes and placement -------------------------------------------------------

def perc(n, attack=0.002, decay=0.1):
    t = times(n)
    e = np.exp(-np.maximum(t - attack, 0.0) / decay)
    if attack > 0:
        e *= np.clip(t / attack, 0.0, 1.0)
    return e


def adsr(n, a=0.01, d=0.05, s=0.7, r=0.1):
    t = times(n)
    total = n / SR
    rel_start = max(total - r, a + d)
    pts = [(0.0, 0.0), (a, 1.0), (a + d, s), (rel_start, s), (total, 0.0)]
    return env_sec(pts, n)


def fades(x, fin=0.005, fout=0.01):
    """Raised-cosine fade in and out, so nothing starts or stops with a click."""
    y = x.copy()
    n = len(y)
    a = min(n // 2, int(fin * SR))
    b = min(n // 2, int(fout * SR))
    if a > 0:
        y[:a] *= 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, a))
    if b > 0:
        y[n - b:] *= 0.5 + 0.5 * np.cos(np.linspace(0.0, np.pi, b))
    return y


def place(buf, sig, t, gain=1.0, loop=False):
    """Adds sig into buf at t seconds; a loop wraps what runs past the end."""
    i = int(round(t * SR))
    n = len(buf)
    if loop:
        i %= n
        pos = 0
        while pos < len(sig):
            j = (i + pos) % n
            k = min(len(sig) - pos, n - j)
            buf[j:j + k] += gain * sig[pos:pos + k]
            pos += k
        return buf
    if i >= n:
        return buf
    if i < 0:
        sig = sig[-i:]
        i = 0
    k = min(len(sig), n - i)
    buf[i:i + k] += gain * sig[:k]
    return buf


def seam_loop(x, overlap):
    """Makes a one-off signal loop: its last `overlap` seconds are cross-faded into
    its start (equal power), and the result is that much shorter."""
    k = int(overlap * SR)
    if k <= 0 or 2 * k >= len(x):
        return x
    body = x[:len(x) - k].copy()
    w = np.linspace(0.0, 1.0, k)
    body[:k] = body[:k] * np.sqrt(w) + x[len(x) - k:] * np.sqrt(1.0 - w)
    return body


# Struck and plucked things -------------------------------------------------------

# Partial ratios of simple resonant bodies.
BODIES = {
    "wood": [1.0, 2.57, 4.21, 6.10],
    "metal": [1.0, 2.76, 5.40, 8.93, 13.34],
    "glass": [1.0, 2.32, 4.25, 6.63, 9.38],
    "plastic": [1.0, 1.93, 3.11, 4.47],
    "membrane": [1.0, 1.59, 2.14, 2.30, 2.65, 2.92],
    "bell": [0.5, 1.0, 1.19, 1.5, 2.0, 2.5, 2.66, 3.01, 4.0],
    "bar": [1.0, 3.93, 9.54],          # a tuned bar: marimba, music box tine
    "tine": [1.0, 6.27, 17.55],
    "chime": [1.0, 2.76, 5.40, 8.93],  # a hanging tube
}


def modal(rng, n, freq, body="wood", decay=0.1, bright=0.5, spread=0.0, partials=None):
    """Sum of decaying partials of a body struck once. decay is the fundamental's
    time constant; higher partials die faster, more so when less bright."""
    ratios = partials if partials is not None else BODIES[body]
    t = times(n)
    out = np.zeros(n)
    for i, r in enumerate(ratios):
        f = freq * r * (1.0 + spread * rng.uniform(-1.0, 1.0))
        if f >= 0.45 * SR:
            continue
        amp = (bright ** i) / (1.0 + 0.3 * i)
        tau = decay / (1.0 + i * (1.5 - bright))
        out += amp * np.exp(-t / tau) * np.sin(TAU * f * t + rng.uniform(0.0, TAU))
    return out


def click(rng, n, fc=3000.0, q=1.0, dur=0.004):
    """A short noise tick: the contact of a strike."""
    k = min(n, n_of(dur) * 4)
    x = np.zeros(n)
    burst = white(rng, k) * perc(k, 0.0002, dur)
    x[:k] = bandpass(burst, fc, q)
    return x


def strike(rng, freq, body="wood", dur=0.4, decay=0.08, bright=0.5, hard=0.5, spread=0.01):
    n = n_of(dur)
    tone = modal(rng, n, freq, body, decay, bright, spread)
    tone *= perc(n, 0.0008, dur)  # guard: nothing rings past the end
    contact = click(rng, n, min(8000.0, freq * 3.0), 0.8, 0.003) * hard * 2.0
    return tone + contact


def thud(rng, freq=90.0, dur=0.25, decay=0.06, noise=0.5):
    """A dull blow: a low damped sine that drops in pitch, with muffled noise."""
    n = n_of(dur)
    f = freq * (1.0 + 0.6 * np.exp(-times(n) / 0.02))
    body = sine(f, n) * perc(n, 0.001, decay)
    soft = lowpass(white(rng, n), 700.0) * perc(n, 0.001, decay * 0.5) * noise
    return body + soft


def pluck(rng, freq, dur, damp=0.996, bright=0.6):
    """A plucked string (Karplus-Strong), one period computed at a time."""
    period = max(2, int(round(SR / freq)))
    n = n_of(dur)
    y = np.zeros(n + period + 1)
    seed = rng.uniform(-1.0, 1.0, period)
    seed = lowpass(seed, 1000.0 + 7000.0 * bright, circular=True)
    y[1:period + 1] = seed
    a = 0.5 + 0.45 * bright  # weight of the newer sample: brighter strings lose less
    start = period + 1
    while start < len(y):
        k = min(period, len(y) - start)
        prev = y[start - period:start - period + k]
        prev2 = y[start - period - 1:start - period - 1 + k]
        y[start:start + k] = damp * (a * prev + (1.0 - a) * prev2)
        start += k
    out = y[period + 1:period + 1 + n]
    return out * perc(n, 0.0, dur)  # tidy end


def peak_norm(x, db):
    p = np.max(np.abs(x)) if len(x) else 0.0
    if p <= 0:
        return x
    return x * (10.0 ** (db / 20.0) / p)


def mix(*parts):
    """Sum of signals of any lengths, as long as the longest."""
    n = max(len(p) for p in parts)
    out = np.zeros(n)
    for p in parts:
        out[:len(p)] += p
    return out
