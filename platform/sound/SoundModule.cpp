#include "platform/sound/SoundModule.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <type_traits>

namespace {

class EffectOutput final : public SoundOutput {
public:
    explicit EffectOutput(const QUrl& source) { m_effect.setSource(source); }
    void play() override
    {
        // A sound still loading plays once it is ready; a damaged one never.
        if (m_effect.status() != QSoundEffect::Error)
            m_effect.play();
    }

private:
    QSoundEffect m_effect;
};

} // namespace

static_assert(std::is_same_v<decltype(&veltrano_create_sound), soundmodule::CreateSound>);

SoundOutput* veltrano_create_sound(const QUrl* source)
{
    if (!source || QMediaDevices::defaultAudioOutput().isNull())
        return nullptr;
    return new EffectOutput(*source);
}
