/*
 * Pins down how numbers and truth values turn into text and back, for the settings that are kept
 * as text. Two kinds of reading are told apart: LeadingNumber takes what it can and never fails
 * here, while TextToSingle and TextToBoolean refuse a text that is not valid as a whole. The
 * default QLocale is global to the process, so tests whose results could depend on it set it
 * themselves.
 */
#include "forms/conversions.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "forms/error.h"

namespace forms {
namespace {

TEST(Conversions, WholeNumbersRoundHalvesToEvenAndFailOutsideTheirRange) {
  const std::pair<double, int> cases[] = {{2.5, 2},
                                          {3.5, 4},
                                          {-2.5, -2},
                                          {2.51, 3},
                                          {2147483647.4, INT32_MAX},
                                          {-2147483648.5, INT32_MIN}};
  for (const auto& [number, whole] : cases) EXPECT_EQ(ToInt32(number), whole) << number;
  // 2147483647.5 lies halfway and rounds to the even 2147483648, one too many, whereas
  // -2147483648.5 above rounds to the even minimum and fits.
  for (const double number : {2147483647.5, -2147483649.0, HUGE_VAL, std::nan("")}) {
    EXPECT_THROW(ToInt32(number), Error) << number;
  }

  // The range is checked after rounding: -0.5 becomes 0 and passes, 255.5 becomes 256 and fails.
  EXPECT_EQ(ToUInt8(-0.5), 0);
  EXPECT_EQ(ToUInt8(255.4), 255);
  EXPECT_THROW(ToUInt8(255.5), Error);
  EXPECT_THROW(ToUInt8(-1), Error);
}

TEST(Conversions, LeadingNumberStopsWhereTheNumberDoes) {
  // German writes a decimal comma, which shows that LeadingNumber ignores the locale: "12,5" still
  // stops at 12.
  QLocale::setDefault(QLocale::German);
  const std::pair<const char*, double> cases[] = {
      {"  42xyz", 42}, {"12.5", 12.5}, {"12,5", 12},  {"-.5", -0.5},       {"+7.", 7},
      {"1e3", 1000},   {"1e+", 1},     {"1e-999", 0}, {"1e999", HUGE_VAL}, {"", 0},
      {"abc", 0},      {"-", 0},       {"nan", 0},    {"inf", 0},          {"0x10", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(LeadingNumber(text), number) << text;
}

TEST(Conversions, TextsAreWrittenInTheUsersLocale) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
  EXPECT_EQ(BooleanToText(true) + BooleanToText(false), "WahrFalsch");
  EXPECT_EQ(NumberToText(-12345.1F), "-12345,1");
  EXPECT_EQ(NumberToText(-2147483633), "-2147483633");

  // A language other than German gets the English words.
  QLocale::setDefault(QLocale::French);
  EXPECT_EQ(BooleanToText(true) + BooleanToText(false), "TrueFalse");

  QLocale::setDefault(QLocale::English);
  EXPECT_EQ(NumberToText(-12345.1F), "-12345.1");
  EXPECT_EQ(NumberToText(100000.0F), "100000");
  // Pads to two digits but never cuts: 123 stays "123".
  EXPECT_EQ(TwoDigitText(5) + TwoDigitText(12) + TwoDigitText(123), "0512123");
}

TEST(Conversions, TextsReadTheSameUnderEveryLocale) {
  for (const auto language : {QLocale::German, QLocale::English, QLocale::Arabic}) {
    QLocale::setDefault(language);
    for (const char* text : {"Wahr", "wAHR", "True", "TRUE", "5", "-1", "0,5"}) {
      EXPECT_TRUE(TextToBoolean(text)) << text;
    }
    for (const char* text : {"Falsch", "FALSCH", "False", " false ", "0", "0.0"}) {
      EXPECT_FALSE(TextToBoolean(text)) << text;
    }
    EXPECT_EQ(TextToSingle("-12,5"), -12.5F);
    EXPECT_EQ(TextToSingle(" 12.5 "), 12.5F);
    // Must hold whichever decimal sign the locale wrote, and with enough digits to give back the
    // identical float.
    EXPECT_EQ(TextToSingle(NumberToText(1234.567F)), 1234.567F);
  }
}

TEST(Conversions, WholeTextRulesRefuseEverythingElse) {
  // "12abc" is refused here, although LeadingNumber accepts "  42xyz" as 42.
  for (const char* text : {"", " ", "abc", "12abc", "1.2,3", "1 2", ".", "1e", "nan", "inf"}) {
    EXPECT_THROW(TextToSingle(text), Error) << text;
    EXPECT_THROW(TextToBoolean(text), Error) << text;
  }
  // Above the largest float, about 3.4e38; it must throw rather than become infinity.
  EXPECT_THROW(TextToSingle("1e39"), Error);
}

}  // namespace
}  // namespace forms
