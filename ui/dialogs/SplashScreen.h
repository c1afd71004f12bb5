#pragma once
// The splash window shown while the program starts. Creating it also joins the command
// line into the name of the project file to open (an unquoted path with blanks
// survives). The main window hides it after two seconds; a click hides it at once.

#include <QStringList>
#include <QWidget>

class TSplashScreen final : public QWidget {
  Q_OBJECT
 public:
  explicit TSplashScreen(const QStringList& arguments);

  // The arguments after the program name, joined with single blanks.
  QString StartupFileName() const { return m_strStartupFileName; }
  static QString JoinArguments(const QStringList& arguments);

  // Shows the window and paints it at once, before the event loop runs.
  void ShowNow();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString m_strStartupFileName;
};
