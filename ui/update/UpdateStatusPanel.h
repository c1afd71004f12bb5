#pragma once
// The main window's fourth status panel: hidden until a check finds a newer version, then
// red bold text with the hint "Click here to update software"; a click opens the update
// dialog. Add it to the status bar; it follows its controller by itself.

#include <QLabel>

class TUpdateController;

class TUpdateStatusPanel final : public QLabel {
  Q_OBJECT
 public:
  TUpdateStatusPanel(TUpdateController& controller, QWidget* parent = nullptr);

 signals:
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowVersion(const QString& version);
};
