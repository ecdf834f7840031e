#pragma once

// A loaded sound that can be played once from its start without blocking.
// Shared by the desktop seam and the sound module, which must not see each
// other's code.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play() = 0;
};
