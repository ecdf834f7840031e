#pragma once

// The sound module: the only code of the program that links Qt Multimedia.
// Its libraries (PulseAudio, codecs...) cost memory and time at every start,
// so the program opens the module only when the first sound is asked for.
//
// The module exports one C function:
//
//   SoundOutput* veltrano_create_sound(const QUrl* source);
//
// It returns a new output that plays `source` (a qrc: or file: address), owned
// by the caller and deleted through SoundOutput's virtual destructor, or null
// when there is no audio output device. With a null source it only opens the
// audio output, so that the first sound starts without that delay, and
// returns null. It must be called on the GUI thread
// while the application object exists. Program and module come from the same
// build and share Qt, so passing C++ types across is safe; the module stays
// loaded to the end of the process.

#include "platform/sound/SoundOutput.h"

#include <QtGlobal>

class QUrl;

namespace soundmodule {

using CreateSound = SoundOutput* (*)(const QUrl* source);

inline constexpr char kCreateSoundSymbol[] = "veltrano_create_sound";

} // namespace soundmodule

extern "C" Q_DECL_EXPORT SoundOutput* veltrano_create_sound(const QUrl* source);
