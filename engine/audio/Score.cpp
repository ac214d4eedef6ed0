/*
 * Turns a layer's text into timed notes. Words flattens the lines and their repeats into one row
 * of words, each worth one step of time, and ReadScore walks that row again for each start time in
 * `at`, asking Frequency for the pitch of named notes. A layer without text counts as a single
 * hit, so `at` alone then sets the times.
 */
#include "engine/audio/Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kSoftHitGain = 0.45F;

/// "A4", "C#3" or "Bb2", in hertz.
float Frequency(const std::string& name) {
    // A letter's place is its number of semitones above C, and the 12 places make up the octave.
    // A4 is at place 9 and gives 16.3516 * 2^(4 + 9/12), or 440 Hz.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    constexpr float kLowestC = 16.3516F;

    // The dots fill the places of altered notes, so a name that starts with one must be ruled out
    // before the search finds it.
    const std::size_t letter = name.empty() || name[0] == '.' ? std::string_view::npos : kOctave.find(name[0]);
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (letter == std::string_view::npos || (name.size() != 2 && !altered) || name.back() < '0' || name.back() > '8') {
        throw std::invalid_argument("\"" + name + "\" is not a note");
    }
    const int semitone = static_cast<int>(letter) + (!altered ? 0 : name[1] == '#' ? 1 : -1);
    return kLowestC * std::exp2(static_cast<float>(name.back() - '0') + static_cast<float>(semitone) / kOctave.size());
}

std::vector<std::string> Words(const SoundLayer& layer) {
    std::vector<std::string> words;
    for (int pass = 0; pass < layer.repeat; ++pass) {
        for (const std::string& line : layer.notes) {
            std::istringstream text(line);
            for (std::string word; text >> word;) {
                // A bar line is dropped here, so it takes up no step.
                if (word != "|") words.push_back(word);
            }
        }
    }
    return words;
}

}  // namespace

std::vector<Note> ReadScore(const SoundLayer& layer) {
    const std::vector<std::string> words = layer.notes.empty() ? std::vector<std::string>{"x"} : Words(layer);
    std::vector<Note> notes;
    for (const float offset : layer.at) {
        for (std::size_t index = 0; index < words.size(); ++index) {
            const std::string& word = words[index];
            const double start = offset + static_cast<double>(index) * layer.step;
            if (word == "." || word == "-") continue;
            if (word == "x" || word == "o") {
                notes.push_back({.start = start, .gain = word == "o" ? kSoftHitGain : 1});
                continue;
            }
            // Each "-" that follows lengthens the note by a step: with a step of 0.25, "A4 - -" is
            // held for 0.75 seconds. The outer loop still visits these words and skips them, which
            // keeps later starts in place.
            std::size_t steps = 1;
            while (index + steps < words.size() && words[index + steps] == "-") ++steps;
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                notes.push_back({start, Frequency(name), static_cast<float>(steps) * layer.step});
            }
        }
    }
    return notes;
}

}  // namespace Engine
