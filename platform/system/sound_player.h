// Sounds of the program: one looping sound played from memory (a complete RIFF/WAVE file of
// 16-bit PCM), and the desktop's own event sounds. PulseAudio on Linux, a recording double in
// tests.
#pragma once

#include <string>

#include "platform/base/result.h"

namespace platform {

enum class SystemSound { Information };

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts `wave` repeating until `stop_looping`; it replaces a looping sound that is playing.
  // Returns at once; an error when the sound could not start.
  virtual Result<void> play_looping(std::string wave) = 0;
  // Stops the looping sound; nothing happens when none plays.
  virtual void stop_looping() = 0;
  // Plays the desktop's sound for the event without waiting for it to end.
  virtual Result<void> play_system_sound(SystemSound sound) = 0;
};

// The sound output of the user's desktop session, kept for the whole process.
SoundPlayer& system_sound_player();

}  // namespace platform
