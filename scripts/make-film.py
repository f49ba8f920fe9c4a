#!/usr/bin/env python3
"""Draws and encodes the two opening films of a new game, in the house style (scripts/artkit):

- "Video/open_story": the first film (30 s). A fishing boat in a night storm; lightning; the
  boat strikes a rock and breaks; a survivor clings to a plank; dawn on the shore, where the
  survivor lies on the sand among the wreckage; the game's name.
- "Video/open_story2": the second film (14 s), after the prologue: the boat burning on the
  night sea after the blast, the survivor drifting away on a plank, the sky paling.

Every frame is an SVG drawing rendered by rsvg-convert (librsvg2-bin); the films' sound (rain,
wind, thunder, waves, the crack of the hull, gulls) is mixed with sox; Debian's ffmpeg encodes
each film once as VP9 with Vorbis sound in WebM. The music plays apart, from audio/open_story
and audio/open_story2 (scripts/make-music.py). The output is committed; the build never runs
this. Run from the repository root:

    python3 scripts/make-film.py              # both films (or name some: open_story)
    python3 scripts/make-film.py --preview 12.5 out.png [--second]   # one frame, to look at
"""
import concurrent.futures
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette as P  # noqa: E402
from artkit.palette import mix, shade, tint  # noqa: E402
from artkit.svg import ellipse, poly, rect, smooth, rotated  # noqa: E402

W, H = 960, 540
FPS = 24
OUT = os.path.join("assets", "Resources", "Video")

# ---- small helpers ------------------------------------------------------------------------------


def clamp(v, lo=0.0, hi=1.0):
    return max(lo, min(hi, v))


def ramp(t, start, end):
    """0 before start, 1 after end, smooth in between."""
    if end <= start:
        return 1.0 if t >= end else 0.0
    x = clamp((t - start) / (end - start))
    return x * x * (3 - 2 * x)


def overlay(s, colour, opacity):
    if opacity > 0.002:
        s.fill(rect(-10, -10, W + 20, H + 20), colour, opacity=min(opacity, 1.0))


def sky_bands(s, colours, top=0, bottom=H):
    """Flat horizontal bands, lightest at the horizon."""
    n = len(colours)
    for i, c in enumerate(colours):
        y0 = top + (bottom - top) * i / n
        s.fill(rect(-10, y0 - 1, W + 20, (bottom - top) / n + 2), c)


class Waves:
    """A rolling sea: a sum of slow sines, drawn as layered bands from back to front."""

    def __init__(self, horizon, height, roughness):
        self.horizon, self.height, self.rough = horizon, height, roughness

    def y(self, layer, x, t):
        k = 1 + layer * 0.45
        a = self.rough * (0.45 + layer * 0.3)
        return (self.horizon + self.height * layer +
                a * (0.68 * math.sin(x * 0.0075 * k - t * 1.1 + layer * 1.7) +
                     0.26 * math.sin(x * 0.019 * k + t * 1.6 + layer) +
                     0.06 * math.sin(x * 0.041 * k - t * 2.6)))

    def slope(self, layer, x, t):
        return math.degrees(math.atan2(self.y(layer, x + 8, t) - self.y(layer, x - 8, t), 16))

    def band(self, s, layer, t, colour, crest=None):
        """One band of water; its crest is a lighter strip along the top edge."""
        pts = [(x, self.y(layer, x, t)) for x in range(-40, W + 80, 24)]
        s.fill(smooth(pts + [(W + 80, H + 40), (-40, H + 40)], closed=True, tension=0.35), colour)
        if crest:
            under = [(x, y + 7 + 3 * math.sin(x * 0.05 + t)) for x, y in reversed(pts)]
            s.fill(smooth(pts + under, closed=True, tension=0.35), crest, opacity=0.5)


