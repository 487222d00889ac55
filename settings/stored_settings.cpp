/*
 * Maps settings to lines of text in the store through a table of rows, each with a key, a default
 * and a conversion in both directions. Loading fills the entries with defaults, lets the store
 * replace them and parses the result into the live values; saving runs the table the other way.
 * The rows refer to the shared settings and the window rather than copying them, so a table is
 * built for one use and must not outlive the window.
 */
#include "settings/stored_settings.h"

#include <functional>
#include <string>
#include <vector>

#include "clock/shared_settings.h"
#include "forms/application.h"
#include "forms/conversions.h"
#include "forms/error.h"
#include "forms/store.h"

namespace modVelmora_Registry {
namespace {

using namespace forms;
using namespace modVelmora_Main;

constexpr std::string_view kSection = "Settings";

// One stored key, tied to the value that it holds.
struct Setting {
  std::string key;
  // Kept as text so that a default goes through the same fromText as a stored value.
  std::string defaultText;
  std::function<void(std::string_view)> fromText;  // Throws Error for an unusable text.
  std::function<std::string()> toText;
};
using Table = std::vector<Setting>;

// The type of a value decides how its text is read and written.

Setting Row(const char* key, std::int32_t& value, std::int32_t fallback) {
  // Lenient about what follows the number: "12abc" gives 12 and "abc" gives 0. Only a number
  // outside the range throws, and value then stays as it was.
  return {key, NumberToText(fallback),
          [&value](std::string_view text) { value = ToInt32(LeadingNumber(text)); },
          [&value] { return NumberToText(value); }};
}

// The same reading with a narrower range: "300" throws instead of wrapping to 44.
Setting Row(const char* key, std::uint8_t& value, std::uint8_t fallback) {
  return {key, NumberToText(fallback),
          [&value](std::string_view text) { value = ToUInt8(LeadingNumber(text)); },
          [&value] { return NumberToText(value); }};
}

Setting Row(const char* key, bool& value, bool fallback) {
  return {key, BooleanToText(fallback),
          [&value](std::string_view text) { value = TextToBoolean(text); },
          [&value] { return BooleanToText(value); }};
}

// The types of get and set pick the right overload of a name such as Form::Left, which is both
// getter and setter. The getter runs when the table is saved, not when the row is made.
Setting Row(const char* key, Form& window, Twips (Form::*get)() const, void (Form::*set)(Twips),
            Twips fallback) {
  return {key, NumberToText(fallback),
          [&window, set](std::string_view text) { (window.*set)(TextToSingle(text)); },
          [&window, get] { return NumberToText((window.*get)()); }};
}

// Colours are stored as signed decimals, so kButtonFace, 0x8000000F, is written as -2147483633. A
// renamed key would no longer find its stored text and would load its default.
Table Look() {
  return {
      Row("ClockSizePercentage", ClockSizePercentage, 90),
      Row("ClockShadow", ClockShadow, true),
      Row("ClockBackgroundColor", ClockBackgroundColor, kButtonFace),
      Row("ClockTopMost", ClockTopMost, false),
      Row("BGFillColor", BGFillColor, kWhite),
      Row("BGShadowColor", BGShadowColor, PaletteColor(8)),
      Row("BGBorderColor", BGBorderColor, kBlack),
      Row("BGBorderWidth", BGBorderWidth, 3),
      Row("Lines", Lines, true),
      Row("LineColor", LineColor, kBlack),
      Row("PntHourColor", PntHour.Color, kBlack),
      Row("PntHourLengthPercentage", PntHour.LengthPercentage, 50),
      Row("PntHourThickness", PntHour.Thickness, 5),
      Row("PntMinuteColor", PntMinute.Color, kBlack),
      Row("PntMinuteLengthPercentage", PntMinute.LengthPercentage, 70),
      Row("PntMinuteThickness", PntMinute.Thickness, 5),
      Row("PntSecondColor", PntSecond.Color, kRed),
      Row("PntSecondLengthPercentage", PntSecond.LengthPercentage, 90),
      Row("PntSecondThickness", PntSecond.Thickness, 1),
  };
}

Table GeometryAndLook(Form& window) {
  Table table{
      Row("Left", window, &Form::Left, &Form::Left, 500),
      Row("Top", window, &Form::Top, &Form::Top, 500),
      Row("Width", window, &Form::Width, &Form::Width, 2550),
      Row("Height", window, &Form::Height, &Form::Height, 3240),
  };
  // The temporary table lives until the loop ends, so its rows can be moved out.
  for (Setting& setting : Look()) table.push_back(std::move(setting));
  return table;
}

// Converts every value before the single WriteStore call, so a conversion that throws leaves the
// file untouched.
bool Save(const Table& table) {
  std::vector<StoreEntry> entries;
  for (const Setting& setting : table) entries.push_back({setting.key, setting.toText()});
  return WriteStore(Title(), kSection, entries);
}

}  // namespace

bool LoadSettings(Form& window) {
  const Table table = GeometryAndLook(window);
  std::vector<StoreEntry> entries;
  // ReadStore leaves the text of a missing key alone, and all texts if it fails, so these defaults
  // need no second pass.
  for (const Setting& setting : table) entries.push_back({setting.key, setting.defaultText});

  const bool readable = ReadStore(Title(), kSection, entries);
  // Entries and table are matched by position, not by key; both must keep the same order.
  for (std::size_t row = 0; row < table.size(); ++row) {
    ContinueOnError([&] { table[row].fromText(entries[row].Text); });
  }
  return readable;
}

// Leaves the stored place and size as they are, since WriteStore keeps the lines it is not given.
bool SaveSettings() { return Save(Look()); }

bool SaveSettings(Form& window) { return Save(GeometryAndLook(window)); }

}  // namespace modVelmora_Registry
