#include "program_look.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QStyleFactory>

namespace zav::ui {

void applyProgramLook() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // One style on every platform, so that a window looks and measures alike in the tests and on screen.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QFont font(QString::fromLatin1(kProgramFontFamily));
  font.setPointSize(kProgramFontPoints);
  font.setStyleHint(QFont::SansSerif);
  QApplication::setFont(font);
}

}  // namespace zav::ui
