// Project files as earlier versions wrote them, as a property: random projects written the
// earlier way (values with one decimal, the HP of a kW project converted and rounded, 0.0 for
// an item never entered) open as wattlore-cli opens them, and compute as
// the earlier versions did: a single-system kW project with the kW they showed (one decimal),
// every other project with the file's HP; a system without efficiency opens incomplete.
// The expected reading is the same project written as this program writes it: the kW beside
// the HP.
//
// WATTLORE_EARLIER_CASES (default 40) sets the number of files, WATTLORE_EARLIER_SEED the first.
#include "tests/data/TestFiles.h"

#include "tests/data/OpenedProject.h"

#include "data/IncompleteSystems.h"
#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectSession.h"
#include "model/EnergyHelper.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// One system as the earlier writer wrote it, and what the earlier reading computed with.
struct TEarlierSystem {
  QByteArray Block;       // the block as written
  QByteArray ExactBlock;  // the same system as this program writes it (kW beside the HP)
  float Kilowatts = 0;    // the motor power the earlier reading computed with
  std::uint8_t Missing = 0;
};

class TEarlierWriter {
 public:
  explicit TEarlierWriter(std::uint64_t seed) : m_random(seed) {}

  // A project: its file the earlier way, its file the exact way, its expected systems.
  void Write(QByteArray& earlier, QByteArray& exact, QList<TEarlierSystem>& systems) {
    const bool kw = Chance(0.6);
    const bool multi = Chance(0.4);
    const int count = multi ? Int(1, 4) : 1;
    QByteArray head = Example().first(Example().indexOf("[SYSTEM ITEM START]"));
    head.replace("[POWER]\r\nHP", kw ? "[POWER]\r\nKW" : "[POWER]\r\nHP");
    head.replace("[PROJECT-TYPE]\r\n1", multi ? "[PROJECT-TYPE]\r\n1" : "[PROJECT-TYPE]\r\n0");
    earlier = exact = head;
    for (int i = 1; i <= count; ++i) {
      const TEarlierSystem system = System(i, kw, !multi);
      earlier += system.Block;
      exact += system.ExactBlock;
      systems << system;
    }
  }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
  // A value typed with one decimal, written with one decimal.
  static QByteArray OneDecimal(double value) { return QByteArray::number(value, 'f', 1); }
  QByteArray Typed(int lo, int hi) { return OneDecimal(Int(lo * 10, hi * 10) / 10.0); }

  static const QByteArray& Example() {
    static const QByteArray content = ReadAll(QStringLiteral(WATTLORE_FIXTURES "/data/Example.KTRVProj"));
    return content;
  }

  static void SetItem(QByteArray& block, const char* key, const QByteArray& value) {
    const QByteArray prefix = "\r\n" + QByteArray(key) + '=';
    const qsizetype start = block.indexOf(prefix) + prefix.size();
    block.replace(start, block.indexOf("\r\n", start) - start, value);
  }

