// Text splitting and the small helpers of the model.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "model/EnergyHelper.h"
#include "model/Shared.h"

namespace {

// Options is a bit set, as the cases show: 1 adds the rest after the last delimiter as an item, 2
// drops empty items, and 4 trims blanks from the items and from the rest.
struct TSplitCase {
  const char* Text;
  const char* Delimiter;
  std::uint8_t Options;
  bool Expected;
  TStringArray Items;
  const char* Rest;
};

// Each call starts from a stale item, so the cases show that Items is replaced rather than
// appended to. The return value is true exactly where Items comes back non-empty.
TEST(SharedHelpersTest, SplitTextConsumesItemsFromTheLeft) {
  const TSplitCase Cases[] = {
      {"  file type : abc  ", ":", 7, true, {"file type", "abc"}, "abc"},
      {"no colon here", ":", 0, false, {}, "no colon here"},
      {"no colon here", ":", 1, true, {"no colon here"}, "no colon here"},
      {"a::b:", ":", 0, true, {"a", "", "b"}, ""},
      {"a::b:", ":", 2, true, {"a", "b"}, ""},
      {"a::b:", ":", 1, true, {"a", "", "b", ""}, ""},
      {"a::b:", ":", 3, true, {"a", "b"}, ""},
      {"1,2 , 3", ",", 5, true, {"1", "2", "3"}, "3"},
      {"x  y  z", "  ", 5, true, {"x", "y", "z"}, "z"},  // a delimiter made of blanks survives trimming
      {"", ":", 7, false, {}, ""},
      {"a:b", "", 1, true, {"a:b"}, "a:b"},
  };
  for (const TSplitCase& Case : Cases) {
    std::string Text = Case.Text;
    TStringArray Items = {"stale"};
    EXPECT_EQ(SplitText(Case.Delimiter, Text, Items, Case.Options), Case.Expected) << Case.Text;
    EXPECT_EQ(Items, Case.Items) << '"' << Case.Text << "\" options " << int{Case.Options};
    // Text is left holding what follows the last delimiter, trimmed under option 4; when no
    // delimiter is found it stays whole.
    EXPECT_EQ(Text, Case.Rest) << Case.Text;
  }
}

TEST(SharedHelpersTest, SplitAtTakesWholeCharacters) {
  std::string Text = "\u00C4bc";
  std::string Head = "old";
  SplitAt(Text, 2, Head);
  EXPECT_EQ(Head, "\u00C4b");
  EXPECT_EQ(Text, "c");
  SplitAt(Text, 0, Head);
  EXPECT_EQ(Head, "");
  EXPECT_EQ(Text, "c");
  SplitAt(Text, 5, Head);
  EXPECT_EQ(Head, "c");
  EXPECT_EQ(Text, "");
}

// The second argument is the highest index included, so 2 reverses the first three values. An
// index of 9 lies beyond the array and 0 spans one value, so both change nothing.
TEST(SharedHelpersTest, ReversesAndSwapsOnlyWithinBounds) {
  std::vector<std::int32_t> Values = {1, 2, 3, 4};
  ReverseIntegers(Values, 2);
  EXPECT_EQ(Values, (std::vector<std::int32_t>{3, 2, 1, 4}));
  ReverseIntegers(Values, 9);  // beyond the array: nothing
  ReverseIntegers(Values, 0);
  EXPECT_EQ(Values, (std::vector<std::int32_t>{3, 2, 1, 4}));
  // SwapIntegers swaps only when both indexes lie within 0 to HighIndex, and equal indexes leave
  // the array as it was.
  SwapIntegers(Values, 3, 0, 3);
  EXPECT_EQ(Values, (std::vector<std::int32_t>{4, 2, 1, 3}));
  SwapIntegers(Values, 2, 0, 3);  // index above HighIndex
  SwapIntegers(Values, 3, 1, 1);
  SwapIntegers(Values, 3, -1, 1);
  EXPECT_EQ(Values, (std::vector<std::int32_t>{4, 2, 1, 3}));
  TStringArray Texts = {"a", "b"};
  ReverseStrings(Texts, 1);
  EXPECT_EQ(Texts, (TStringArray{"b", "a"}));
  std::vector<std::uint8_t> Bytes = {1, 2, 3};
  SwapBytes(Bytes, 2, 0, 2);
  EXPECT_EQ(Bytes, (std::vector<std::uint8_t>{3, 2, 1}));
}

// RemoveFileExtension removes only the last extension of the name, and a dot in the folder stays.
TEST(SharedHelpersTest, SmallTextAndNumberHelpers) {
  EXPECT_EQ(RemoveFileExtension("dir.v2/plant.KTRVProj"), "dir.v2/plant");
  EXPECT_EQ(RemoveFileExtension("dir.v2/plant"), "dir.v2/plant");
  EXPECT_EQ(RemoveFileExtension("a.b.c"), "a.b");

  std::string Text;
  // The separator goes only between items, never before the first.
  AppendWithSeparator(Text, "a", ", ");
  AppendWithSeparator(Text, "b", ", ");
  EXPECT_EQ(Text, "a, b");

  // The sign of the value and of the bound is dropped. Rounding up, 11 goes to 15 within 100, and
  // 97 would reach 100 but is held at 98. A zero multiple leaves 7 as it is. Rounding down, 14
  // goes to 10, and 3 would reach 0 but goes no lower than 2.
  EXPECT_EQ(RoundUpToMultiple(-11, 5, 100), 15);
  EXPECT_EQ(RoundUpToMultiple(97, 5, -98), 98);
  EXPECT_EQ(RoundUpToMultiple(7, 0, 100), 7);
  EXPECT_EQ(RoundDownToMultiple(-14, 5, 0), 10);
  EXPECT_EQ(RoundDownToMultiple(3, 5, -2), 2);

  TByteSet Digits;
  for (char C = '0'; C <= '9'; ++C) Digits.set(static_cast<std::size_t>(C));
  EXPECT_TRUE(IsInByteSet('5', Digits));
  EXPECT_FALSE(IsInByteSet('a', Digits));
  // A code above 255 is not folded into the set's range, so 256 + '5' is not a member.
  EXPECT_FALSE(IsInByteSet(256 + '5', Digits));

  EXPECT_TRUE(HasCommonBits(0b1010, 0b0010));
  EXPECT_FALSE(HasCommonBits(0b1010, 0b0101));
  EXPECT_EQ(BooleanToWord(true), 1);
  EXPECT_TRUE(WordToBoolean(7));
  EXPECT_FALSE(WordToBoolean(0));
}

// Each character becomes its single-byte code, and a character with no such code becomes '?'.
TEST(SharedHelpersTest, AnsiBufferHoldsWindows1252Codes) {
  const auto Buffer = ToAnsiBuffer("A\u00E9\u20AC\u4E2D");
  EXPECT_STREQ(Buffer.get(), "A\xE9\x80?");
}

// The sink is replaced for the test, and the previous one is put back before the check, so later
// tests see the usual output.
TEST(SharedHelpersTest, DebugOutputSkipsEmptyTexts) {
  std::vector<std::string> Lines;
  const TDebugOutputSink Previous =
      SetDebugOutputSink([&Lines](std::string_view Text) { Lines.emplace_back(Text); });
  DebugOutput("");
  DebugOutput("*** prm default was already set.");
  SetDebugOutputSink(Previous);
  EXPECT_EQ(Lines, (std::vector<std::string>{"*** prm default was already set."}));
}

// ShowFileError returns its argument and shows the fixed text only when that argument is true.
TEST(SharedHelpersTest, FileErrorIsShownOnlyOnFailure) {
  std::vector<std::string> Shown;
  const TFileErrorHandler Previous =
      SetFileErrorHandler([&Shown](const std::string& Text) { Shown.push_back(Text); });
  EXPECT_FALSE(ShowFileError(false));
  EXPECT_TRUE(ShowFileError(true));
  SetFileErrorHandler(Previous);
  EXPECT_EQ(Shown, (std::vector<std::string>{"File Error."}));
}

// The folder must be non-empty and must not end in '/'.
TEST(SharedHelpersTest, TemporaryFolderHasNoTrailingDelimiter) {
  const std::string Folder = TemporaryFolder();
  ASSERT_FALSE(Folder.empty());
  EXPECT_NE(Folder.back(), '/');
}

}  // namespace
