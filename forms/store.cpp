#include "forms/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "forms/qt/strings.h"
#include "forms/text.h"

namespace forms {
namespace {

// A larger file counts as unreadable, which bounds the time and memory that a damaged one costs.
constexpr qint64 kLargestFile = 32 * 1024 * 1024;

// The file's content: empty if there is no file, nothing if there is one that cannot be read.
std::optional<std::string> ReadFile(const QString& path) {
  QFile file(path);
  std::error_code ignored;
  const auto type = std::filesystem::status(file.filesystemFileName(), ignored).type();
  if (type == std::filesystem::file_type::not_found) return "";
  // Opening a pipe would wait for ever, and a device may have no end.
  if (type != std::filesystem::file_type::regular) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;

  const qint64 size = file.size();
  if (size > kLargestFile) return std::nullopt;
  std::string content(size, '\0');
  if (file.read(content.data(), size) != size) return std::nullopt;
  return content;
}

bool ReplaceFile(const QString& path, std::string_view content) {
  if (std::ssize(content) > kLargestFile) return false;  // It could not be read back.
  QSaveFile file(path);
  // commit() flushes too, but overlooks a full disk and would put an empty file in place.
  return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
         file.write(content.data(), std::ssize(content)) == std::ssize(content) && file.flush() &&
         file.commit();
}

struct Line {
  std::string_view whole;  // With its line end, if it has one.
  bool inSection = false;  // The section's heading counts as in it.
  std::string_view key;    // Empty unless this is an entry of the section.
  std::string_view text;
};

// Calls `visit` with each line of the content, told apart with regard to one section.
void ForEachLine(std::string_view content, std::string_view section, auto visit) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  bool inSection = false;
  while (!content.empty()) {
    Line line;
    line.whole = content.substr(0, std::min(content.find('\n'), content.size() - 1) + 1);
    content.remove_prefix(line.whole.size());

    std::string_view body = line.whole;
    if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
    if (body.ends_with('\n')) body.remove_suffix(1);
    if (body.ends_with('\r')) body.remove_suffix(1);

    if (const auto heading = Trimmed(body); heading.starts_with('[') && heading.ends_with(']')) {
      inSection = heading.substr(1, heading.size() - 2) == section;
    } else if (const auto equals = body.find('='); inSection && equals != body.npos) {
      line.key = Trimmed(body.substr(0, equals));
      line.text = body.substr(equals + 1);
    }
    line.inSection = inSection;
    visit(line);
  }
}

std::string EntryLine(const StoreEntry& entry) { return entry.Key + '=' + entry.Text + '\n'; }

// The content with the entries in it: each in the place of its old line, new ones at the end of
// the section. Of a key that stood there twice one line is left.
std::string WithEntries(std::string_view content, std::string_view section,
                        const std::vector<StoreEntry>& entries) {
  std::string result;
  result.reserve(content.size() + entries.size() * 64);  // Growing would double a huge file.
  std::set<std::string_view> written;
  std::optional<std::size_t> sectionEnd;
  ForEachLine(content, section, [&](const Line& line) {
    const auto entry = std::ranges::find(entries, line.key, &StoreEntry::Key);
    if (entry == entries.end()) {
      result += line.whole;
      if (!result.ends_with('\n')) result += '\n';
    } else if (written.insert(entry->Key).second) {
      result += EntryLine(*entry);
    }
    if (line.inSection && !Trimmed(line.whole).empty()) sectionEnd = result.size();
  });

  std::string added = sectionEnd ? "" : '[' + std::string(section) + "]\n";
  for (const StoreEntry& entry : entries) {
    if (!written.contains(entry.Key)) added += EntryLine(entry);
  }
  result.insert(sectionEnd.value_or(result.size()), added);
  return result;
}

}  // namespace

std::string StorePath(std::string_view application) {
  const QDir folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return folder.filePath(ToQString(application) + ".conf").toStdString();
}

bool ReadStore(std::string_view application, std::string_view section,
               std::vector<StoreEntry>& entries) {
  const std::optional<std::string> content = ReadFile(ToQString(StorePath(application)));
  if (!content) return false;
  ForEachLine(*content, section, [&](const Line& line) {
    const auto entry = std::ranges::find(entries, line.key, &StoreEntry::Key);
    if (entry != entries.end()) entry->Text = line.text;
  });
  return true;
}

bool WriteStore(std::string_view application, std::string_view section,
                const std::vector<StoreEntry>& entries) {
  const QString path = ToQString(StorePath(application));
  const std::optional<std::string> content = ReadFile(path);
  return content && ReplaceFile(path, WithEntries(*content, section, entries));
}

}  // namespace forms
