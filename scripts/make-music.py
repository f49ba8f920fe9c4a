#!/usr/bin/env python3
"""Writes the game's music as MIDI and renders it with Debian's fluidsynth and its General MIDI
soundfont (packages fluidsynth and fluid-soundfont-gm), then mixes in the weather's rain and
thunder where a track has them (sox) and encodes each track as Ogg Vorbis into
assets/Resources/audio/.

Every track is a melody over accompaniment (pads, arpeggios, bass, percussion). A looping track
is rendered three times through and the middle pass is kept, so the notes and echoes that ring over
its end are already sounding at its start and the loop joins without a seam (it is the middle
of three passes, so its last sample runs straight into what its first one is). The opening films'
music is rendered once, to the length of its film.

The MIDI files are written next to the tracks' sources in assets-src/music/ (readable with any
sequencer); the build never renders. Run from the repository root:

    python3 scripts/make-music.py            # every track
    python3 scripts/make-music.py bgm_Cave   # some tracks
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile

OUT = os.path.join("assets", "Resources", "audio")
MIDI_OUT = os.path.join("assets-src", "music")
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
TICKS = 480

# ---- MIDI ----------------------------------------------------------------------------------------


def vlq(value):
    out = bytearray([value & 0x7F])
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


def midi_file(tempo_bpm, parts):
    """parts: list of Part. Format 1: a tempo track, then one track per part."""
    def track(events):
        events.sort(key=lambda e: (e[0], e[1]))
        data, last = bytearray(), 0
        for tick, _order, payload in events:
            data += vlq(tick - last) + payload
            last = tick
        data += vlq(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)

    tempo = 60_000_000 // tempo_bpm
    chunks = [track([(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big"))])]
    for p in parts:
        ch = p.channel
        ev = [(0, 0, bytes([0xC0 | ch, p.program])),
              (0, 0, bytes([0xB0 | ch, 7, p.volume])),
              (0, 0, bytes([0xB0 | ch, 10, p.pan])),
              (0, 0, bytes([0xB0 | ch, 91, p.reverb])),
              (0, 0, bytes([0xB0 | ch, 93, p.chorus]))]
        for start, length, pitch, velocity in p.notes:
            on = round(start * TICKS)
            off = max(on + 1, round((start + length) * TICKS) - 1)
            ev.append((on, 2, bytes([0x90 | ch, pitch, velocity])))
            ev.append((off, 1, bytes([0x80 | ch, pitch, 0])))
        chunks.append(track(ev))
    return b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS) + b"".join(chunks)


class Part:
    def __init__(self, channel, program, volume=100, pan=64, reverb=50, chorus=0):
        self.channel, self.program = channel, program
        self.volume, self.pan, self.reverb, self.chorus = volume, pan, reverb, chorus
        self.notes = []

    def note(self, start, length, pitch, velocity):
        if 0 <= pitch < 128:
            self.notes.append((start, length, pitch, max(1, min(127, int(velocity)))))


# ---- harmony -------------------------------------------------------------------------------------

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
HARMONIC = (0, 2, 3, 5, 7, 8, 11)
PENTA = (0, 2, 4, 7, 9)

# General MIDI programs (0-based).
PIANO, EPIANO, CELESTA, MUSIC_BOX, VIBES, MARIMBA, HARP = 0, 4, 8, 10, 11, 12, 46
NYLON, STEEL_GTR, FINGER_BASS, ACOUSTIC_BASS, PICK_BASS = 24, 25, 33, 32, 34
STRINGS, SLOW_STRINGS, PIZZ, TREMOLO, TIMPANI, CHOIR = 48, 49, 45, 44, 47, 52
FLUTE, PAN_FLUTE, OCARINA, CLARINET, OBOE, HORN, BRASS, TRUMPET = 73, 75, 79, 71, 68, 60, 61, 56
WARM_PAD, HALO_PAD, SYNTH_BASS, SAW_LEAD, SWEEP_PAD, CELLO, CONTRABASS = 89, 94, 38, 81, 95, 42, 43
KALIMBA, WHISTLE = 108, 78


class Key:
    def __init__(self, root, scale):
        self.root, self.scale = root, scale

    def pitch(self, degree, octave=0):
        """The pitch of a scale degree (0 the root; may go below 0 or past the scale)."""
        n = len(self.scale)
        o, d = divmod(degree, n)
        return self.root + 12 * (octave + o) + self.scale[d]

    def chord(self, degree, size=3):
        return [degree + 2 * i for i in range(size)]


# ---- accompaniment and melody ---------------------------------------------------------------------


class Song:
    """A track: bars of chords (scale degrees), a tempo and the parts that play over them."""

    def __init__(self, name, bpm, key, chords, beats=4, seed=1, loop=True, length=None):
        self.name, self.bpm, self.key, self.chords, self.beats = name, bpm, key, chords, beats
        self.rng = random.Random(seed)
        self.parts = []
        self.loop = loop
        self.length = length  # seconds, for a track that does not loop
        self.ambience = None  # a function(work, seconds) -> wav path mixed under the music
        self.gain = -3.0

    @property
    def total_beats(self):
        return len(self.chords) * self.beats

    def seconds(self):
        # From the tempo as the MIDI file stores it (whole microseconds a beat).
        return self.length or self.total_beats * (60_000_000 // self.bpm) / 1e6

    def part(self, channel, program, **kw):
        p = Part(channel, program, **kw)
        self.parts.append(p)
        return p

    def human(self, v, spread=8):
        return v + self.rng.randint(-spread, spread)

    # Each accompaniment runs over the bars from `first` to `last` (exclusive).
    def bars(self, first=0, last=None):
        last = len(self.chords) if last is None else last
        for bar in range(first, last):
            yield bar, bar * self.beats, self.chords[bar]

    def pad(self, p, octave=0, velocity=60, first=0, last=None, size=3):
        for _bar, at, degree in self.bars(first, last):
            if degree is None:
                continue
            for d in self.key.chord(degree, size):
                p.note(at, self.beats, self.key.pitch(d, octave), self.human(velocity, 4))

    def bass(self, p, pattern=((0, 2), (2, 2)), octave=-2, velocity=80, first=0, last=None, fifth=False):
        """pattern: (beat, length) within the bar; with fifth, the second hit is the fifth."""
        for _bar, at, degree in self.bars(first, last):
            if degree is None:
                continue
            for i, (beat, length) in enumerate(pattern):
                d = degree + (4 if fifth and i % 2 == 1 else 0)
                p.note(at + beat, length, self.key.pitch(d, octave), self.human(velocity))

    def arpeggio(self, p, step=0.5, octave=0, velocity=64, shape=(0, 1, 2, 3, 2, 1), length=None, first=0, last=None,
                 size=3):
        for _bar, at, degree in self.bars(first, last):
            if degree is None:
                continue
            tones = self.key.chord(degree, size) + [degree + 7]
            t, i = 0.0, 0
            while t < self.beats - 1e-6:
                d = tones[shape[i % len(shape)] % len(tones)]
                p.note(at + t, length or step * 1.6, self.key.pitch(d, octave), self.human(velocity - (6 if i % 2 else 0)))
                t += step
                i += 1

    def strum(self, p, pattern=(0, 1.5, 2, 3), octave=0, velocity=70, first=0, last=None):
        for _bar, at, degree in self.bars(first, last):
            if degree is None:
                continue
            for k, beat in enumerate(pattern):
                for j, d in enumerate(self.key.chord(degree, 3) + [degree + 7]):
                    p.note(at + beat + j * 0.02, 0.9, self.key.pitch(d, octave), self.human(velocity - 8 * (k % 2)))

    def drums(self, p, pattern, first=0, last=None, velocity=90):
        """pattern: {drum note: [beats within the bar]}; p is a part on channel 9."""
        for _bar, at, _degree in self.bars(first, last):
            for drum, hits in pattern.items():
                for k, beat in enumerate(hits):
                    p.note(at + beat, 0.25, drum, self.human(velocity - (12 if k % 2 else 0), 6))

    def melody(self, p, rhythm, octave=1, velocity=90, first=0, last=None, phrase=4, span=5):
        """A melody over the chords from a rhythm of (beat, length) per bar. Phrases of `phrase`
        bars come in pairs: the first rises to a peak `span` scale steps up and comes back half
        way (a question), the second starts high and falls to the root (the answer). Strong beats
        take the chord tone nearest to the line's course, the others step towards the next one,
        and no pitch sounds more than twice in a row. From the third phrase on, the first pair
        comes back note for note over its own chords."""
        memory = {}
        previous, repeats = 2, 0
        for bar, at, degree in self.bars(first, last):
            if degree is None:
                continue
            number, within = divmod(bar - first, phrase)
            key = (within, number % 2)
            if number >= 2 and key in memory:
                for beat, length, rel in memory[key]:
                    p.note(at + beat, length, self.key.pitch(rel + degree, octave), self.human(velocity))
                continue
            plan = []
            notes = rhythm[(bar - first) % len(rhythm)]
            for i, (beat, length) in enumerate(notes):
                x = (within * self.beats + beat) / (phrase * self.beats)
                if number % 2 == 0:
                    course = 2 + span * math.sin(math.pi * min(1.0, x * 1.15)) * (1 - 0.5 * x)
                else:
                    course = 2 + span * 0.8 * (1 - x) + 0.5 * math.sin(math.pi * x * 2)
                last_note = within == phrase - 1 and i == len(notes) - 1
                tones = [c + 7 * o for c in self.key.chord(degree, 3) for o in (-1, 0, 1, 2)]
                if last_note:
                    home = degree if number % 2 == 1 else degree + 2
                    position = min((t for t in tones if (t - home) % 7 == 0), key=lambda t: abs(t - course))
                    length = self.beats - beat
                elif beat == int(beat) and int(beat) % 2 == 0:
                    position = min(tones, key=lambda t: (abs(t - course) + (0.8 if t == previous else 0), t))
                else:
                    toward = round(course) - previous
                    position = previous + (1 if toward > 0 else -1 if toward < 0 else self.rng.choice((-1, 1)))
                if position == previous:
                    repeats += 1
                    if repeats >= 2:
                        position += 1 if course > position else -1
                        repeats = 0
                else:
                    repeats = 0
                position = max(-3, min(11, position))
                previous = position
                plan.append((beat, length, position - degree))
                accent = 8 if beat == 0 else 0
                p.note(at + beat, length, self.key.pitch(position, octave), self.human(velocity + accent))
            memory[key] = plan


# ---- ambience (sox) ---------------------------------------------------------------------------------


def sox(*args):
    subprocess.run(["sox", "-R", "-V1"] + [str(a) for a in args], check=True)


def seamless_noise(work, name, seconds, kind, effects, fade=2.0):
    """A stereo noise bed of `seconds` whose end runs into its start (a cross-fade joins them)."""
    raw = os.path.join(work, name + "_raw.wav")
    sox("-n", "-r", RATE, "-c", 2, raw, "synth", seconds + fade, kind, *effects)
    body = os.path.join(work, name + "_body.wav")
    sox(raw, body, "trim", fade, seconds - fade)
    tail = os.path.join(work, name + "_tail.wav")
    sox(raw, tail, "trim", seconds, fade, "fade", "t", 0, fade, fade)
    head = os.path.join(work, name + "_head.wav")
    sox(raw, head, "trim", 0, fade, "fade", "t", fade)
    join = os.path.join(work, name + "_join.wav")
    sox("-m", "-v", 1, tail, "-v", 1, head, join)  # at full level: a plain mix halves each
    out = os.path.join(work, name + ".wav")
    sox(body, join, out)
    return out


def thunder_claps(work, name, seconds, times, gain=-4):
    clap = os.path.join(work, name + "_clap.wav")
    sox("-n", "-r", RATE, "-c", 2, clap, "synth", 3.5, "brownnoise", "lowpass", 160, "fade", "q", 0.03, 3.5, 3.2,
        "overdrive", 5, "gain", gain, "reverb", 70)
    placed = []
    for i, t in enumerate(times):
        path = os.path.join(work, "%s_%d.wav" % (name, i))
        sox(clap, path, "pad", t, "trim", 0, seconds)
        placed.append(path)
    silence = os.path.join(work, name + "_silence.wav")
    sox("-n", "-r", RATE, "-c", 2, silence, "trim", 0, seconds)
    out = os.path.join(work, name + ".wav")
    sox("-m", silence, *placed, out)
    return out


def rain_bed(level):
    def make(work, seconds):
        return seamless_noise(work, "rain", seconds, "pinknoise", ["lowpass", 4500, "highpass", 300, "gain", level])
    return make


def storm_bed(work, seconds):
    rain = seamless_noise(work, "srain", seconds, "pinknoise", ["lowpass", 4000, "highpass", 300, "gain", -18])
    wind = seamless_noise(work, "swind", seconds, "brownnoise", ["bandpass", 450, 300, "tremolo", 0.2, 60, "gain", -12])
    claps = thunder_claps(work, "claps", seconds, [seconds * 0.18, seconds * 0.55, seconds * 0.8])
    out = os.path.join(work, "storm.wav")
    sox("-m", rain, wind, claps, out)
    return out


def surf_bed(work, seconds):
    return seamless_noise(work, "surf", seconds, "brownnoise", ["lowpass", 500, "tremolo", 0.125, 85, "gain", -8])


# ---- the tracks ---------------------------------------------------------------------------------------

I, II, III, IV, V, VI, VII = range(7)


def cover():
    # The first picture of the game: slow and open, a piano over strings and a harp.
    s = Song("bgm_Cover", 76, Key(62, MAJOR), [I, V, VI, IV, I, V, IV, V] * 2, seed=3)
    s.pad(s.part(0, SLOW_STRINGS, volume=80, reverb=80), octave=-1, velocity=50)
    s.arpeggio(s.part(1, HARP, volume=85, pan=40, reverb=70), step=0.5, octave=-1, velocity=58)
    s.bass(s.part(2, CONTRABASS, volume=80, reverb=40), pattern=((0, 4),), velocity=70)
    s.melody(s.part(3, PIANO, volume=105, pan=76, reverb=60), [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 1), (3, 1)]],
             octave=1, velocity=84, first=2)
    return s


def main_theme():
    # The menu after the first tap: the cover's tune, warmer, on guitar and flute.
    s = Song("bgm_Main", 88, Key(62, MAJOR), [I, VI, IV, V, I, VI, II, V] * 2, seed=3)
    s.strum(s.part(0, NYLON, volume=90, pan=44, reverb=45), pattern=(0, 1.5, 2.5, 3), octave=-1, velocity=62)
    s.pad(s.part(1, WARM_PAD, volume=60, reverb=70), octave=-1, velocity=44)
    s.bass(s.part(2, ACOUSTIC_BASS, volume=90), pattern=((0, 1.5), (1.5, 0.5), (2, 2)), fifth=True, velocity=76)
    s.melody(s.part(3, FLUTE, volume=100, pan=80, reverb=60), [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 1), (3, 1)]],
             octave=1, velocity=86, first=1)
    s.drums(s.part(9, 0, volume=70, reverb=20), {42: [0, 1, 2, 3], 39: [3.5]}, first=8, velocity=52)
    return s


def wharf():
    # The beach, the harbour and the open country: easy, a whistle over a guitar, a shaker.
    s = Song("bgm_Wharf", 100, Key(67, MAJOR), [I, IV, I, V, VI, IV, II, V] * 2, seed=11)
    s.strum(s.part(0, STEEL_GTR, volume=88, pan=40, reverb=40), pattern=(0, 1, 1.5, 2.5, 3), octave=-1, velocity=58)
    s.bass(s.part(1, FINGER_BASS, volume=92), pattern=((0, 1), (1.5, 0.5), (2, 1), (3, 1)), fifth=True, velocity=78)
    s.melody(s.part(2, WHISTLE, volume=90, pan=84, reverb=60),
             [[(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)], [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1), (3, 1)]], octave=1, velocity=80)
    s.drums(s.part(9, 0, volume=72, reverb=20), {70: [0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5], 36: [0, 2.5], 75: [1, 3]},
            velocity=62)
    return s


def jungle():
    # Deep forest: marimba and pan flute in Dorian over hand drums, a little wary.
    s = Song("bgm_Jungle", 96, Key(62, DORIAN), [I, VII, I, IV, I, VII, III, IV] * 2, seed=7)
    s.arpeggio(s.part(0, MARIMBA, volume=92, pan=44, reverb=45), step=0.5, octave=0, velocity=66, shape=(0, 2, 1, 3, 2, 1, 0, 2))
    s.pad(s.part(1, HALO_PAD, volume=62, reverb=80), octave=-1, velocity=44)
    s.bass(s.part(2, ACOUSTIC_BASS, volume=88), pattern=((0, 1.5), (1.5, 1), (3, 1)), velocity=76)
    s.melody(s.part(3, PAN_FLUTE, volume=96, pan=82, reverb=70), [[(0, 2), (2, 1), (3, 1)], [(0, 1), (1, 1), (2, 2)]],
             octave=1, velocity=80, first=2)
    s.drums(s.part(9, 0, volume=80, reverb=30), {63: [0, 1.5, 2.5], 64: [1, 3], 62: [3.5], 69: [0.5, 1.5, 2.5, 3.5]},
            velocity=70)
    return s


def cave():
    # Caves: slow and hollow, a music box over low strings and a held drone.
    s = Song("bgm_Cave", 60, Key(57, MINOR), [I, VI, IV, V, I, VI, III, V], seed=5)
    s.pad(s.part(0, SLOW_STRINGS, volume=78, reverb=100), octave=-1, velocity=46)
    s.bass(s.part(1, CONTRABASS, volume=80, reverb=80), pattern=((0, 4),), octave=-2, velocity=60)
    s.melody(s.part(2, MUSIC_BOX, volume=90, pan=70, reverb=110), [[(0, 1), (1, 1), (2, 2)], [(0, 2), (2, 2)]], octave=1,
             velocity=72)
    s.arpeggio(s.part(3, CELESTA, volume=60, pan=40, reverb=110), step=1, octave=1, velocity=40, shape=(2, 1, 0, 1),
               first=2)
    return s


def indoor():
    # Rooms and the home cave: cosy, an electric piano, a soft bass and brushes.
    s = Song("bgm_Indoor", 84, Key(65, MAJOR), [I, VI, II, V, III, VI, II, V] * 2, seed=13)
    s.pad(s.part(0, EPIANO, volume=84, pan=50, reverb=50, chorus=40), octave=-1, velocity=56, size=4)
    s.bass(s.part(1, ACOUSTIC_BASS, volume=90), pattern=((0, 1), (1, 1), (2, 1), (3, 1)), fifth=True, velocity=70)
    s.melody(s.part(2, VIBES, volume=96, pan=80, reverb=60), [[(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)], [(0, 1), (1, 2), (3, 1)]],
             octave=1, velocity=78, first=2)
    s.drums(s.part(9, 0, volume=64, reverb=30), {42: [0, 1, 2, 3], 37: [1, 3], 36: [0, 2.5]}, velocity=48)
    return s


def base():
    # The laboratory: cold and pulsing, a synth bass under a lead and a sweep.
    s = Song("bgm_Base", 110, Key(64, MINOR), [I, I, VI, VI, IV, IV, V, V] * 2, seed=17)
    s.bass(s.part(0, SYNTH_BASS, volume=88, reverb=20), pattern=tuple((b * 0.5, 0.45) for b in range(8)), octave=-2,
           velocity=74)
    s.pad(s.part(1, SWEEP_PAD, volume=70, reverb=80), octave=-1, velocity=50)
    s.arpeggio(s.part(2, VIBES, volume=70, pan=36, reverb=50), step=0.25, octave=0, velocity=50, shape=(0, 1, 2, 1))
    s.melody(s.part(3, SAW_LEAD, volume=70, pan=88, reverb=60), [[(0, 2), (2, 2)], [(0, 1), (1, 1), (2, 2)]], octave=1,
             velocity=70, first=4)
    s.drums(s.part(9, 0, volume=76, reverb=20), {36: [0, 1, 2, 3], 42: [0.5, 1.5, 2.5, 3.5], 39: [1, 3]}, velocity=70,
            first=2)
    return s


def opening_island():
    # The prologue: expectant, plucked strings and a clarinet.
    s = Song("bgm_open", 100, Key(60, MAJOR), [VI, IV, I, V, VI, IV, II, V] * 2, seed=19)
    s.arpeggio(s.part(0, PIZZ, volume=90, pan=44, reverb=50), step=0.5, octave=-1, velocity=70, shape=(0, 2, 1, 2))
    s.pad(s.part(1, STRINGS, volume=70, reverb=70), octave=-1, velocity=46)
    s.bass(s.part(2, CONTRABASS, volume=84), pattern=((0, 1), (2, 1)), velocity=72, fifth=True)
    s.melody(s.part(3, CLARINET, volume=96, pan=80, reverb=60), [[(0, 1), (1, 1), (2, 1.5), (3.5, 0.5)], [(0, 2), (2, 2)]],
             octave=1, velocity=80, first=2)
    return s


def boss():
    # A boss's battle: fast strings, brass and drums.
    s = Song("bgm_Boss", 140, Key(62, HARMONIC), [I, I, VI, VI, IV, IV, V, V] * 2, seed=23)
    s.arpeggio(s.part(0, STRINGS, volume=96, pan=44, reverb=40), step=0.25, octave=0, velocity=74, shape=(0, 0, 1, 0, 2, 0, 1, 0),
               length=0.22)
    s.bass(s.part(1, CONTRABASS, volume=96, reverb=30), pattern=tuple((b * 0.5, 0.45) for b in range(8)), octave=-2,
           velocity=86)
    s.melody(s.part(2, BRASS, volume=100, pan=80, reverb=50), [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 1), (3, 1)]],
             octave=0, velocity=92, first=2)
    s.bass(s.part(3, TIMPANI, volume=90, reverb=50), pattern=((0, 1), (2.5, 1)), octave=-1, velocity=90)
    s.drums(s.part(9, 0, volume=84, reverb=25), {36: [0, 1.5, 2, 3.5], 38: [1, 3], 42: [0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5],
                                                 49: [0]}, velocity=84, first=4)
    return s


def rain():
    # Rain over whatever else plays: the rain itself, and far off a few drops of a kalimba on
    # the pentatonic notes, which sit with any tune.
    s = Song("bgm_Rain", 66, Key(62, PENTA), [0, 3, 1, 4, 0, 2, 3, 4], seed=29)
    s.pad(s.part(0, WARM_PAD, volume=50, reverb=90), octave=-1, velocity=36, size=2)
    s.melody(s.part(1, KALIMBA, volume=70, pan=70, reverb=100), [[(0, 1), (1.5, 0.5), (2, 2)], [(0.5, 1.5), (2, 2)]],
             octave=1, velocity=58)
    s.ambience = rain_bed(-10)
    s.gain = -6
    return s


def thunderstorm():
    # Fog and storm weather: rain, wind and thunder, with a low choir holding two chords.
    s = Song("bgm_Thunderstorm", 60, Key(57, MINOR), [I, I, VI, VI, IV, IV, V, V], seed=31)
    s.pad(s.part(0, CHOIR, volume=60, reverb=100), octave=-1, velocity=40)
    s.melody(s.part(1, CELLO, volume=66, pan=52, reverb=90), [[(0, 4)], [(0, 2), (2, 2)]], octave=-1, velocity=54)
    s.ambience = storm_bed
    s.gain = -5
    return s


def wave():
    # The prologue's storm over the sea: surf and a deep, slow swell of strings and horn.
    s = Song("wave", 56, Key(55, MINOR), [I, VII, VI, VII, I, VII, VI, V], seed=37)
    s.pad(s.part(0, SLOW_STRINGS, volume=70, reverb=100), octave=-1, velocity=44)
    s.melody(s.part(1, HORN, volume=74, pan=60, reverb=90), [[(0, 2), (2, 2)], [(0, 4)]], octave=0, velocity=58)
    s.ambience = surf_bed
    s.gain = -5
    return s


def cinema_one():
    # The second cut-scene in its drawn form, up to the moment it turns.
    s = Song("bgm_StartCinemaOne", 72, Key(57, MINOR), [I, VI, III, VII, I, VI, IV, V], seed=41)
    s.pad(s.part(0, SLOW_STRINGS, volume=84, reverb=90), octave=-1, velocity=54)
    s.arpeggio(s.part(1, HARP, volume=74, pan=40, reverb=80), step=0.5, octave=-1, velocity=52)
    s.melody(s.part(2, OBOE, volume=92, pan=80, reverb=70), [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 2), (2, 2)]], octave=1,
             velocity=76)
    return s


def cinema_two():
    # The turn of the second cut-scene: the same strings lifting into the major.
    s = Song("bgm_StartCinemaTwo", 72, Key(60, MAJOR), [I, V, VI, IV, I, V, IV, I], seed=43)
    s.pad(s.part(0, STRINGS, volume=88, reverb=90), octave=-1, velocity=60)
    s.arpeggio(s.part(1, HARP, volume=78, pan=40, reverb=80), step=0.5, octave=-1, velocity=56)
    s.melody(s.part(2, HORN, volume=92, pan=76, reverb=70), [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 2)]],
             octave=0, velocity=80)
    return s


def open_story():
    # The first film (30 s, a bar is 3.75 s): the storm in trembling strings, timpani and a horn;
    # the hull breaks at 12.4 s; a bar of held breath; dawn on the shore in piano and flute from
    # 18.75 s, closing on the game's name.
    s = Song("open_story", 64, Key(57, MINOR), [I, VI, VII, V, None, IV, V, I, I], seed=47, loop=False, length=30.5)
    s.pad(s.part(0, TREMOLO, volume=92, reverb=80), octave=-1, velocity=60, last=4)
    s.bass(s.part(1, TIMPANI, volume=96, reverb=70), pattern=((0, 0.5), (0.5, 0.5), (1, 0.5), (3, 1)), octave=-1,
           velocity=82, first=1, last=3)
    s.melody(s.part(2, HORN, volume=88, pan=60, reverb=80), [[(0, 2), (2, 2)], [(0, 1), (1, 1), (2, 2)]], octave=0,
             velocity=72, first=1, last=4, phrase=3)
    wreck = 12.4 * 64 / 60
    s.parts[1].note(wreck, 2, 33, 124)
    s.parts[1].note(wreck, 2, 45, 110)
    held = s.part(3, CONTRABASS, volume=80, reverb=90)
    held.note(wreck + 0.5, 16 * 1.0 - (wreck + 0.5 - 12), 33, 60)
    # Dawn: the key turns to the relative major.
    s.key = Key(60, MAJOR)
    s.pad(s.part(4, STRINGS, volume=80, reverb=90), octave=-1, velocity=50, first=5)
    s.arpeggio(s.part(5, PIANO, volume=84, pan=44, reverb=70), step=0.5, octave=-1, velocity=56, first=5)
    s.melody(s.part(6, FLUTE, volume=96, pan=80, reverb=70), [[(0, 1.5), (1.5, 0.5), (2, 2)], [(0, 1), (1, 1), (2, 2)]],
             octave=1, velocity=82, first=5, last=8, phrase=3)
    return s


def open_story2():
    # The second film (14 s): the burning boat, drifting away; strings alone, fading.
    s = Song("open_story2", 66, Key(53, MINOR), [I, VI, IV, V], seed=53, loop=False, length=14.5)
    s.pad(s.part(0, SLOW_STRINGS, volume=88, reverb=90), octave=0, velocity=56)
    s.bass(s.part(1, CELLO, volume=80, reverb=80), pattern=((0, 4),), octave=-1, velocity=62)
    s.melody(s.part(2, OBOE, volume=86, pan=76, reverb=80), [[(0, 2), (2, 2)], [(0, 1.5), (1.5, 0.5), (2, 2)]], octave=1,
             velocity=70)
    return s


TRACKS = [cover, main_theme, wharf, jungle, cave, indoor, base, opening_island, boss, rain, thunderstorm, wave,
          cinema_one, cinema_two, open_story, open_story2]

# ---- rendering -----------------------------------------------------------------------------------------


def loop_join(work, wav, out, seconds, fade=0.06):
    """The middle pass of the render, its first moment cross-faded with the first moment of the
    pass after it: the synthesiser places notes to a block of samples, so two passes differ by a
    few samples, and the cross-fade takes the seam out of that difference."""
    middle = os.path.join(work, "loop_middle.wav")
    sox(wav, middle, "trim", seconds, seconds + fade)
    start = os.path.join(work, "loop_start.wav")
    sox(middle, start, "trim", 0, fade, "fade", "t", fade)
    following = os.path.join(work, "loop_following.wav")
    sox(middle, following, "trim", seconds, fade, "fade", "t", 0, fade, fade)
    joined = os.path.join(work, "loop_joined.wav")
    sox("-m", "-v", 1, start, "-v", 1, following, joined)
    rest = os.path.join(work, "loop_rest.wav")
    sox(middle, rest, "trim", fade, seconds - fade)
    sox(joined, rest, out)


def render(song, work):
    beats = song.total_beats
    seconds = song.seconds()
    parts = song.parts
    if song.loop:
        # Three times through; the middle pass is the loop: it begins with the echoes of the
        # pass before and ends where the next one begins.
        for p in parts:
            p.notes += [(start + k * beats, length, pitch, v) for k in (1, 2) for start, length, pitch, v in p.notes]
    os.makedirs(MIDI_OUT, exist_ok=True)
    mid = os.path.join(MIDI_OUT, song.name + ".mid")
    with open(mid, "wb") as f:
        f.write(midi_file(song.bpm, parts))
    wav = os.path.join(work, song.name + "_synth.wav")
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.6", "-r", str(RATE), "-F", wav, SOUNDFONT, mid], check=True,
                   stdout=subprocess.DEVNULL)
    music = os.path.join(work, song.name + "_music.wav")
    if song.loop:
        loop_join(work, wav, music, seconds)
    else:
        sox(wav, music, "trim", 0, seconds, "fade", "t", 0, seconds, 2.0)
    if song.ambience:
        bed = song.ambience(work, seconds)
        mixed = os.path.join(work, song.name + "_mixed.wav")
        sox("-m", music, bed, mixed)
        music = mixed
    os.makedirs(OUT, exist_ok=True)
    out = os.path.join(OUT, song.name + ".ogg")
    sox(music, "-C", 0, out, "gain", "-n", song.gain)
    print("wrote %s (%.1f s, %d KB)" % (out, seconds, os.path.getsize(out) // 1024))


def main():
    wanted = set(sys.argv[1:])
    work = tempfile.mkdtemp(prefix="music-")
    try:
        for make in TRACKS:
            song = make()
            if not wanted or song.name in wanted:
                render(song, work)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
