#include "forms/qt/runtime.h"

#include <malloc.h>

#include <cstdlib>

#include "forms/qt/form_window.h"

namespace forms {

Runtime::Runtime(int& argc, char** argv, int endSignals)
    : QApplication(argc, argv), endSignals_(endSignals, QSocketNotifier::Read) {
  // Between one form and the next there is a moment with no window.
  setQuitOnLastWindowClosed(false);
  connect(&endSignals_, &QSocketNotifier::activated, this, &Runtime::End);
}

Runtime::~Runtime() = default;

void Runtime::Show(std::unique_ptr<Form> form) {
  if (!ending_) forms_.emplace_back(std::move(form))->hWnd()->Load();
}

void Runtime::Unload(Form& form) {
  // In this order, or metacity puts a form that the Unload handler shows behind other windows.
  form.hWnd()->placement.PrepareToHide();
  form.hWnd()->hide();
  form.hWnd()->Unload();
  // Not at once: the caller is most likely one of the form's own handlers.
  QMetaObject::invokeMethod(this, &Runtime::FreeUnloadedForms, Qt::QueuedConnection);
}

void Runtime::FreeUnloadedForms() {
  forms_.remove_if([](const auto& form) { return !form->hWnd()->IsLoaded(); });
  // Or a form's pictures would stay in the process's memory for the rest of the day.
  malloc_trim(0);
  if (forms_.empty()) End();
}

int Runtime::Run() {
  std::atexit(OnSuddenExit);
  if (!ending_) exec();
  UnloadAll();
  return EXIT_SUCCESS;
}

// Not an event filter: the one that serves screen readers would take the keys away before it.
bool Runtime::notify(QObject* receiver, QEvent* event) {
  if (heldKeys_.IsRepeat(*receiver, *event)) {
    event->accept();
    return true;
  }
  return QApplication::notify(receiver, event);
}

bool Runtime::event(QEvent* event) {
  // This is how the session manager ends us. Qt's own answer, closing each window in turn, would
  // never finish with a form that shows another as it closes.
  if (event->type() == QEvent::Quit) {
    End();
    return true;
  }
  return QApplication::event(event);
}

// Leaves every event loop, so that a handler waiting in a modal dialog returns before its form
// goes.
void Runtime::End() {
  ending_ = true;
  endSignals_.setEnabled(false);
  exit(EXIT_SUCCESS);
}

void Runtime::UnloadAll() {
  ending_ = true;
  for (const auto& form : forms_) form->hWnd()->Unload();
}

// A session without a session manager ends by shutting the display server down. Qt then calls
// std::exit(1) with no warning, which makes this the forms' last chance to unload.
void Runtime::OnSuddenExit() {
  if (!instance()) return;
  Current().UnloadAll();
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace forms