def rain(s, t, count, wind, opacity, seed=3, colour=P.FOAM):
    rng = random.Random(seed)
    d = []
    for _ in range(count):
        x0, y0 = rng.uniform(-200, W + 100), rng.uniform(0, H + 80)
        speed, length = rng.uniform(700, 1000), rng.uniform(14, 30)
        y = (y0 + speed * t) % (H + 80) - 40
        x = (x0 + wind * speed * t / 700) % (W + 300) - 200
        d.append("M%.1f,%.1f l%.1f,%.1f" % (x, y, -wind * length * 0.35, length))
    s.add('<path d="%s" stroke="%s" stroke-width="1.6" stroke-linecap="round" opacity="%.2f" fill="none"/>'
          % (" ".join(d), colour, opacity))


def clouds(s, t, colour, y, count, seed, drift=12, scale=1.0):
    rng = random.Random(seed)
    for _ in range(count):
        cx = (rng.uniform(-100, W + 100) + drift * t) % (W + 300) - 150
        cy = y + rng.uniform(-40, 40)
        r = rng.uniform(40, 80) * scale
        c = mix(colour, P.INK, rng.uniform(0, 0.25))
        for dx, dy, k in ((-r * 0.9, r * 0.15, 0.7), (0, 0, 1.0), (r * 0.95, r * 0.2, 0.75), (r * 0.4, -r * 0.35, 0.6)):
            s.fill(ellipse(cx + dx, cy + dy, r * k * 1.3, r * k * 0.75), c)
        s.fill(ellipse(cx - r * 0.2, cy - r * 0.3, r * 0.7, r * 0.25), tint(c, 0.12))


def bolt(s, t, start, seed, x):
    """A lightning bolt for 0.25 s after start."""
    age = t - start
    if age < 0 or age > 0.25:
        return
    rng = random.Random(seed)
    pts = [(x, -10)]
    while pts[-1][1] < 300:
        px, py = pts[-1]
        pts.append((px + rng.uniform(-40, 40), py + rng.uniform(25, 55)))
    fade = 1 - age / 0.25
    s.line(pts, "#c9e6ff", 12, opacity=0.35 * fade)
    s.line(pts, "#ffffff", 4, opacity=fade)


def flash(t, times):
    """The white of the sky after each lightning strike."""
    v = 0.0
    for start in times:
        age = t - start
        if 0 <= age < 0.6:
            v = max(v, 0.55 * (1 - age / 0.6) ** 2 + (0.25 if age < 0.08 else 0))
    return v


# ---- the boat and the people --------------------------------------------------------------------


def boat(s, cx, cy, angle, lamp=1.0, broken=0.0, fire=0.0, t=0.0):
    """A small fishing boat seen from the side, bow to the right. broken 0..1 splits it."""
    with s.group("translate(%.1f,%.1f) rotate(%.2f)" % (cx, cy, angle)):
        split = broken * 40
        # The stern half.
        with s.group("translate(%.1f,%.1f) rotate(%.1f)" % (-split, split * 0.6, -broken * 18)):
            s.lit(poly([(-130, -18), (0, -18), (0, 30), (-112, 30)]), P.BARK, offset=(0, 4))
            s.fill(rect(-130, -18, 130, 8), "#c8463a")
            s.lit(rect(-96, -78, 62, 62, 6), P.PAPER, offset=(3, 3))
            s.fill(rect(-86, -66, 18, 16, 2), mix(P.NIGHT, "#f3c36a", lamp * 0.85))
            s.fill(rect(-60, -66, 18, 16, 2), mix(P.NIGHT, "#f3c36a", lamp * 0.85))
            s.lit(rect(-104, -86, 78, 10, 3), P.RUST, offset=(2, 2))
        # The bow half, with the mast.
        with s.group("translate(%.1f,%.1f) rotate(%.1f)" % (split, split * 0.4, broken * 24)):
            s.lit(poly([(0, -18), (120, -30), (150, -34), (112, 30), (0, 30)]), P.BARK, offset=(0, 4))
            s.fill(poly([(0, -18), (120, -30), (150, -34), (146, -26), (118, -22), (0, -10)]), "#c8463a")
            s.stroke([(40, -20), (40, -150)], P.WOOD, 6)
            s.stroke([(40, -140), (112, -30)], shade(P.WOOD, 0.2), 1.5, rim=None)
            s.stroke([(40, -140), (-30, -80)], shade(P.WOOD, 0.2), 1.5, rim=None)
            if lamp > 0:
                s.fill(ellipse(40, -150, 26, 26), "#f3c36a", opacity=0.25 * lamp)
                s.shape(ellipse(40, -150, 6, 6), "#f8d27a")
        if fire > 0:
            flames(s, -40, -70, fire, t)


