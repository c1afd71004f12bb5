#include "cli/CliJsonWriter.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace {

void AppendIndent(QByteArray& out, int depth) {
  out.append(4 * depth, ' ');
}

char HexDigit(unsigned digit) {
  return static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
}

void AppendUnicodeEscape(QByteArray& out, char16_t unit) {
  out.append("\\u");
  for (int shift = 12; shift >= 0; shift -= 4) out.append(HexDigit((unit >> shift) & 0xF));
}

// The characters of a string: the JSON escapes for quote, backslash and control characters,
// everything else as UTF-8; a surrogate without its partner as a \u escape.
void AppendEscaped(QByteArray& out, const QString& text) {
  const auto* unit = reinterpret_cast<const char16_t*>(text.constData());
  const char16_t* const end = unit + text.size();
  while (unit != end) {
    const char16_t c = *unit++;
    if (c < 0x80) {
      if (c >= 0x20 && c != u'"' && c != u'\\') {
        out.append(static_cast<char>(c));
        continue;
      }
      out.append('\\');
      switch (c) {
        case u'"':
          out.append('"');
          break;
        case u'\\':
          out.append('\\');
          break;
        case u'\b':
          out.append('b');
          break;
        case u'\f':
          out.append('f');
          break;
        case u'\n':
          out.append('n');
          break;
        case u'\r':
          out.append('r');
          break;
        case u'\t':
          out.append('t');
          break;
        default:
          out.append("u00");
          out.append(HexDigit(c >> 4)).append(HexDigit(c & 0xF));
      }
      continue;
    }
    char32_t point = c;
    if (QChar::isHighSurrogate(c) && unit != end && QChar::isLowSurrogate(*unit)) {
      point = QChar::surrogateToUcs4(c, *unit++);
    } else if (QChar::isSurrogate(c)) {
      AppendUnicodeEscape(out, c);
      continue;
    }
    if (point < 0x800) {
      out.append(static_cast<char>(0xC0 | (point >> 6)));
    } else {
      if (point < 0x10000) {
        out.append(static_cast<char>(0xE0 | (point >> 12)));
      } else {
        out.append(static_cast<char>(0xF0 | (point >> 18)));
        out.append(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
      }
      out.append(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    }
    out.append(static_cast<char>(0x80 | (point & 0x3F)));
  }
}

void AppendNumber(QByteArray& out, const QJsonValue& value) {
  // A JSON number that is whole and fits 64 bits is held as an integer and written so.
  const QCborValue held = QCborValue::fromJsonValue(value);
  if (held.isInteger()) {
    out.append(QByteArray::number(held.toInteger()));
    return;
  }
  const double number = value.toDouble();
  if (std::isfinite(number))
    out.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
  else
    out.append("null");
}

}  // namespace

void AppendIndentedJson(QByteArray& out, const QJsonValue& value, int depth) {
  switch (value.type()) {
    case QJsonValue::Bool:
      out.append(value.toBool() ? "true" : "false");
      return;
    case QJsonValue::Double:
      AppendNumber(out, value);
      return;
    case QJsonValue::String:
      out.append('"');
      AppendEscaped(out, value.toString());
      out.append('"');
      return;
    case QJsonValue::Array: {
      const QJsonArray array = value.toArray();
      out.append("[\n");
      for (qsizetype i = 0; i < array.size(); ++i) {
        AppendIndent(out, depth + 1);
        AppendIndentedJson(out, array.at(i), depth + 1);
        out.append(i + 1 < array.size() ? ",\n" : "\n");
      }
      AppendIndent(out, depth);
      out.append(']');
      return;
    }
    case QJsonValue::Object: {
      const QJsonObject object = value.toObject();
      out.append("{\n");
      for (auto it = object.begin(); it != object.end();) {
        AppendIndent(out, depth + 1);
        out.append('"');
        AppendEscaped(out, it.key());
        out.append("\": ");
        AppendIndentedJson(out, it.value(), depth + 1);
        out.append(++it != object.end() ? ",\n" : "\n");
      }
      AppendIndent(out, depth);
      out.append('}');
      return;
    }
    default:
      out.append("null");
  }
}

QByteArray IndentedJson(const QJsonObject& object) {
  QByteArray out;
  AppendIndentedJson(out, object, 0);
  out.append('\n');
  return out;
}
