#pragma once

#include <cstdint>

namespace velorun {

class Mixer;

/// Sends a mixer to the speakers for as long as it lives. On a machine without sound it does nothing.
class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

private:
    bool _started = false;
    uint32_t _device = 0;
};

}  // namespace velorun
