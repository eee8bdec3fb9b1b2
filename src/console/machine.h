// The virtual PC: screen, keyboard buffer, video adapter and break checking, around a host. The
// console services work on the machine that is running.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "console/host.h"
#include "console/screen.h"
#include "console/video_bios.h"

namespace vantole {

struct Machine {
  explicit Machine(Host& machine_host, AdapterKind adapter_kind = AdapterKind::kVga)
      : host(machine_host) {
    adapter.kind = adapter_kind;
  }

  Host& host;
  Screen screen;
  VideoAdapter adapter;
  std::optional<Code> pending_scan_code;  // the second half of an extended key
  std::optional<Key> waiting_key;         // taken from the host by KeyWaiting, not yet read
  bool break_checking = false;
  std::map<std::uint16_t, std::span<const std::uint8_t>> far_buffers;  // by segment
};

// The machine that runs now; there is always one while the program runs.
Machine& RunningMachine();

// Makes a machine the running one for its lifetime.
class MachineSession {
 public:
  explicit MachineSession(Machine& machine);
  ~MachineSession();
  MachineSession(const MachineSession&) = delete;
  MachineSession& operator=(const MachineSession&) = delete;

 private:
  Machine* previous_;
};

}  // namespace vantole
