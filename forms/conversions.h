#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers, booleans and their texts. Texts are written the way the user's locale has them, but
// read the same under every locale, so that a change of locale loses nothing that was stored.
namespace forms {

// The nearest whole number, halves to the even neighbour. Throw Error outside the type's range.
std::int32_t ToInt32(double number);
std::uint8_t ToUInt8(double number);

// The number that begins the text, or 0. Blanks are skipped; the decimal sign is a point.
double LeadingNumber(std::string_view text);

std::string NumberToText(std::int32_t number);
std::string NumberToText(float number);

// Takes a point or a comma as the decimal sign. Throws Error unless the whole text is a number.
float TextToSingle(std::string_view text);

// "Wahr" or "Falsch" under a German locale, else "True" or "False".
std::string BooleanToText(bool value);

// Takes all four words in any letter case, and numbers (0 is false). Throws Error for the rest.
bool TextToBoolean(std::string_view text);

// At least two digits, padded with zeros.
std::string TwoDigitText(unsigned number);

}  // namespace forms
