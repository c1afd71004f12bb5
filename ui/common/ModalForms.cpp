#include "ui/common/ModalForms.h"

namespace {

TModalRunner& Runner() {
  static TModalRunner runner;
  return runner;
}

}  // namespace

int ExecModal(QDialog& form) {
  if (Runner()) return Runner()(form);
  return form.exec();
}

TModalRunner InstallModalRunner(TModalRunner runner) {
  TModalRunner previous = std::move(Runner());
  Runner() = std::move(runner);
  return previous;
}
