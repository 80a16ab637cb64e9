// A sound player for tests: it keeps what would be heard and can be told to fail.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/sound_player.h"

namespace platform {

class RecordingSoundPlayer final : public SoundPlayer {
 public:
  Task<Result<void>> play_looping(std::string wave) override;
  void stop_looping() override;
  Result<void> play_system_sound(SystemSound sound) override;

  // While set, starting a looping sound or a system sound fails and changes nothing.
  void fail_looping(bool fail);
  void fail_system_sounds(bool fail);

  // The looping sound now playing, if any.
  std::optional<std::string> looping() const;
  int looping_starts() const;
  int stops() const;
  std::vector<SystemSound> system_sounds() const;

 private:
  mutable std::mutex mutex_;
  std::optional<std::string> looping_;
  int looping_starts_ = 0;
  int stops_ = 0;
  std::vector<SystemSound> system_sounds_;
  bool fail_looping_ = false;
  bool fail_system_sounds_ = false;
};

}  // namespace platform
