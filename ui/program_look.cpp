#include "program_look.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>

namespace zav::ui {

namespace {

// A frame or panel that holds controls paints its own background, as the windows' frames always did, so
// that whatever lies beneath it never shows through.
bool holdsControls(const QWidget* w) {
  for (const QObject* o : w->children())
    if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isWindow()) return true;
  return false;
}

class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void polish(QWidget* w) override {
    QProxyStyle::polish(w);
    const char* kind = w->metaObject()->className();
    const bool panel = qobject_cast<QGroupBox*>(w) != nullptr ||
                       ((qstrcmp(kind, "QFrame") == 0 || qstrcmp(kind, "QWidget") == 0) && !w->isWindow() &&
                        holdsControls(w));
    if (panel && !w->objectName().startsWith(QLatin1String("qt_"))) w->setAutoFillBackground(true);
  }
  using QProxyStyle::polish;
};

}  // namespace

void applyProgramLook() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // One style on every platform, so that a window looks and measures alike in the tests and on screen.
  QApplication::setStyle(new ProgramStyle);
  QFont font(QString::fromLatin1(kProgramFontFamily));
  font.setPointSize(kProgramFontPoints);
  font.setStyleHint(QFont::SansSerif);
  QApplication::setFont(font);
}

}  // namespace zav::ui
