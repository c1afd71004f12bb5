#include "data/IniSettingsFile.h"

#include "files/BoundedFileRead.h"
#include "files/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

// A settings file beyond this size is not one this program wrote.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

QString Escape(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (c == u'\\')
      out += u"\\\\";
    else if (c == u'\n')
      out += u"\\n";
    else if (c == u'\r')
      out += u"\\r";
    else
      out += c;
  }
  return out;
}

std::optional<QString> Unescape(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\\') {
      out += c;
      continue;
    }
    if (++i >= text.size()) return std::nullopt;
    const QChar e = text[i];
    if (e == u'\\')
      out += u'\\';
    else if (e == u'n')
      out += u'\n';
    else if (e == u'r')
      out += u'\r';
    else
      return std::nullopt;
  }
  return out;
}

bool UsableName(const QString& name) {
  return !name.isEmpty() && !name.contains(u'=') && !name.contains(u'\n') && !name.contains(u'\r') &&
         !name.contains(u'\\') && !name.startsWith(u'[') && !name.startsWith(u';') &&
         !name.startsWith(u'#') && name.trimmed() == name;
}

bool UsableSectionName(const QString& name) {
  return !name.contains(u']') && !name.contains(u'\n') && !name.contains(u'\r') && name.trimmed() == name;
}

template <typename List>
auto FindByName(List& list, const QString& name) -> decltype(list.begin()) {
  return std::find_if(list.begin(), list.end(),
                      [&](const auto& item) { return item.Name.compare(name, Qt::CaseInsensitive) == 0; });
}

}  // namespace

std::optional<QList<TIniSettingsFile::TSection>> TIniSettingsFile::Parse(const QByteArray& content) {
  if (content.contains('\0')) return std::nullopt;
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(content);
  if (decoder.hasError()) return std::nullopt;

  QList<TSection> sections;
  for (QStringView line : QStringView(text).split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#')) continue;
    if (trimmed.startsWith(u'[')) {
      if (!trimmed.endsWith(u']')) return std::nullopt;
      const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed().toString();
      if (FindByName(sections, name) == sections.end()) sections.append({name, {}});
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0 || sections.isEmpty()) return std::nullopt;
    const QString name = line.left(equals).trimmed().toString();
    const std::optional<QString> value = Unescape(line.mid(equals + 1));
    if (name.isEmpty() || !value) return std::nullopt;
    // A section named twice in the file continues the first one.
    TSection& section = *FindByName(sections, sections.constLast().Name);
    auto existing = FindByName(section.Values, name);
    if (existing != section.Values.end())
      existing->Text = *value;
    else
      section.Values.append({name, *value});
  }
  return sections;
}

QByteArray TIniSettingsFile::Format(const QList<TSection>& sections) {
  QString text;
  for (const TSection& section : sections) {
    if (!text.isEmpty()) text += u'\n';
    text += u'[' + section.Name + u"]\n";
    for (const TValue& value : section.Values) text += value.Name + u'=' + Escape(value.Text) + u'\n';
  }
  return text.toUtf8();
}

TIniSettingsFile::TIniSettingsFile(QString fileName) : m_fileName(std::move(fileName)) {
  if (!QFile::exists(m_fileName)) return;
  m_state = TState::Unusable;
  const std::optional<QByteArray> content = ReadFileUpTo(m_fileName, kMaxFileSize);
  if (!content) return;
  std::optional<QList<TSection>> parsed = Parse(*content);
  if (!parsed) return;
  m_sections = std::move(*parsed);
  m_state = TState::Loaded;
}

bool TIniSettingsFile::SectionExists(const QString& section) const {
  return FindByName(m_sections, section) != m_sections.end();
}

std::optional<QString> TIniSettingsFile::ReadValue(const QString& section, const QString& name) const {
  const auto s = FindByName(m_sections, section);
  if (s == m_sections.end()) return std::nullopt;
  const auto v = FindByName(s->Values, name);
  if (v == s->Values.end()) return std::nullopt;
  return v->Text;
}

bool TIniSettingsFile::SetValue(const QString& section, const QString& name, const QString& value) {
  if (m_state == TState::Unusable || !UsableName(name) || !UsableSectionName(section)) return false;
  auto s = FindByName(m_sections, section);
  if (s == m_sections.end()) {
    m_sections.append({section, {}});
    s = m_sections.end() - 1;
  }
  auto v = FindByName(s->Values, name);
  if (v == s->Values.end()) {
    s->Values.append({name, value});
    m_changed = true;
  } else if (v->Text != value) {
    v->Text = value;
    m_changed = true;
  }
  return true;
}

bool TIniSettingsFile::Save() {
  if (!m_changed) return true;
  if (!QDir().mkpath(QFileInfo(m_fileName).absolutePath())) return false;
  if (!WriteFileSafely(m_fileName, Format(m_sections)).Ok) return false;
  m_changed = false;
  m_state = TState::Loaded;
  return true;
}

bool TIniSettingsFile::WriteValue(const QString& section, const QString& name, const QString& value) {
  return SetValue(section, name, value) && Save();
}
