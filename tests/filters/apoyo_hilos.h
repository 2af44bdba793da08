#pragma once
// Workers of the rules' walk that fail to start, as when the system refuses a
// thread once an account's or a container's process limit is reached, and a
// count of the workers still running.

#include <atomic>
#include <exception>
#include <system_error>
#include <utility>

#include "filters/marco_regla.h"

namespace vx::prueba {

// While an instance lives, start k of the walk's workers (the first is 1,
// counted over every stretch and walk) fails when desde <= k <= hasta: with
// the error std::thread gives when the system refuses a thread, or with
// `fallo` when one is given.
class ArranqueConRechazos {
 public:
  ArranqueConRechazos(int desde, int hasta, std::exception_ptr fallo = nullptr)
      : anterior_(ArranqueHilosReglas()) {
    if (!fallo)
      fallo = std::make_exception_ptr(
          std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)));
    ArranqueHilosReglas() = [this, desde, hasta, fallo](std::function<void()> trabajo) {
      const int k = ++arranques;
      if (desde <= k && k <= hasta) std::rethrow_exception(fallo);
      ++enMarcha;
      return anterior_([this, trabajo = std::move(trabajo)] {
        trabajo();
        --enMarcha;
      });
    };
  }
  ~ArranqueConRechazos() { ArranqueHilosReglas() = anterior_; }
  ArranqueConRechazos(const ArranqueConRechazos&) = delete;
  ArranqueConRechazos& operator=(const ArranqueConRechazos&) = delete;

  std::atomic<int> arranques{0};
  // Workers started and not yet done; 0 once the walk has waited for all.
  std::atomic<int> enMarcha{0};

 private:
  ArrancarHilo anterior_;
};

}  // namespace vx::prueba
