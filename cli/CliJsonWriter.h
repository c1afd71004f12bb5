#pragma once
// JSON text exactly as QJsonDocument::toJson(Indented) writes it, appended to a buffer that
// only grows at its end. Qt's own writer grows its buffer by insertion, which made writing the
// 16 MB of a 250-system `results` most of the command's time.

#include <QByteArray>
#include <QJsonValue>

// Appends `value` as it stands at nesting depth `depth` (4 spaces each): an object or array
// opens on the current line and closes on a line of its own, indented by `depth`.
void AppendIndentedJson(QByteArray& out, const QJsonValue& value, int depth);
// The whole document of `object`, with the final line break, as toJson(Indented) gives it.
QByteArray IndentedJson(const QJsonObject& object);
