#pragma once
// A place the test may not write, also when the tests run as root, who writes
// whatever the modes say: while an instance lives, a root process acts as the
// unprivileged user "nobody", real and effective, as a user would be (Qt asks
// the real user whether a file is writable). The saved user stays root, so the
// process is root again afterwards. Anyone else needs nothing: the modes of
// the folders and files are enough.

#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

namespace vx::prueba {

class SinPrivilegios {
 public:
  SinPrivilegios() {
    if (geteuid() != 0) return;
    raiz_ = true;
    activo_ = setresuid(kNadie, kNadie, 0) == 0;
  }
  ~SinPrivilegios() {
    if (!raiz_ || !activo_) return;
    if (setresuid(0, 0, 0) == 0) prctl(PR_SET_DUMPABLE, 1);  // cleared by the change of user
  }
  SinPrivilegios(const SinPrivilegios&) = delete;
  SinPrivilegios& operator=(const SinPrivilegios&) = delete;
  bool activo() const { return activo_; }

 private:
  static constexpr uid_t kNadie = 65534;
  bool raiz_ = false;
  bool activo_ = true;
};

}  // namespace vx::prueba
