// Numbers typed into the calculators, and the 8-bit texts of the save.
#include <gtest/gtest.h>

#include "form/NumberText.h"
#include "save/Latin1.h"

namespace tolvane::form {
namespace {

// The accepted cases cover blanks on either side (spaces and a tab), either sign, leading zeros,
// and both ends of the int32 range, which are taken as they are.
TEST(ParseInt, AcceptsDecimalIntegersWithBlanksAround) {
  const std::pair<const char*, int32_t> cases[] = {{"42", 42},
                                                   {"   42", 42},
                                                   {"42  ", 42},
                                                   {"\t-7", -7},
                                                   {"+7", 7},
                                                   {"-2147483648", INT32_MIN},
                                                   {"2147483647", INT32_MAX},
                                                   {"0007", 7}};
  // Streaming the text into the expectation names the failing input when a case fails.
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseInt(text), value) << text;
}

TEST(ParseInt, RefusesEverythingElseQuotingTheTextAsTyped) {
  // The refused texts include blanks inside the number, a fraction, hex, a currency sign, a
  // doubled sign, an exponent and the value one past each end of the int32 range; the empty text
  // gives the message "'' is not a valid integer value".
  for (const char* text :
       {"", "   ", "4 2", "1.5", "0x10", "$10", "2147483648", "-2147483649", "abc", "+-1", "--1", "1e3"}) {
    try {
      ParseInt(text);
      // This line is reached only when no InputError was thrown, and the loop then goes on to the
      // next text.
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const InputError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(ParseFloat, UsesThePointWhateverTheLocale) {
  // A leading point (".5") and an exponent ("1e1") are accepted here.
  const std::pair<const char*, double> cases[] = {{"1.2", 1.2},  {"    1.0", 1.0}, {"2 ", 2.0},  {"-0.5", -0.5},
                                                  {"+1.5", 1.5}, {".5", 0.5},      {"1e1", 10.0}};
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(ParseFloat(text), value) << text;
  // A comma, infinities, NaN and hex floats are refused, and so is 1e999, which lies beyond the
  // range of a double.
  for (const char* text : {"", "1,2", "inf", "nan", "0x1p3", "1.2.3", "abc", "1e999"}) {
    try {
      ParseFloat(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const InputError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

TEST(Latin1, EachByteBecomesTheCharacterOfTheSameNumber) {
  // 0xE9 becomes é, which takes two bytes in UTF-8.
  EXPECT_EQ(Latin1ToUtf8("Ren\xE9"), "René");
  // Bytes 0x80 to 0x9F also map to the code point of the same number, so no byte is dropped or
  // replaced.
  EXPECT_EQ(Latin1ToUtf8("\xB9\xFF\x80"), "\u00B9\u00FF\u0080");
  EXPECT_EQ(Latin1ToUtf8("plain"), "plain");
}

}  // namespace
}  // namespace tolvane::form
