#include "forms/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include "forms/qt/colors.h"
#include "forms/qt/peer.h"
#include "forms/qt/strings.h"

namespace forms {
namespace {

// Has Qt's own texts appear in German for as long as it exists.
class GermanTexts {
 public:
  GermanTexts() {
    if (translator_.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QApplication::installTranslator(&translator_);
    }
  }

 private:
  QTranslator translator_;
};

}  // namespace

void ColorDialog::ShowColor() {
  const GermanTexts german;
  QColorDialog dialog(&WidgetOf(owner_));
  // The desktop's own dialog would speak the desktop's language.
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setLocale(QLocale::German);
  dialog.setWindowTitle(ToQString(caption_));
  if (Flags & kStartFromColor) dialog.setCurrentColor(ToQColor(Color));
  if (dialog.exec() == QDialog::Accepted) Color = ToColorValue(dialog.selectedColor());
}

void ShowWarning(Form& owner, std::string_view text, std::string_view detail) {
  const GermanTexts german;
  QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
                  ToQString(text) + "\n\n" + ToQString(detail), QMessageBox::Ok, &WidgetOf(owner));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace forms
