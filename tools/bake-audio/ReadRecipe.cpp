/*
 * Turns a YAML event into a Recipe, a tree of layers, and fills in the Sound around it. ReadRecipe
 * reads the keys that belong to the event as a whole, and ReadLayer calls itself for lists, layers
 * and play. Permission for sources without a length is passed down the tree: it comes from the
 * event's loop and ends at a group with a length or decay of its own.
 */
#include "Reading.h"

namespace baker {
namespace {

constexpr float kLongest = 120;
constexpr float kHighest = 20000;
constexpr int kDeepestNesting = 12;
constexpr int kNoteVelocity = 62;
constexpr float kEffectLoudness = -26;
constexpr float kLoopLoudness = -34;
constexpr float kRelease = 0.15f;
constexpr Room kSmallRoom{0.14f, 0.4f};

/// An event without the keys that only the event as a whole can have.
Yaml AsLayer(Yaml event) {
    // ReadLayer allows only a layer's keys, so these must go first. For a played event it also
    // means that its own loudness, loop and room have no effect.
    for (const char* key : {"loudness", "loop", "takes", "room", "release"}) {
        if (event.Has(key)) event.Take(key);
    }
    return event;
}

Wobble ReadWobble(const Yaml& node, std::string_view key) {
    // The limit of 1000 serves both numbers, so the depth needs a check of its own.
    const auto [rate, depth] = Pair(node, key, {0, 0}, 1000);
    if (depth > 1) node[key].Fail("the depth must be at most 1");
    return {rate, depth};
}

void ReadShape(const Yaml& node, Layer& layer) {
    // The 0 for a missing key lies below the smallest value allowed, so a length or decay above 0
    // tells ReadLayer that one was given.
    layer.length = Number(node, "length", 0, 0.001f, kLongest);
    layer.attack = Number(node, "attack", 0, 0, kLongest);
    layer.decay = Number(node, "decay", 0, 0.001f, kLongest);
    layer.envelope = Numbers(node, "envelope", 0, 1);
    layer.tremolo = ReadWobble(node, "tremolo");
    layer.wander = ReadWobble(node, "wander");
    layer.lowpass = Numbers(node, "lowpass", 10, kHighest);
    layer.highpass = Numbers(node, "highpass", 10, kHighest);
    layer.band = Numbers(node, "band", 10, kHighest);
    layer.body = Numbers(node, "body", 10, kHighest);
    if (node.Has("q")) layer.q = Number(node, "q", 1, 0.1f, 100);
    layer.width = Number(node, "width", 0, 0, 1);
}

void ReadPlacing(const Yaml& node, Layer& layer) {
    layer.at = Number(node, "at", 0, 0, kLongest);
    layer.gain = Number(node, "gain", 0, -60, 20);
    layer.pan = Number(node, "pan", 0, -1, 1);
    layer.pitch = Number(node, "pitch", 1, 0.05f, 20);
    layer.stretch = Number(node, "stretch", 1, 0.05f, 20);
    layer.count = static_cast<int>(Number(node, "count", 1, 1, 2000));
    layer.every = Numbers(node, "every", 0, kLongest);
    layer.scatter = Number(node, "scatter", 0, 0, kLongest);
    layer.fade = Number(node, "fade", 0, -60, 60);
    layer.rise = Number(node, "rise", 1, 0.25f, 4);
    layer.vary = Number(node, "vary", 0, 0, 1);
    layer.spread = Number(node, "spread", 0, 0, 1);
}

// In A4:2 G4:1 the phrase is 3 beats long, so A4 rings for 3 and G4, starting at 2, for 1. Beats
// go into fields counted in seconds, so a beat is one second. A single ! raises the velocity from
// 62 to 71.
std::vector<Note> ReadNotes(const Yaml& text) {
    Phrase phrase;
    AppendNotes(phrase, text, 0);
    std::vector<Note> notes;
    for (const Chord& chord : phrase.chords) {
        // As under a pedal, every note rings to the end.
        for (const int key : chord.keys)
            notes.push_back({chord.beat, phrase.beats - chord.beat, key, kNoteVelocity + chord.accent});
    }
    return notes;
}

/// Reads a layer, or a list as a group. `inLoop` allows sources that have no length.
Layer ReadLayer(const Yaml& node, const Definitions& definitions, Sound& sound, bool inLoop, int depth) {
    // Definitions can play one another in a circle, and the depth is what ends that. The root has
    // depth 0, so 12 passes and 13 fails.
    if (depth > kDeepestNesting) node.Fail("the sound is made of itself, or is nested too deeply");
    Layer layer;
    if (node.IsList()) {
        for (const Yaml& item : node.Items())
            layer.layers.push_back(ReadLayer(item, definitions, sound, inLoop, depth + 1));
        return layer;
    }
    node.AllowKeys({"play",     "layers",  "noise",  "crackle", "tone",  "ring",     "notes",   "instrument", "wave",
                    "rough",    "vibrato", "length", "attack",  "decay", "envelope", "tremolo", "wander",     "lowpass",
                    "highpass", "band",    "body",   "q",       "width", "at",       "gain",    "pan",        "pitch",
                    "stretch",  "count",   "every",  "scatter", "fade",  "rise",     "vary",    "spread"});
    constexpr std::array kSources = {"play", "layers", "noise", "crackle", "tone", "ring", "notes"};
    // The branches below rely on this count: the last one takes whatever is left to be ring or
    // crackle.
    if (std::ranges::count_if(kSources, [&](const char* key) { return node.Has(key); }) != 1) {
        node.Fail("a layer needs exactly one of play, layers, noise, crackle, tone, ring and notes");
    }
    ReadShape(node, layer);
    ReadPlacing(node, layer);
    const bool timed = layer.length > 0 || layer.decay > 0;

    if (node.Has("play") || node.Has("layers")) {
        const Yaml content = node.Has("play") ? AsLayer(LookUp(node["play"], definitions, sound)) : node["layers"];
        // Inside a timed layer the loop's permission ends, so noise, crackle, tone and ring need a
        // length or decay there.
        Layer inner = ReadLayer(content, definitions, sound, inLoop && !timed, depth + 1);
        // A list comes back as a bare group, so its layers are taken over directly. A single layer
        // is wrapped whole, as it has its own shape and placing.
        layer.layers = content.IsList() ? std::move(inner.layers) : std::vector{std::move(inner)};
    } else if (node.Has("notes")) {
        // Notes are handled before the check for a length because each note brings its own.
        layer.source = Layer::Source::Notes;
        layer.program = ReadInstrument(node["instrument"]);
        layer.notes = ReadNotes(node["notes"]);
    } else if (!timed && !inLoop) {
        node.Fail("outside a loop a source needs a length or a decay");
    } else if (node.Has("noise")) {
        layer.source = Layer::Source::Noise;
        // The result of Choice is cast straight to the enum, so these names must stay in the
        // enum's order.
        layer.color = static_cast<Layer::NoiseColor>(Choice(node["noise"], "noise", {"white", "pink", "brown"}));
    } else if (node.Has("tone")) {
        layer.source = Layer::Source::Tone;
        layer.frequency = Numbers(node, "tone", 1, kHighest);
        layer.rough = Number(node, "rough", 0, 0, 1);
        layer.vibrato = ReadWobble(node, "vibrato");
        if (node.Has("wave"))
            layer.wave =
                static_cast<Layer::Wave>(Choice(node["wave"], "wave", {"sine", "triangle", "saw", "square", "pulse"}));
    } else {
        layer.source = node.Has("ring") ? Layer::Source::Ring : Layer::Source::Crackle;
        layer.frequency = Numbers(node, node.Has("ring") ? "ring" : "crackle", 1, kHighest);
    }
    return layer;
}

}  // namespace

void ReadRecipe(const Yaml& node, const Definitions& definitions, Sound& sound) {
    Recipe recipe;
    // Read first, as the loop decides both the default loudness and whether sources may go without
    // a length.
    recipe.loop = Number(node, "loop", 0, 0.5f, kLongest);
    recipe.room = ReadRoom(node, kSmallRoom);
    recipe.root = ReadLayer(AsLayer(node), definitions, sound, recipe.loop > 0, 0);
    sound.loudness = Number(node, "loudness", recipe.loop > 0 ? kLoopLoudness : kEffectLoudness, -60, -16);
    sound.release = Number(node, "release", kRelease, 0, 10);
    sound.takes = static_cast<int>(Number(node, "takes", 1, 1, 8));
    sound.source = std::move(recipe);
}

}  // namespace baker
