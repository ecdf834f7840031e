#include "Heard.h"

#include "platform/sound/WavFile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace heard {

namespace {

// At most this much of an effect's start may be missing (20 ms at 22 kHz).
constexpr int samplesOfMissingStart = 441;

void findAudible(const std::vector<float>& samples, int& first, int& last)
{
    const auto loud = [](float s) { return std::abs(s) > kSilence; };
    const auto firstLoud = std::find_if(samples.begin(), samples.end(), loud);
    const auto lastLoud = std::find_if(samples.rbegin(), samples.rend(), loud);
    first = firstLoud == samples.end() ? -1 : int(firstLoud - samples.begin());
    last = lastLoud == samples.rend() ? -1 : int(samples.rend() - lastLoud) - 1;
}

// Solves the normal equations of a least-squares fit of up to two columns.
std::vector<double> solve(const std::vector<std::vector<double>>& ata,
                          const std::vector<double>& aty)
{
    if (aty.size() == 1)
        return {ata[0][0] > 0 ? aty[0] / ata[0][0] : 0};
    const double det = ata[0][0] * ata[1][1] - ata[0][1] * ata[1][0];
    if (std::abs(det) < 1e-9)
        return {0, 0};
    return {(aty[0] * ata[1][1] - aty[1] * ata[0][1]) / det,
            (aty[1] * ata[0][0] - aty[0] * ata[1][0]) / det};
}

} // namespace

Wave readWav(const QString& fileName, int rate, QString* why)
{
    Wave wave;
    wave.name = fileName.section(u'/', -1);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return wave;
    }
    const std::optional<WavFile> wav = parseWav(file.readAll());
    if (!wav || wav->channels != 1 || wav->rate != rate || wav->sample != WavFile::Sample::Int16) {
        *why = QStringLiteral("not a 16-bit mono WAV file at %1 Hz").arg(rate);
        return wave;
    }
    for (qsizetype i = 0; i + 1 < wav->data.size(); i += 2)
        wave.samples.push_back(float(qFromLittleEndian<qint16>(wav->data.constData() + i)));
    findAudible(wave.samples, wave.first, wave.last);
    return wave;
}

int peak(const std::vector<qint16>& recording, int from, int to)
{
    int largest = 0;
    for (int i = std::max(from, 0); i < std::min<int>(to, int(recording.size())); ++i)
        largest = std::max(largest, std::abs(int(recording[i])));
    return largest;
}

Fit fit(const std::vector<qint16>& recording, int from, int to,
        const std::vector<const Wave*>& effects, int latest)
{
    Fit result;
    from = std::max(from, 0);
    to = std::min<int>(to, int(recording.size()));
    for (int i = from; i < to; ++i) {
        if (std::abs(int(recording[i])) > kSilence) {
            if (result.first < 0)
                result.first = i;
            result.last = i;
        }
    }
    if (result.first < 0)
        return result;

    // Each effect where a piece of it matches best: where the least-squares
    // error is least, which is where the dot product is largest. All of a
    // short effect, the middle of a long one, which another effect playing
    // at the same time disturbs least. The first few milliseconds may be
    // missing from the recording: a sound that starts while the server plays
    // on replaces what it had already sent to the recorder.
    for (const Wave* effect : effects) {
        const int audible = effect->last - effect->first + 1;
        const int length = std::min(audible, 8192);
        const int pieceStart = effect->first + (audible - length) / 2;
        const float* piece = effect->samples.data() + pieceStart;
        int bestStart = result.first;
        double bestScore = -1;
        for (int start = result.first - samplesOfMissingStart; start <= result.first + latest;
             ++start) {
            const int at = start - effect->first + pieceStart;
            if (at < 0 || at + length > int(recording.size()))
                continue;
            double dot = 0;
            for (int k = 0; k < length; ++k)
                dot += piece[k] * double(recording[at + k]);
            if (dot > bestScore) {
                bestScore = dot;
                bestStart = start;
            }
        }
        result.starts.push_back(bestStart);
    }

    // Their levels by least squares over the span they cover, and what is
    // left over: another sound, a repeat, a cut or a distortion.
    const std::size_t n = effects.size();
    const auto model = [&](std::size_t e, int i) {
        const int k = i - result.starts[e] + effects[e]->first;
        return k >= 0 && k < int(effects[e]->samples.size()) ? double(effects[e]->samples[k]) : 0.0;
    };
    // To the end of the recording's sound or the files', whichever is
    // later, so that a cut counts as much as an extra.
    // Not before the recording's first sound, whose start may be missing.
    const int spanFrom = result.first;
    int spanTo = result.last;
    for (std::size_t e = 0; e < n; ++e)
        spanTo = std::max(spanTo, result.starts[e] + effects[e]->last - effects[e]->first);
    spanTo = std::min(spanTo, to - 1);
    std::vector<std::vector<double>> ata(n, std::vector<double>(n, 0));
    std::vector<double> aty(n, 0);
    double total = 0;
    double heard = 0;
    for (int i = spanFrom; i <= spanTo; ++i) {
        const double y = recording[i];
        total += y * y;
        if (i >= result.first && i <= result.last)
            heard += y * y;
        for (std::size_t a = 0; a < n; ++a) {
            aty[a] += model(a, i) * y;
            for (std::size_t b = 0; b < n; ++b)
                ata[a][b] += model(a, i) * model(b, i);
        }
    }
    result.gains = solve(ata, aty);
    // Around each effect's start the recording may lack a few milliseconds
    // of whatever was already playing too; those count as neither.
    const auto nearAStart = [&](int i) {
        for (int start : result.starts)
            if (std::abs(i - start) <= samplesOfMissingStart)
                return true;
        return false;
    };
    double left = 0;
    double compared = 0;
    for (int i = spanFrom; i <= spanTo; ++i) {
        if (nearAStart(i))
            continue;
        compared += double(recording[i]) * recording[i];
        double y = recording[i];
        for (std::size_t e = 0; e < n; ++e)
            y -= result.gains[e] * model(e, i);
        left += y * y;
    }
    result.unexplained = compared > 0 ? std::sqrt(left / compared) : 1;
    const double rms = std::sqrt(heard / (result.last - result.first + 1));
    result.levelDbfs = 20 * std::log10(std::max(rms, 1e-10) / 32768);
    return result;
}

} // namespace heard
