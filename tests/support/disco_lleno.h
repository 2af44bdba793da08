#pragma once
// A full disk without root: while an instance lives, this process may not
// write any regular file past `bytes` (RLIMIT_FSIZE), and the write that would
// fails with an error instead of killing the process (SIGXFSZ ignored). This
// is how a save meets a full file system: Qt's buffered writes only see it
// when they flush.

#include <sys/resource.h>

#include <csignal>

namespace vx::prueba {

class DiscoLleno {
 public:
  explicit DiscoLleno(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &anterior_);
    senal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = anterior_;
    limite.rlim_cur = bytes;
    activo_ = setrlimit(RLIMIT_FSIZE, &limite) == 0;
  }
  ~DiscoLleno() {
    setrlimit(RLIMIT_FSIZE, &anterior_);
    std::signal(SIGXFSZ, senal_);
  }
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;
  bool activo() const { return activo_; }

 private:
  rlimit anterior_{};
  void (*senal_)(int) = SIG_DFL;
  bool activo_ = false;
};

}  // namespace vx::prueba
