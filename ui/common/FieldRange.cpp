#include "ui/common/FieldRange.h"

#include <QLabel>
#include <QLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The text of the label `offset` places from the field in its row's layout, if any.
QString RowLabelText(const QWidget* field, int offset) {
  const QWidget* row = field != nullptr ? field->parentWidget() : nullptr;
  const QLayout* layout = row != nullptr ? row->layout() : nullptr;
  if (layout == nullptr) return {};
  const int at = layout->indexOf(field);
  const QLayoutItem* item = at >= 0 ? layout->itemAt(at + offset) : nullptr;
  const auto* label = item != nullptr ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
  return label != nullptr ? label->text() : QString();
}

QString Caption(const QWidget* field) {
  QString caption = RowLabelText(field, -1).remove(u'&').trimmed();
  if (caption.endsWith(u':')) caption.chop(1);
  return caption.isEmpty() ? u"Value"_s : caption;
}

}  // namespace

QString RangeCorrectionText(const QWidget* field, const QString& typed, const QString& limit, bool above) {
  return u"%1: %2 is %3 %4; set to %4."_s.arg(Caption(field), typed.trimmed(),
                                              above ? u"above"_s : u"below"_s, limit);
}

QString RangeTipText(const QWidget* field, const QString& minimum, const QString& maximum) {
  const QString unit = RowLabelText(field, 1).trimmed();
  return u"Range: %1 to %2"_s.arg(minimum, maximum) + (unit.isEmpty() ? QString() : u' ' + unit);
}