def flames(s, x, y, size, t):
    rng = random.Random(int(t * 12))
    s.fill(ellipse(x, y - 20, 190 * size, 120 * size), "#f08a2a", opacity=0.08)
    s.fill(ellipse(x, y - 10, 120 * size, 70 * size), "#f08a2a", opacity=0.12)
    for i in range(6):
        h = size * rng.uniform(50, 95)
        w = size * rng.uniform(16, 26)
        fx = x + (i - 2.5) * 24 * size + rng.uniform(-5, 5)
        lean = rng.uniform(-10, 10)

        def tongue(scale):
            return smooth([(fx - w * scale, y + 16), (fx - w * 0.8 * scale + lean * 0.3, y - h * 0.35 * scale),
                           (fx + lean, y - h * scale), (fx + w * 0.8 * scale + lean * 0.3, y - h * 0.35 * scale),
                           (fx + w * scale, y + 16)], tension=0.6)
        s.fill(tongue(1.0), P.FIRE, opacity=0.92)
        s.fill(tongue(0.55), "#ffd25a")


def plank_with_survivor(s, cx, cy, angle, scale=1.0):
    with s.group("translate(%.1f,%.1f) rotate(%.2f) scale(%.3f)" % (cx, cy, angle, scale)):
        s.lit(rect(-60, -6, 120, 12, 3), P.WOOD, offset=(0, 2))
        # Arms over the plank, the head above the water.
        s.stroke([(-6, -4), (14, -8)], P.SEA, 7)
        s.lit(ellipse(-10, -16, 11, 11), P.SKIN)
        s.fill(ellipse(-13, -22, 10, 6), P.HAIR_DARK)
        s.lit(ellipse(16, -7, 5, 4), P.SKIN)


def rock(s, cx, cy, scale=1.0):
    pts = [(-90, 40), (-70, -30), (-30, -70), (10, -85), (45, -55), (80, -20), (95, 40)]
    s.lit(smooth([(cx + x * scale, cy + y * scale) for x, y in pts]), P.SLATE, offset=(6, 6))
    s.fill(smooth([(cx + x * scale * 0.5 - 20, cy + y * scale * 0.45 - 10) for x, y in pts]), tint(P.SLATE, 0.15))


def survivor_on_sand(s, cx, cy, t):
    """Seen from above with the slight tilt: lying on the side, an arm out, breathing."""
    b = 1 + 0.03 * math.sin(t * 2.2)
    s.shadow(cx, cy + 14, 62, 14)
    s.stroke([(cx + 30, cy - 2), (cx + 66, cy + 8)], P.SEA, 10)
    s.lit(ellipse(cx + 70, cy + 9, 7, 6), P.SKIN)
    s.stroke([(cx - 40, cy + 6), (cx - 78, cy + 12)], "#5a4a3a", 12)
    s.stroke([(cx - 40, cy - 4), (cx - 80, cy - 2)], "#5a4a3a", 12)
    s.lit(ellipse(cx - 84, cy + 6, 8, 12), "#5a4030")
    s.lit(ellipse(cx - 2, cy + 2, 40 * b, 20 * b), P.SEA)
    s.lit(ellipse(cx + 40, cy - 4, 15, 14), P.SKIN)
    s.fill(ellipse(cx + 44, cy - 10, 14, 9), P.HAIR_DARK)
    s.lit(rect(cx - 30, cy - 22, 34, 18, 6), "#7a5532")


