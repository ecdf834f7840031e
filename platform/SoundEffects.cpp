#include "platform/SoundEffects.h"

#include "platform/Desktop.h"

#include <QCoreApplication>

namespace {

// Sounds hold Qt objects, which must go before the application object does.
void unloadAll()
{
    Laser().unload();
    OK3().unload();
    APPLAUSELOOP().unload();
}

} // namespace

SoundEffect::SoundEffect(QString fileName) : m_fileName(std::move(fileName)) {}

SoundEffect::~SoundEffect() = default;

void SoundEffect::play()
{
    if (!m_loaded) {
        m_loaded = true;
        static const bool registered = [] {
            qAddPostRoutine(unloadAll);
            return true;
        }();
        Q_UNUSED(registered);
        m_output = desktop().loadSound(m_fileName);
    }
    if (m_output)
        m_output->play();
}

void SoundEffect::unload()
{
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
