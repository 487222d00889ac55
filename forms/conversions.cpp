/*
 * Turns numbers and booleans into text and back. Reading takes two steps: NumberLength measures
 * how much of the trimmed text is a number, and NumberValue converts just that part. LeadingNumber
 * takes whatever the first step finds, while WholeTextNumber insists on the entire text and serves
 * TextToSingle and TextToBoolean. QLocale is consulted only for writing.
 */
#include "forms/conversions.h"

#include <QByteArray>
#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "forms/error.h"
#include "forms/text.h"

namespace forms {
namespace {

struct BooleanWords {
  std::string_view yes;
  std::string_view no;
};
constexpr BooleanWords kGerman{"Wahr", "Falsch"};
constexpr BooleanWords kEnglish{"True", "False"};

template <typename Whole>
Whole RoundTo(double number) {
  const double rounded = std::nearbyint(number);
  using Limits = std::numeric_limits<Whole>;
  // Written as a negated range check so that NaN, which fails both comparisons, is refused too.
  // The check follows the rounding: for a byte, 255.4 becomes 255 and passes, 255.5 becomes 256
  // and throws.
  if (!(rounded >= Limits::min() && rounded <= Limits::max())) throw Error("overflow");
  return static_cast<Whole>(rounded);
}

// How many characters at the start of the text form a number: a sign, digits with a decimal sign
// among them, an exponent.
std::size_t NumberLength(std::string_view text, std::string_view decimalSigns) {
  std::size_t at = 0;
  const auto skipOneOf = [&](std::string_view characters) {
    const bool found = at < text.size() && characters.find(text[at]) != std::string_view::npos;
    if (found) ++at;
    return found;
  };
  const auto skipDigits = [&] {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at > start;
  };

  skipOneOf("+-");
  const bool hasWholePart = skipDigits();
  const bool hasFraction = skipOneOf(decimalSigns) && skipDigits();
  // A lone sign or decimal sign is no number, but digits on one side are enough: "5." and ".5"
  // both count.
  if (!hasWholePart && !hasFraction) return 0;

  // An exponent sign without digits after it is not part of the number, so "12e+" measures 2.
  const std::size_t withoutExponent = at;
  if (!skipOneOf("eE")) return withoutExponent;
  skipOneOf("+-");
  return skipDigits() ? at : withoutExponent;
}

// The value of what NumberLength has measured: 0 for nothing, infinite when it is too large.
double NumberValue(std::string_view number) {
  // With the C locale strtod_l expects a point, whatever locale the process has set.
  static const locale_t kPlainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  std::string withPoint(number);
  std::ranges::replace(withPoint, ',', '.');
  return strtod_l(withPoint.c_str(), nullptr, kPlainLocale);
}

double WholeTextNumber(std::string_view text) {
  text = Trimmed(text);
  // Without the test for empty, a blank text would match its length of 0 and read as 0. Thousands
  // separators are not understood: "1.000" is 1, and "1.000,5" throws.
  if (text.empty() || NumberLength(text, ".,") != text.size()) throw Error("not a number");
  return NumberValue(text);
}

bool IsWord(std::string_view text, std::string_view word) {
  return QByteArrayView(Trimmed(text)).compare(word, Qt::CaseInsensitive) == 0;
}

}  // namespace

std::int32_t ToInt32(double number) { return RoundTo<std::int32_t>(number); }

std::uint8_t ToUInt8(double number) { return RoundTo<std::uint8_t>(number); }

double LeadingNumber(std::string_view text) {
  text = Trimmed(text);
  return NumberValue(text.substr(0, NumberLength(text, ".")));
}

std::string NumberToText(std::int32_t number) { return std::to_string(number); }

std::string NumberToText(float number) {
  std::array<char, 64> buffer{};  // The longest float has 48 characters.
  const auto end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed);
  std::string text(buffer.data(), end.ptr);
  if (QLocale().decimalPoint() == u',') std::ranges::replace(text, '.', ',');
  return text;
}

float TextToSingle(std::string_view text) {
  const double number = WholeTextNumber(text);
  // Also catches the infinity that NumberValue returns for a text such as "1e999".
  if (std::abs(number) > std::numeric_limits<float>::max()) throw Error("overflow");
  return static_cast<float>(number);
}

std::string BooleanToText(bool value) {
  const BooleanWords& words = QLocale().language() == QLocale::German ? kGerman : kEnglish;
  return std::string(value ? words.yes : words.no);
}

bool TextToBoolean(std::string_view text) {
  for (const BooleanWords& words : {kGerman, kEnglish}) {
    if (IsWord(text, words.yes)) return true;
    if (IsWord(text, words.no)) return false;
  }
  return WholeTextNumber(text) != 0;
}

std::string TwoDigitText(unsigned number) {
  // Longer numbers are not cut: 7 gives "07", 123 gives "123".
  return QByteArray::number(number).rightJustified(2, '0').toStdString();
}

}  // namespace forms
