#include "ui/app/Application.h"

#include "ui/app/FatalErrors.h"
#include "ui/common/AppIdentity.h"
#include "ui/common/Branding.h"
#include "ui/dialogs/SplashScreen.h"
#include "ui/mainwindow/MainWindow.h"

#include "data/ProjectDataStartup.h"
#include "data/ProjectSession.h"
#include "ui/dialogs/QtDialogSeam.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

// WATTLORE_STARTUP_TIME=1: prints the time from start to the first painting of a program
// window other than the splash, and ends the program. That window is the main window, or
// the wizard that a project named on the command line opens over it.
class TFirstPaintReport final : public QObject {
 public:
  TFirstPaintReport(const QElapsedTimer& startup, QWidget* splash) : m_startup(startup), m_splash(splash) {}

  bool Reported() const { return m_reported; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_reported && event->type() == QEvent::Paint && watched->isWidgetType()) {
      const auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow() && widget != m_splash) {
        m_reported = true;
        // The processor time counts from the start of the process and stays meaningful
        // on a busy machine, where the elapsed time mostly measures the waiting.
        std::printf(
            "first paint after %lld ms of start-up, at %lld ms since the epoch, "
            "%lld ms of processor time\n",
            static_cast<long long>(m_startup.elapsed()),
            static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
            static_cast<long long>(std::clock() * 1000 / CLOCKS_PER_SEC));
        std::fflush(stdout);
        // Ends the event loops that run, a modal wizard's included.
        QCoreApplication::exit(0);
      }
    }
    return false;
  }

 private:
  const QElapsedTimer& m_startup;
  QPointer<QWidget> m_splash;
  bool m_reported = false;
};

}  // namespace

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
  RouteProgramErrorsToDialogs();
  InitializeProjectData();

  TSplashScreen* splash = new TSplashScreen(arguments());
  ProjectSession().Program.StartupFileName = splash->StartupFileName();
  splash->ShowNow();
  setWindowIcon(ProgramIcon());

  TQtDialogSeam dialogs;
  InstallDialogs(&dialogs);
  TMainWindow mainWindow;
  dialogs.SetParentWindow(&mainWindow);
  mainWindow.SetSplash(splash);

  TFirstPaintReport firstPaint(startup, splash);
  if (qEnvironmentVariableIntValue("WATTLORE_STARTUP_TIME") == 1) installEventFilter(&firstPaint);
  mainWindow.show();
  mainWindow.FormShow();
  const int result = firstPaint.Reported() ? 0 : exec();
  InstallDialogs(nullptr);
  return result;
}
