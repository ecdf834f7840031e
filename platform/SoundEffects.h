#pragma once

#include <QString>

#include <memory>

class Desktop;
class SoundOutput;

// One sound effect of the application's resources. It is loaded at its first
// use and only then, once per run; one that cannot be loaded stays silent.
class SoundEffect {
public:
    explicit SoundEffect(QString fileName);
    ~SoundEffect();

    // Plays once from the start without blocking; the first play loads the
    // sound through `desktop`.
    void play(Desktop& desktop);
    const QString& fileName() const { return m_fileName; }
    // Forget the loaded sound (tests make another desktop for each case).
    void unload();

private:
    QString m_fileName;
    bool m_loaded = false;
    std::unique_ptr<SoundOutput> m_output;
};

// The wrong-answer sound.
SoundEffect& Laser();
// The right-answer sound.
SoundEffect& OK3();
// The applause for a top-ten score.
SoundEffect& APPLAUSELOOP();

// Drops the three loaded sounds; the next play loads afresh. Needed when the
// desktop that loaded them goes away (tests make one per case).
void unloadSoundEffects();