  TEarlierSystem System(int index, bool kw, bool single) {
    QByteArray block = Example().mid(Example().indexOf("[SYSTEM ITEM START]"));
    block.replace("APP=Supply fan 1", QByteArray("APP=System ").append(QByteArray::number(index)));
    // The power as typed: HP, or kW converted to HP for the file; now and then never entered.
    const bool powerEntered = !Chance(0.1);
    const double typed = powerEntered ? Int(1, kw ? 3000 : 4000) / 10.0 : 0;
    const QByteArray horsepower = OneDecimal(kw ? KilowattsToHorsepower(typed) : typed);
    const QByteArray oldEfficiency = Chance(0.15) ? QByteArray("0.0") : Typed(50, 99);
    const QByteArray newEfficiency = Chance(0.15) ? QByteArray("0.0") : Typed(50, 99);
    SetItem(block, "MHP", horsepower);
    SetItem(block, "MEF", oldEfficiency);
    SetItem(block, "DME", newEfficiency);
    SetItem(block, "UMR", Typed(0, 250));
    SetItem(block, "URP", QByteArray::number(Int(0, 1)));
    SetItem(block, "MEL", Typed(0, 5));
    SetItem(block, "MNR", QByteArray::number(Int(0, 10)));
    SetItem(block, "INC", QByteArray::number(Int(0, 20000)));
    SetItem(block, "SPR", QByteArray::number(Int(0, 50000)));
    SetItem(block, "MPR", QByteArray::number(Int(0, 20000)));
    SetItem(block, "HPD", QByteArray::number(Int(1, 24)));
    SetItem(block, "DPW", QByteArray::number(Int(1, 7)));
    SetItem(block, "URT", QByteArray::number(Int(1, 500) / 1000.0, 'f', 3));

    TEarlierSystem system;
    system.Block = block;
    // The kW the earlier versions computed with: the file's HP converted, and shown (so
    // taken) with one decimal when the editor showed the system, as in a single-system project.
    const double converted = static_cast<float>(HorsepowerToKilowatts(horsepower.toFloat()));
    system.Kilowatts = static_cast<float>(kw && single ? std::round(converted * 10) / 10 : converted);
    system.ExactBlock = block;
    const QByteArray powerLine = QByteArray("\r\nMHP=").append(horsepower).append("\r\n");
    system.ExactBlock.replace(powerLine, QByteArray(powerLine)
                                             .append("MKW=")
                                             .append(QByteArray::number(system.Kilowatts, 'g', 9))
                                             .append("\r\n"));
    // A new motor's efficiency never entered took the old motor's, as the items are read.
    const bool oldMissing = oldEfficiency == "0.0";
    if (oldMissing) system.Missing |= miOldMotorEfficiency;
    if (oldMissing && newEfficiency == "0.0") system.Missing |= miNewMotorEfficiency;
    return system;
  }

  std::mt19937_64 m_random;
};

std::string CompactJson(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

TEST(EarlierProjectFiles, OpenAndComputeAsTheEarlierVersionsDid) {
  const int cases = EnvironmentNumber("WATTLORE_EARLIER_CASES", 40);
  const int firstSeed = EnvironmentNumber("WATTLORE_EARLIER_SEED", 1);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString earlierFile = folder.filePath(u"earlier.KTRVProj"_s);
  const QString exactFile = folder.filePath(u"exact.KTRVProj"_s);

  for (int seed = firstSeed; seed < firstSeed + cases; ++seed) {
    QByteArray earlier;
    QByteArray exact;
    QList<TEarlierSystem> systems;
    TEarlierWriter(static_cast<std::uint64_t>(seed)).Write(earlier, exact, systems);
    ASSERT_TRUE(WriteAll(earlierFile, earlier));
    ASSERT_TRUE(WriteAll(exactFile, exact));
    SCOPED_TRACE("seed " + std::to_string(seed) + ":\n" + earlier.toStdString());

    const TOpenedProject opened(earlierFile);
    ASSERT_TRUE(opened.Opened) << "an earlier file is refused";
    ASSERT_EQ(opened.Systems.size(), systems.size());
    QJsonArray incomplete;
    for (qsizetype i = 0; i < systems.size(); ++i) {
      const QJsonObject system = opened.Systems[i].toObject();
      EXPECT_EQ(system[u"inputs"_s][u"Mtr_Kw"_s].toDouble(), systems[i].Kilowatts) << "system " << i + 1;
      if (systems[i].Missing)
        incomplete.append(
            QJsonObject{{u"index"_s, static_cast<int>(i + 1)},
                        {u"title"_s, QString(u"System "_s + QString::number(i + 1))},
                        {u"missing"_s, QJsonArray::fromStringList(MissingInputNames(systems[i].Missing))}});
    }
    EXPECT_EQ(opened.Project[u"incomplete"_s].toArray(), incomplete);

    // The same figures as the project written with the kW it is computed with.
    const TOpenedProject expected(exactFile);
    ASSERT_TRUE(expected.Opened);
    EXPECT_EQ(opened.Project, expected.Project) << CompactJson(opened.Project) << "\n"
                                                << CompactJson(expected.Project);
    for (qsizetype i = 0; i < systems.size(); ++i)
      EXPECT_EQ(opened.Systems[i], expected.Systems[i]) << "system " << i + 1;
    if (::testing::Test::HasFailure()) break;  // one file's failures at a time
  }
}

}  // namespace