def gull(s, x, y, t, size=1.0):
    flap = math.sin(t * 7) * 10 * size
    s.stroke([(x - 16 * size, y - flap), (x, y), (x + 16 * size, y - flap)], "#f4efe6", 3 * size,
             rim=P.SLATE_DARK, rim_width=1)


def palm(s, x, y, scale, t):
    sway = math.sin(t * 0.8 + x) * 3
    top = (x + 30 * scale + sway, y - 150 * scale)
    s.stroke([(x, y), (x + 10 * scale, y - 70 * scale), top], P.BARK, 9 * scale, curve=True)
    for a in (-160, -120, -60, -20, 20):
        rad = math.radians(a + sway)
        tip = (top[0] + math.cos(rad) * 80 * scale, top[1] + math.sin(rad) * 40 * scale + 30 * scale)
        mid = (top[0] + math.cos(rad) * 45 * scale, top[1] + math.sin(rad) * 40 * scale - 5 * scale)
        s.lit(smooth([top, mid, tip, (mid[0], mid[1] + 10 * scale)]), P.MOSS, offset=(0, 3))


def title(s, opacity, t):
    if opacity <= 0:
        return
    rise = (1 - opacity) * 10
    with s.group(opacity=opacity):
        s.add('<text x="480" y="%.1f" text-anchor="middle" font-family="DejaVu Serif" font-weight="bold" '
              'font-size="84" letter-spacing="10" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round" '
              'paint-order="stroke">HARROWDEEP</text>' % (236 + rise, P.SAND, shade(P.BARK, 0.5)))
        s.add('<text x="480" y="%.1f" text-anchor="middle" font-family="DejaVu Sans" font-size="22" '
              'letter-spacing="6" fill="%s" opacity="0.9">A SURVIVAL STORY</text>' % (282 + rise, P.FOAM))


# ---- the first film ---------------------------------------------------------------------------

FIRST_LENGTH = 30.0
FIRST_FLASHES = (2.2, 6.1, 11.9, 15.2)


def storm_sky(s, t, brightness=0.0):
    sky = [mix(c, "#c9d6e6", brightness) for c in ("#131a24", "#19222e", "#1f2a37", "#26323f")]
    sky_bands(s, sky, 0, 300)
    clouds(s, t, "#2c3542", 60, 9, 11, drift=20)
    clouds(s, t, "#232b36", 150, 8, 12, drift=34, scale=1.2)


def first_film(t):
    s = Svg(W, H)
    s.fill(rect(-10, -10, W + 20, H + 20), "#1d3b44")
    if t < 19.5:
        light = flash(t, FIRST_FLASHES)
        storm_sky(s, t, light * 0.6)
        for start, seed, x in ((2.2, 1, 260), (6.1, 2, 700), (11.9, 3, 520), (15.2, 4, 180)):
            bolt(s, t, start, seed, x)
        rough = 24 + 20 * ramp(t, 0, 10)
        sea = Waves(300, 56, rough)
        wet = lambda c: mix(c, "#d8e6f0", light * 0.35)  # noqa: E731
        sea.band(s, 0, t, wet("#1d3b44"), crest="#6f9aa0")
        sea.band(s, 1, t, wet("#214650"), crest="#7fa8ac")
        if t < 14.5:
            # The boat rides the second band; from 11 s it is thrown at the rock and breaks.
            drive = ramp(t, 0, 12.4)
            bx = 300 + 260 * drive
            by = sea.y(1, bx, t) + 6
            ang = sea.slope(1, bx, t) * 0.8 + 6 * math.sin(t * 1.7)
            broken = ramp(t, 12.4, 14.0)
            if t >= 12.4:
                by += 90 * broken
                ang += 25 * broken
            rock(s, 700, 372, 1.1)
            boat(s, bx, by, ang, lamp=1.0 - broken, broken=broken)
        else:
            rock(s, 700, 372, 1.1)
            for i, (px, seed) in enumerate(((520, 1), (420, 2), (830, 3), (330, 4))):
                drift = (t - 14.5) * (12 + i * 4)
                x = px + drift
                s.lit(rect(x - 30, sea.y(1, x, t) - 6, 60 + i * 8, 10, 3), P.WOOD, offset=(0, 2))
        sea.band(s, 2, t, wet("#27525a"), crest="#93b8b6")
        sea.band(s, 3, t, wet("#2f5f66"), crest="#a9cbc6")
        if t >= 13.5:
            # The survivor on a plank, carried towards us.
            k = ramp(t, 13.5, 19.0)
            x = 430 + 60 * k
            plank_with_survivor(s, x, sea.y(3, x, t) - 6, sea.slope(3, x, t) * 0.6, 1.2 + 0.4 * k)
        rain(s, t, 260, wind=1.0 + 0.5 * ramp(t, 0, 10), opacity=0.35)
        overlay(s, "#ffffff", light * 0.5)
        overlay(s, "#000000", 1 - ramp(t, 0, 1.5) + ramp(t, 17.8, 19.5))
    else:
        shore(s, t - 19.5)
        overlay(s, "#000000", 1 - ramp(t, 19.5, 21.5) + ramp(t, 28.8, FIRST_LENGTH))
        title(s, ramp(t, 24.5, 26.0), t)
    return s


