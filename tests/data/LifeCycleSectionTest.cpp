// The project file's life-cycle section: written only for values that differ from their
// defaults, read back, range-checked with the line named, and reset by files without it.
#include "data/ProgramSettings.h"
#include "data/ProjectFileReader.h"
#include "data/ProjectFileWriter.h"
#include "data/ProjectLifeCycleInputs.h"
#include "data/ProjectWizardFields.h"
#include "tests/data/DataTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

class LifeCycleSectionTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    ProgramSettings().Load_Opt2();
  }
  bool OpenContent(const QByteArray& content) {
    return Read_Project_Content(content, ProjectReadCheck) && Read_Project_Content(content, ProjectReadLoad);
  }
  // The example with the section and its value lines after the file-information block.
  QByteArray ExampleWith(const QByteArray& lines) {
    QByteArray content = ReadBytes(kExampleProjectFile);
    const QByteArray section = "[LIFE-CYCLE ECONOMICS]\r\n" + lines + "[PROJECT]\r\n";
    content.replace("[PROJECT]\r\n", section);
    return content;
  }
};

TEST_F(LifeCycleSectionTest, ChangedValuesAreWrittenReadBackAndForgottenByTheNextFile) {
  ASSERT_TRUE(OpenContent(ReadBytes(kExampleProjectFile)));
  TCustomerInfoWizardFields fields;
  EXPECT_FALSE(Project_File_Content(fields).contains("LIFE-CYCLE"));

  TLifeCycleInputs changed;
  changed.periodYears = 15;
  changed.discountPercent = 5.5;
  changed.thresholdYears = 3;
  ProjectLifeCycleInputs() = changed;
  const QByteArray written = Project_File_Content(fields);
  EXPECT_TRUE(written.contains(
      "\r\n[LIFE-CYCLE ECONOMICS]\r\nPERIOD=15\r\nDISCOUNT=5.50\r\nTHRESHOLD=3.00\r\n[PROJECT]\r\n"))
      << written.left(200).constData();

  ResetProjectLifeCycleInputs();
  ASSERT_TRUE(OpenContent(written)) << Messages.Texts.join(u' ').toStdString();
  EXPECT_EQ(ProjectLifeCycleInputs(), changed);
  EXPECT_EQ(Project_File_Content(fields), written);

  // Checking another file changes nothing; opening it brings the defaults back.
  ASSERT_TRUE(Read_Project_Content(ReadBytes(kExampleProjectFile), ProjectReadCheck));
  EXPECT_EQ(ProjectLifeCycleInputs(), changed);
  ASSERT_TRUE(OpenContent(ReadBytes(kExampleProjectFile)));
  EXPECT_TRUE(ProjectLifeCycleInputs().isDefault());
}

TEST_F(LifeCycleSectionTest, ValuesAreRangeCheckedWithTheLineNamed) {
  struct Case {
    QByteArray lines;
    bool valid;
  };
  const Case cases[] = {
      {"PERIOD=30\r\nDISCOUNT=0\r\nESCALATION=-20\r\nTHRESHOLD=30\r\n", true},
      {"  period = 1 \r\n\r\nescalation=50\r\n", true},
      {"HORIZON=99\r\nno key at all\r\n", true},  // left for later versions
      {"PERIOD=31\r\n", false},
      {"PERIOD=0\r\n", false},
      {"PERIOD=2.5\r\n", false},
      {"PERIOD=\r\n", false},
      {"DISCOUNT=-0.5\r\n", false},
      {"DISCOUNT=seven\r\n", false},
      {"ESCALATION=50.01\r\n", false},
      {"THRESHOLD=1e309\r\n", false},
  };
  for (const Case& c : cases) {
    Messages.Texts.clear();
    EXPECT_EQ(Read_Project_Content(ExampleWith(c.lines), ProjectReadCheck), c.valid) << c.lines.constData();
    const QStringList expected =
        c.valid ? QStringList() : QStringList{u"Life-Cycle Economics Error: Line 5."_s};
    EXPECT_EQ(Messages.Texts, expected) << c.lines.constData();
  }
}

}  // namespace
