#include "data/SystemSlotField.h"
#include "model/EnergySystem.h"

#include <gtest/gtest.h>

#include <QString>

#include <set>

namespace {

// Every field goes into the system field its row names and into no other: each gets a
// value of its own, and every one reads back its own value afterwards. Keys and slots
// name one field each, as the file and the editor rely on.
TEST(SystemSlotFieldTest, EachFieldReadsBackWhatItWroteAndNoOther) {
  TEnergySystem system;
  bool created = false;
  system.Create(created);
  ASSERT_TRUE(created);
  std::set<QString> keys;
  std::set<int> slotNumbers;
  float value = 3;
  for (const TSystemSlotField& field : SystemSlotFields()) {
    EXPECT_TRUE(keys.insert(QString::fromUtf16(field.Key)).second)
        << QString::fromUtf16(field.Key).toStdString();
    EXPECT_TRUE(slotNumbers.insert(field.Slot).second) << field.Slot;
    EXPECT_EQ(FindSystemSlotField(QString::fromUtf16(field.Key)), &field);
    if (field.Write) field.Write(system, value);
    value += 1;
  }
  value = 3;
  for (const TSystemSlotField& field : SystemSlotFields()) {
    if (field.Write) {
      ASSERT_NE(field.Read, nullptr) << field.Slot;
      EXPECT_EQ(field.Read(system), value) << QString::fromUtf16(field.Key).toStdString();
    }
    value += 1;
  }
  EXPECT_EQ(FindSystemSlotField(u"APP"), nullptr);
}

}  // namespace
