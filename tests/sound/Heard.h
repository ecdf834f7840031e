#pragma once

#include <QString>

#include <vector>

// What a recording of the program holds, measured against the sound files
// it plays. Samples are mono 16-bit at the recording's rate, which is the
// files' own: the files must arrive unchanged, sample for sample.
namespace heard {

// A level below which a sample counts as silence: a thousandth of full
// scale. The null sink gives exact zeros where nothing plays.
inline constexpr int kSilence = 33;

struct Wave {
    QString name;
    std::vector<float> samples;
    int first = -1; // first and last sample above kSilence
    int last = -1;
};

// A 16-bit mono PCM WAV file at `rate`; an empty wave (and the reason in
// `why`) when the file is anything else.
Wave readWav(const QString& fileName, int rate, QString* why);

// The effects found in recording[from, to): where each starts and how loud
// it plays, fitted together as they may overlap.
struct Fit {
    int first = -1; // first and last sample above kSilence in the span
    int last = -1;
    std::vector<int> starts;   // recording index of each effect's first audible sample
    std::vector<double> gains; // 1 is the file's own level
    double unexplained = 1;    // RMS left over after the fit, relative to the recording's
    double levelDbfs = -200;   // RMS of the audible part, dB of full scale
};

// Finds `effects`, each starting at most `latest` samples after the first
// audible one of the span; empty starts when the span is silent.
Fit fit(const std::vector<qint16>& recording, int from, int to,
        const std::vector<const Wave*>& effects, int latest);

// The largest magnitude in recording[from, to).
int peak(const std::vector<qint16>& recording, int from, int to);

} // namespace heard
