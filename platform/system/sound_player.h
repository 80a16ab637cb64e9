// Sounds of the program: one looping sound played from memory (a complete RIFF/WAVE file of
// 16-bit PCM), and the desktop's own event sounds. PulseAudio on Linux, a recording double in
// tests. The sound server is a peer that may be slow or silent: nothing here waits for it, and
// requests take their place in line when they are made.
#pragma once

#include <string>

#include "platform/base/result.h"
#include "platform/runtime/runtime.h"

namespace platform {

enum class SystemSound { Information };

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts `wave` repeating until `stop_looping`; it replaces a looping sound that is playing.
  // The start is asked for now; the task answers once the sound plays, or with the reason it
  // could not start (one that a newer start or stop replaced before it began never does, nor
  // one whose sound server has not answered within a few seconds).
  virtual Task<Result<void>> play_looping(std::string wave) = 0;
  // Stops the looping sound at once, whatever the server still holds of it; nothing happens
  // when none plays. Never waits.
  virtual void stop_looping() = 0;
  // Asks for the desktop's sound for the event and returns at once, without waiting for it to
  // play; an error when it cannot be asked for.
  virtual Result<void> play_system_sound(SystemSound sound) = 0;
};

// The sound output of the user's desktop session, kept for the whole process.
SoundPlayer& system_sound_player();

}  // namespace platform
