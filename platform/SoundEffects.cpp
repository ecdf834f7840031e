/*
 * Each effect is a function-local static, loaded through the desktop at its first play.
 */
#include "platform/SoundEffects.h"

#include "platform/Desktop.h"

#include <QCoreApplication>

SoundEffect::SoundEffect(QString fileName) : m_fileName(std::move(fileName)) {}

SoundEffect::~SoundEffect() = default;

void SoundEffect::play(Desktop& desktop)
{
    // m_loaded is set even when loading fails, so a missing sound is tried once until unload.
    if (!m_loaded) {
        m_loaded = true;
        // This static runs once per process, whichever effect plays first, so the routine is
        // registered only once.
        static const bool registered = [] {
            // Sounds hold Qt objects, which must go before the application does.
            qAddPostRoutine(unloadSoundEffects);
            return true;
        }();
        Q_UNUSED(registered);
        m_output = desktop.loadSound(m_fileName);
    }
    if (m_output)
        m_output->play();
}

void SoundEffect::unload()
{
    // Clearing m_loaded makes the next play load again, through whatever desktop it is given.
    m_loaded = false;
    m_output.reset();
}

SoundEffect& Laser()
{
    static SoundEffect sound(QStringLiteral("Laser.wav"));
    return sound;
}

SoundEffect& OK3()
{
    static SoundEffect sound(QStringLiteral("OK3.wav"));
    return sound;
}

SoundEffect& APPLAUSELOOP()
{
    static SoundEffect sound(QStringLiteral("APPLAUSE LOOP.wav"));
    return sound;
}

void unloadSoundEffects()
{
    Laser().unload();
    OK3().unload();
    APPLAUSELOOP().unload();
}
