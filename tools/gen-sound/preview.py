"""Draws spectrograms of sound files into one picture, to look a set over.

    preview.py [--fmax HZ] out.png file.ogg [file.wav ...]

Each row: the name, the loudness and a spectrogram (0..fmax, 11 kHz unless given; 60 dB),
stretched to the row's width.
Files are decoded with sox.
"""
import subprocess
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

SR = 22050
WIDTH = 900
ROW = 150
LABEL = 180


def decode(path):
    raw = subprocess.run(["sox", path, "-t", "raw", "-r", str(SR), "-e", "signed", "-b", "16", "-c", "1", "-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<i2").astype(float) / 32768.0


def spectrogram(x, width, height, fmax=SR / 2):
    frame = 512
    if len(x) < frame:
        x = np.concatenate([x, np.zeros(frame - len(x))])
    hops = np.linspace(0, len(x) - frame, width).astype(int)
    win = np.hanning(frame)
    spectrum = np.abs(np.fft.rfft(np.stack([x[h:h + frame] * win for h in hops]), axis=1))
    spectrum = spectrum[:, :max(2, int(len(spectrum[0]) * min(1.0, fmax / (SR / 2))))]
    db = 20 * np.log10(spectrum + 1e-9)
    db = np.clip((db - db.max() + 60.0) / 60.0, 0.0, 1.0)
    img = (db[:, ::-1].T * 255).astype(np.uint8)
    return Image.fromarray(img).resize((width, height))


def main():
    args = sys.argv[1:]
    fmax = SR / 2
    if args and args[0] == "--fmax":
        fmax = float(args[1])
        args = args[2:]
    out = args[0]
    files = args[1:]
    sheet = Image.new("RGB", (LABEL + WIDTH, ROW * len(files)), "white")
    draw = ImageDraw.Draw(sheet)
    try:
        font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12)
    except OSError:
        font = ImageFont.load_default()
    for i, path in enumerate(files):
        x = decode(path)
        dur = len(x) / SR
        w = WIDTH
        y0 = i * ROW
        peak = 20 * np.log10(np.max(np.abs(x)) + 1e-9)
        name = path.rsplit("/", 1)[-1]
        draw.text((4, y0 + 4), name, fill="black", font=font)
        draw.text((4, y0 + 20), "%.2f s  peak %.1f dB" % (dur, peak), fill="gray", font=font)
        # Loudness per column over a 20 ms window, so pitch periods do not show.
        k = max(1, int(0.02 * SR))
        rms = np.sqrt(np.convolve(x * x, np.ones(k) / k, mode="same"))
        env = np.array([np.max(c) if len(c) else 0 for c in np.array_split(rms, w)])
        env = env / (env.max() + 1e-9)
        for px, v in enumerate(env):
            h = int(v * 30)
            draw.line([(LABEL + px, y0 + 20 - h // 2), (LABEL + px, y0 + 20 + h // 2)], fill="navy")
        sheet.paste(spectrogram(x, w, ROW - 44, fmax), (LABEL, y0 + 40))
    sheet.save(out)


if __name__ == "__main__":
    main()