def shore(s, t):
    """Dawn on the beach; t from the start of the scene."""
    warm = ramp(t, 0, 8)
    sky = [mix(a, b, warm) for a, b in (("#3a4256", "#8fb4c8"), ("#5a5a6a", "#c9d3c8"),
                                        ("#8a6a6a", "#f0d9a8"), ("#b08068", "#f6c98a"))]
    sky_bands(s, sky, 0, 250)
    sun_y = 250 - 70 * ramp(t, 0, 10)
    s.fill(ellipse(720, sun_y, 120, 120), "#f8e2a0", opacity=0.25)
    s.shape(ellipse(720, sun_y, 46, 46), "#f9d77c", rim="#f0b85a")
    clouds(s, t, mix("#9a8a9a", "#f4e6d0", warm), 80, 5, 21, drift=6, scale=0.7)
    sea = Waves(250, 26, 5)
    sea.band(s, 0, t, mix("#3a6a72", "#4f9a98", warm), crest="#cfe6de")
    sea.band(s, 1, t, mix("#3f7a7e", "#5faaa2", warm), crest="#e0efe6")
    # The sand, with the wash of the waves creeping up and back.
    wash = 12 * math.sin(t * 0.9)
    sand_top = [(x, 330 + 18 * math.sin(x * 0.006) + 0.04 * x) for x in range(-20, W + 40, 20)]
    s.fill(poly(sand_top + [(W + 40, H + 20), (-20, H + 20)]), "#e6efe8", opacity=0.9)
    wet = [(x, y + 8 + wash) for x, y in sand_top]
    s.fill(poly(wet + [(W + 40, H + 20), (-20, H + 20)]), mix(P.SAND_DARK, "#8a8a7a", 0.3))
    dry = [(x, y + 40 + 0.6 * wash) for x, y in sand_top]
    s.lit(poly(dry + [(W + 40, H + 20), (-20, H + 20)]), P.SAND, offset=(0, 4), rim=None)
    # Wreckage and the survivor.
    s.lit(rect(130, 430, 110, 14, 4), P.WOOD, offset=(0, 3))
    s.lit(ellipse(820, 470, 30, 22), P.RUST)
    s.fill(rect(792, 462, 56, 5), shade(P.RUST, 0.3))
    s.lit(poly([(600, 500), (660, 480), (700, 495), (640, 520)]), P.WOOD, offset=(0, 2))
    palm(s, 40, 520, 1.3, t)
    palm(s, 900, 540, 1.1, t + 2)
    survivor_on_sand(s, 430, 440, t)
    for i in range(3):
        gull(s, (200 + t * (30 + 10 * i) + 140 * i) % (W + 100) - 50, 120 + 30 * i + 8 * math.sin(t + i), t + i, 0.9)


