#pragma once
// A group of widgets shown in modes: entering a mode hides every member of the group and
// then shows the members of the new mode; asking for the current mode changes nothing.

#include <QList>
#include <QWidget>

#include <map>

class TViewMode {
 public:
  // Mode numbers start at 1; a widget may belong to several modes.
  void AddMember(int mode, QWidget* widget) { m_Members[mode].append(widget); }
  int Current() const { return m_intCurrent; }
  void Set(int mode) {
    if (mode == m_intCurrent || m_Members.find(mode) == m_Members.end()) return;
    for (const auto& [number, widgets] : m_Members) {
      for (QWidget* widget : widgets) widget->hide();
    }
    for (QWidget* widget : m_Members[mode]) widget->show();
    m_intCurrent = mode;
  }
  // Forgets the current mode so that the next Set applies in full.
  void Invalidate() { m_intCurrent = 0; }

 private:
  std::map<int, QList<QWidget*>> m_Members;
  int m_intCurrent = 0;
};
