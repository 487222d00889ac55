/*
 * Gives a test its own settings file to fill, inspect or block. Constructing a TemporaryStore
 * redirects XDG_CONFIG_HOME, so it must come before the code under test looks that variable up.
 * Read and Write work on maps of keys to texts, which can be compared with kDefaults, adjusted by
 * With where a test expects other values.
 */
#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

using Entries = std::map<std::string, std::string>;

// Points this process and its children at an empty configuration folder of their own.
class TemporaryStore {
 public:
  // The folder is named but not made, so a test can tell whether the program creates it.
  TemporaryStore() { qputenv("XDG_CONFIG_HOME", Folder().c_str()); }

  std::filesystem::path Folder() const { return home_.filePath("config").toStdString(); }
  std::filesystem::path File() const { return Folder() / "Velmora.conf"; }

  // A missing file gives an empty string, just like an empty one.
  std::string Content() const {
    return (std::ostringstream() << std::ifstream(File()).rdbuf()).str();
  }

  void SetContent(std::string_view content) const {
    std::filesystem::create_directories(Folder());
    std::ofstream(File()) << content;
  }

  // Splits at the first equals sign, so "A=b=c" gives "b=c" for A. Section lines are skipped and
  // sections are not told apart; of duplicate keys the last wins.
  Entries Read() const {
    Entries entries;
    std::ifstream file(File());
    for (std::string line; std::getline(file, line);) {
      const std::size_t equals = line.find('=');
      if (equals != std::string::npos) entries[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return entries;
  }

  void Write(const Entries& entries) const {
    std::string content = "[Settings]\n";
    for (const auto& [key, text] : entries) content += key + "=" + text + "\n";
    SetContent(content);
  }

  // A file in the folder's place stops root too, which permissions would not.
  void MakeUnwritable() const {
    std::filesystem::remove_all(Folder());
    std::ofstream(Folder()).put('\n');
  }

 private:
  QTemporaryDir home_;
};

// What the first run stores under an English locale.
inline const Entries kDefaults{
    {"Left", "500"},
    {"Top", "500"},
    {"Width", "2550"},
    {"Height", "3240"},
    {"ClockSizePercentage", "90"},
    {"ClockShadow", "True"},
    {"ClockBackgroundColor", "-2147483633"},
    {"ClockTopMost", "False"},
    {"BGFillColor", "16777215"},
    {"BGShadowColor", "8421504"},
    {"BGBorderColor", "0"},
    {"BGBorderWidth", "3"},
    {"Lines", "True"},
    {"LineColor", "0"},
    {"PntHourColor", "0"},
    {"PntHourLengthPercentage", "50"},
    {"PntHourThickness", "5"},
    {"PntMinuteColor", "0"},
    {"PntMinuteLengthPercentage", "70"},
    {"PntMinuteThickness", "5"},
    {"PntSecondColor", "255"},
    {"PntSecondLengthPercentage", "90"},
    {"PntSecondThickness", "1"},
};

// Works on its own copy, so kDefaults stays as it is. Keys not yet present are added.
inline Entries With(Entries entries, const Entries& changes) {
  for (const auto& [key, text] : changes) entries[key] = text;
  return entries;
}