# ---- the second film ----------------------------------------------------------------------------

SECOND_LENGTH = 14.0


def second_film(t):
    s = Svg(W, H)
    s.fill(rect(-10, -10, W + 20, H + 20), "#1a333b")
    glow = 1 - ramp(t, 6, 12)
    sky = [mix(c, "#3a2a2a", 0.5 * glow) for c in ("#0f141c", "#141b26", "#1a2330", "#222c3a")]
    sky = [mix(c, "#5a6a80", ramp(t, 9, 14) * 0.6) for c in sky]
    sky_bands(s, sky, 0, 300)
    clouds(s, t, "#262e3a", 90, 7, 31, drift=8)
    sea = Waves(300, 62, 14)
    sea.band(s, 0, t, "#1a333b", crest="#5f8a90")
    sea.band(s, 1, t, "#1e3e47", crest="#6f9aa0")
    sink = ramp(t, 3, 11)
    bx = 600 - 40 * ramp(t, 0, 14)
    by = sea.y(1, bx, t) - 10 + 120 * sink
    boat(s, bx, by, sea.slope(1, bx, t) * 0.6 - 14 * sink, lamp=0, broken=0.35, fire=max(0.0, 1.0 - sink * 0.9), t=t)
    overlay(s, "#f08a2a", 0.10 * glow)
    sea.band(s, 2, t, "#224851", crest="#7fa8ac")
    sea.band(s, 3, t, "#28545c", crest="#93b8b6")
    k = ramp(t, 1, 13)
    x = 300 - 60 * k
    plank_with_survivor(s, x, sea.y(3, x, t) + 2, sea.slope(3, x, t) * 0.6, 1.3 + 0.3 * k)
    overlay(s, "#000000", 1 - ramp(t, 0, 1.0) + ramp(t, 12.0, SECOND_LENGTH))
    return s


# ---- sound --------------------------------------------------------------------------------------


def sox(*args):
    subprocess.run(["sox", "-R", "-V1"] + [str(a) for a in args], check=True)


def noise_bed(work, name, length, kind, effects):
    path = os.path.join(work, name + ".wav")
    sox("-n", "-r", 44100, "-c", 2, path, "synth", length, kind, *effects)
    return path


def placed(work, name, source, at, length):
    """The source padded so that it starts at `at` within a track of `length`."""
    path = os.path.join(work, name + ".wav")
    sox(source, path, "pad", at, "trim", 0, length)
    return path


def first_sound(work):
    L = FIRST_LENGTH
    parts = [
        noise_bed(work, "rain", 20, "pinknoise", ["lowpass", 5000, "highpass", 400, "gain", -20,
                                                 "fade", "q", 1.5, 20, 2.5]),
        noise_bed(work, "wind", 20, "brownnoise", ["bandpass", 500, 300, "tremolo", 0.23, 60, "gain", -10,
                                                  "fade", "q", 2, 20, 3]),
        noise_bed(work, "swell", 20, "brownnoise", ["lowpass", 300, "tremolo", 0.35, 80, "gain", -6,
                                                   "fade", "q", 1, 20, 3]),
        noise_bed(work, "surf", L - 19.5, "pinknoise", ["lowpass", 1400, "tremolo", 0.14, 85, "gain", -16,
                                                       "fade", "q", 2.5, L - 19.5, 1.5]),
    ]
    parts[3] = placed(work, "surf_at", parts[3], 19.5, L)
    thunder = noise_bed(work, "thunder", 3.5, "brownnoise", ["lowpass", 180, "fade", "q", 0.02, 3.5, 3.0,
                                                            "overdrive", 6, "gain", -2, "reverb", 60])
    crack = os.path.join(work, "crack.wav")
    sox("-n", "-r", 44100, "-c", 2, crack, "synth", 0.6, "whitenoise", "highpass", 1200, "fade", "q", 0.002, 0.6, 0.55,
        "tremolo", 40, 90, "gain", -3, "pad", 0, 0.2)
    thud = noise_bed(work, "thud", 1.2, "brownnoise", ["lowpass", 120, "fade", "q", 0.005, 1.2, 1.1, "gain", 4])
    for i, at in enumerate(FIRST_FLASHES):
        parts.append(placed(work, "thunder%d" % i, thunder, at + 0.25, L))
    parts.append(placed(work, "crack_at", crack, 12.4, L))
    parts.append(placed(work, "thud_at", thud, 12.4, L))
    gull_call = os.path.join(work, "gull.wav")
    sox("-n", "-r", 44100, "-c", 2, gull_call, "synth", 0.35, "sine", "1900-1300", "synth", 0.35, "sine", "amod", 28,
        "fade", "q", 0.02, 0.35, 0.2, "gain", -16, "pad", 0, 0.1, "repeat", 1)
    for i, at in enumerate((22.0, 24.6, 27.1)):
        parts.append(placed(work, "gull%d" % i, gull_call, at, L))
    return mix_down(work, "first", parts, L)


