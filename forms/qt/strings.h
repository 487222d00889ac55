#pragma once

#include <QString>
#include <string_view>

// The one place where texts and the names of pictures become Qt's strings.
namespace forms {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

// Where Qt finds a picture that the build has put into the program under this file name.
inline QString EmbeddedPath(std::string_view name) { return ":/" + ToQString(name); }

}  // namespace forms
