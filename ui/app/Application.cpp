#include "Application.h"

#include "FatalErrors.h"
#include "common/AppIdentity.h"
#include "common/Branding.h"
#include "dialogs/Splash.h"
#include "mainwindow/MainWindow.h"
#include "wizard/FanFormRegistration.h"

#include "ProjectGlobals.h"
#include "QtDialogSeam.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

TWattloreApplication::TWattloreApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(AppTitle());
  setApplicationDisplayName(AppTitle());
  setApplicationVersion(ProgramVersion());
  setOrganizationName(QStringLiteral("Corvane"));
  setDesktopFileName(QStringLiteral("wattlore"));
}

bool TWattloreApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    HandleApplicationException(std::current_exception());
  }
  return false;
}

int TWattloreApplication::Run() {
  QElapsedTimer startup;
  startup.start();
  RouteDataMessagesToDialogs();
  InitializeProjectData();

  TLoading* splash = new TLoading(arguments());
  StartupFileName = splash->StartupFileName();
  splash->ShowNow();
  setWindowIcon(ProgramIcon());

  TQtDialogSeam dialogs;
  InstallDialogs(&dialogs);
  RegisterFanFormWizard();
  TForm1 mainWindow;
  dialogs.SetParentWindow(&mainWindow);
  mainWindow.SetSplash(splash);

  // WATTLORE_STARTUP_TIME=1: print the time from start to the first painted main window
  // and end (start-up measurement).
  if (qEnvironmentVariableIntValue("WATTLORE_STARTUP_TIME") == 1) {
    connect(&mainWindow, &TForm1::firstPainted, this, [&startup] {
      std::printf("first paint after %lld ms of start-up, at %lld ms since the epoch\n",
                  static_cast<long long>(startup.elapsed()),
                  static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
      std::fflush(stdout);
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
  }
  mainWindow.show();
  mainWindow.FormShow();
  const int result = exec();
  InstallDialogs(nullptr);
  return result;
}