def second_sound(work):
    L = SECOND_LENGTH
    parts = [
        noise_bed(work, "fire", L, "brownnoise", ["highpass", 300, "tremolo", 17, 70, "gain", -16,
                                                 "fade", "q", 0.5, L, 6]),
        noise_bed(work, "sea2", L, "brownnoise", ["lowpass", 320, "tremolo", 0.3, 80, "gain", -8,
                                                 "fade", "q", 1, L, 2]),
    ]
    boom = noise_bed(work, "boom2", 3, "brownnoise", ["lowpass", 250, "fade", "q", 0.005, 3, 2.8, "overdrive", 10,
                                                      "reverb", 50])
    parts.append(placed(work, "boom2_at", boom, 0.2, L))
    return mix_down(work, "second", parts, L)


def mix_down(work, name, parts, length):
    path = os.path.join(work, name + "_sound.wav")
    sox("-m", *parts, path, "trim", 0, length, "gain", "-n", -4)
    return path


# ---- frames and encoding ------------------------------------------------------------------------


def render_frame(args):
    second, index, path = args
    t = index / FPS
    svg = second_film(t) if second else first_film(t)
    svg.write(path)
    return index


def encode(name, draw_second, length, sound):
    frames = int(round(length * FPS))
    work = tempfile.mkdtemp(prefix="film-")
    try:
        jobs = [(draw_second, i, os.path.join(work, "f%05d.png" % i)) for i in range(frames)]
        with concurrent.futures.ProcessPoolExecutor(max_workers=3) as pool:
            for done in pool.map(render_frame, jobs, chunksize=8):
                if done % 48 == 0:
                    print("  %s: frame %d of %d" % (name, done, frames), flush=True)
        track = sound(work)
        os.makedirs(OUT, exist_ok=True)
        out = os.path.join(OUT, name + ".webm")
        subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-framerate", str(FPS),
                        "-i", os.path.join(work, "f%05d.png"), "-i", track,
                        "-c:v", "libvpx-vp9", "-b:v", "0", "-crf", "38", "-pix_fmt", "yuv420p", "-row-mt", "1",
                        "-deadline", "good", "-cpu-used", "2", "-g", "96",
                        "-c:a", "libvorbis", "-q:a", "2", "-ac", "2", "-shortest", "-bitexact", out], check=True)
        print("wrote %s (%.1f MB)" % (out, os.path.getsize(out) / 1e6))
    finally:
        shutil.rmtree(work)


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "--preview":
        t = float(sys.argv[2])
        svg = second_film(t) if "--second" in sys.argv else first_film(t)
        svg.write(sys.argv[3])
        return
    wanted = set(sys.argv[1:])
    for name, second, length, sound in (("open_story", False, FIRST_LENGTH, first_sound),
                                        ("open_story2", True, SECOND_LENGTH, second_sound)):
        if not wanted or name in wanted:
            encode(name, second, length, sound)


if __name__ == "__main__":
    main()
