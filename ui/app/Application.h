#pragma once
// The desktop program's application object: catches every exception that reaches the
// event loop (HandleApplicationException) and runs the start-up sequence.

#include <QApplication>

class TWattloreApplication final : public QApplication {
  Q_OBJECT
 public:
  TWattloreApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Splash, forms, first showing of the main window, then the event loop.
  int Run();
};
