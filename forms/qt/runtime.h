#pragma once

#include <QApplication>
#include <QSocketNotifier>
#include <list>
#include <memory>

#include "forms/form.h"
#include "forms/qt/held_key_filter.h"

namespace forms {

// Owns the forms, and ends the application when none is left or when it is told to from outside.
class Runtime final : public QApplication {
 public:
  // `endSignals` becomes readable when a signal asks the process to end.
  Runtime(int& argc, char** argv, int endSignals);
  ~Runtime() override;

  static Runtime& Current() { return static_cast<Runtime&>(*instance()); }

  void Show(std::unique_ptr<Form> form);
  void Unload(Form& form);
  int Run();

 private:
  bool notify(QObject* receiver, QEvent* event) override;
  bool event(QEvent* event) override;

  void FreeUnloadedForms();
  void End();
  void UnloadAll();
  static void OnSuddenExit();

  std::list<std::unique_ptr<Form>> forms_;
  QSocketNotifier endSignals_;
  HeldKeyFilter heldKeys_;
  bool ending_ = false;
};

}  // namespace forms
