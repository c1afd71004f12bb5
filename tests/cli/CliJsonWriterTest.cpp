// The command line's JSON writer against Qt's: random documents of every kind of value,
// with the numbers and texts that are hard to write (whole numbers beyond 2^53 and 2^63,
// negative zero, non-finite values, control characters, quotes, non-ASCII text, characters
// beyond the first plane and lone surrogates) give exactly the text of toJson(Indented).
#include "cli/CliJsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

class TRandomJson {
 public:
  explicit TRandomJson(std::uint64_t seed) : m_random(seed) {}

  QJsonObject Object(int depth) {
    QJsonObject object;
    const int count = Pick(0, 6);
    for (int i = 0; i < count; ++i) object.insert(Text(), Value(depth + 1));
    return object;
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

  double Number() {
    static const double special[] = {0.0,
                                     -0.0,
                                     1.0,
                                     -1.0,
                                     0.1,
                                     1e-7,
                                     123456.789,
                                     9007199254740993.0,
                                     9.2233720368547758e18,
                                     -9.2233720368547758e18,
                                     1e21,
                                     1.7976931348623157e308,
                                     4.9e-324,
                                     std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     0.10000000149011612};
    switch (Pick(0, 3)) {
      case 0:
        return special[Pick(0, std::size(special) - 1)];
      case 1:
        return Pick(-100000, 100000);
      case 2:
        return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(m_random), Pick(-60, 80));
      default:
        return std::uniform_real_distribution<double>(0, 1000)(m_random);
    }
  }

  QString Text() {
    static const char16_t units[] = {u'a',    u'Z',      u' ',   u'"',   u'\\',   u'/',    u'\n',
                                     u'\r',   u'\t',     u'\b',  u'\f',  u'\x01', u'\x1f', u'\x7f',
                                     u'\xe9', u'\x20ac', 0xD83D, 0xDE00, 0xDC00,  0xD800};
    QString text;
    const int length = Pick(0, 12);
    for (int i = 0; i < length; ++i) text.append(QChar(units[Pick(0, std::size(units) - 1)]));
    return text;
  }

  QJsonValue Value(int depth) {
    switch (Pick(0, depth > 3 ? 4 : 6)) {
      case 0:
        return QJsonValue();
      case 1:
        return Pick(0, 1) == 1;
      case 2:
        return Number();
      case 3:
        return static_cast<qint64>(Pick(-5, 5)) * 1000000007LL * 1000000007LL;
      case 4:
        return Text();
      case 5: {
        QJsonArray array;
        const int count = Pick(0, 5);
        for (int i = 0; i < count; ++i) array.append(Value(depth + 1));
        return array;
      }
      default:
        return Object(depth);
    }
  }

  std::mt19937_64 m_random;
};

TEST(CliJsonWriter, WritesWhatQtWrites) {
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    const QJsonObject document = TRandomJson(seed).Object(0);
    const QByteArray expected = QJsonDocument(document).toJson(QJsonDocument::Indented);
    const QByteArray written = IndentedJson(document);
    ASSERT_EQ(written.toStdString(), expected.toStdString()) << "seed " << seed;
  }
}

}  // namespace
