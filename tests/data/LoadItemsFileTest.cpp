// The load and efficiency items of a system block: written only when not default, read back,
// and checked with line-numbered messages.
#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectFileReader.h"
#include "data/ProjectFileWriter.h"
#include "data/ProjectWizardFields.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "tests/data/DataTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

class LoadItemsFileTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    ProgramSettings().Load_Opt2();
  }
  TEnergySystem& System(int index) { return *ProjectAnalysis()->SystemAnalysis(index); }
  bool OpenContent(const QByteArray& content) {
    return Read_Project_Content(content, ProjectReadCheck) && Read_Project_Content(content, ProjectReadLoad);
  }
};

TEST_F(LoadItemsFileTest, ValuesThatDifferFromTheDefaultsComeBack) {
  ASSERT_TRUE(OpenContent(ReadBytes(kExampleProjectFile))) << Messages.Texts.join(u'\n').toStdString();
  TEnergySystem& s = System(1);
  s.SetMotor_LoadPercent(62.5f);
  s.SetMotor_EfficiencyBasis(ebPartLoadModel);
  s.SetDrive_MotorEfficiencyBasis(ebMeasuredPoints);
  s.SetMotor_EfficiencyPoints({78, 84, 86, 86});
  s.SetDrive_MotorEfficiencyPoints({90, 94.25f, 95.5f, 95.4f});
  s.SetMotor_ConstantLossShare(30);
  TCustomerInfoWizardFields fields;
  const QByteArray content = Project_File_Content(fields);
  EXPECT_TRUE(
      content.contains("URT=0.100\r\nLDF=62.5\r\nOEB=1\r\nNEB=2\r\nOEP=78,84,86,86\r\n"
                       "NEP=90,94.25,95.5,95.4\r\nLSK=30\r\n[SYSTEM ITEM END]"))
      << content.constData();

  ASSERT_TRUE(InitializeProjectData());
  ProgramSettings().Load_Opt2();
  ASSERT_TRUE(OpenContent(content)) << Messages.Texts.join(u'\n').toStdString();
  const TEnergySystem& r = System(1);
  EXPECT_EQ(r.Motor_LoadPercent(), 62.5f);
  EXPECT_EQ(r.Motor_EfficiencyBasis(), ebPartLoadModel);
  EXPECT_EQ(r.Drive_MotorEfficiencyBasis(), ebMeasuredPoints);
  EXPECT_EQ(r.Motor_EfficiencyPoints(), (TEfficiencyPoints{78, 84, 86, 86}));
  EXPECT_EQ(r.Drive_MotorEfficiencyPoints(), (TEfficiencyPoints{90, 94.25f, 95.5f, 95.4f}));
  EXPECT_EQ(r.Motor_ConstantLossShare(), 30.0f);
  EXPECT_EQ(Project_File_Content(fields), content);

  // Back at the defaults the block has none of the lines: the file is the example again.
  ASSERT_TRUE(OpenContent(ReadBytes(kExampleProjectFile)));
  EXPECT_TRUE(System(1).HasDefaultLoadAndEfficiency()) << "a system read from an older file has the defaults";
  const QByteArray again = Project_File_Content(fields);
  for (const char* key : {"LDF=", "OEB=", "NEB=", "OEP=", "NEP=", "LSK="})
    EXPECT_FALSE(again.contains(key)) << key;
}

TEST_F(LoadItemsFileTest, BadValuesAreReportedWithTheirLine) {
  struct Case {
    QByteArray line;
    QString message;  // empty: valid
  };
  const Case cases[] = {
      {"LDF=60", {}},
      {"ldf= 150 ", {}},
      {"LDF=", {}},
      {"LDF=1", {}},
      {"LDF=0.5", u"Motor: Load Error: Line 100."_s},
      {"LDF=151", u"Motor: Load Error: Line 100."_s},
      {"LDF=abc", u"Motor: Load Error: Line 100."_s},
      {"OEB=2", {}},
      {"OEB=3", u"Motor Efficiency Basis Error: Line 100."_s},
      {"NEB=-1", u"Drive: Motor Efficiency Basis Error: Line 100."_s},
      {"OEP=78,84,86,86", {}},
      {"NEP= 90 , 94 , 95.5 , 95.4 ;", {}},
      {"OEP=78,84,86", u"Motor Efficiency Points Error: Line 100."_s},
      {"OEP=78,84,,86", u"Motor Efficiency Points Error: Line 100."_s},
      {"OEP=78,84,x,86", u"Motor Efficiency Points Error: Line 100."_s},
      {"NEP=90,94,95,100.5", u"Drive: Motor Efficiency Points Error: Line 100."_s},
      {"LSK=0", {}},
      {"LSK=101", u"Constant Loss Share Error: Line 100."_s},
  };
  const QByteArray example = ReadBytes(kExampleProjectFile);
  ASSERT_TRUE(example.contains("\r\nURT=0.100\r\n"));
  for (const Case& c : cases) {
    QByteArray content = example;
    content.replace("\r\nURT=0.100\r\n", QByteArray("\r\nURT=0.100\r\n" + c.line + "\r\n"));
    Messages.Texts.clear();
    EXPECT_EQ(Read_Project_Content(content, ProjectReadCheck), c.message.isEmpty()) << c.line.constData();
    EXPECT_EQ(Messages.Texts, c.message.isEmpty() ? QStringList() : QStringList{c.message})
        << c.line.constData();
  }
}

}  // namespace
