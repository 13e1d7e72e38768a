#include "program_look.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <utility>

namespace zav::ui {

namespace {

// A frame or panel that holds controls paints its own background, as the windows' frames always did, so
// that whatever lies beneath it never shows through.
bool holdsControls(const QWidget* w) {
  for (const QObject* o : w->children())
    if (o->isWidgetType() && !static_cast<const QWidget*>(o)->isWindow()) return true;
  return false;
}

// The line control inside a text box, which holds its text (none where Qt builds the box otherwise).
QObject* lineControl(QLineEdit* box) {
  for (QObject* o : box->children())
    if (qstrcmp(o->metaObject()->className(), "QWidgetLineControl") == 0) return o;
  return nullptr;
}

// Shows the start of the box's text: the caret at its start. A box whose whole text is selected (the label edit of a
// tree, which the user types over) keeps it selected, with the caret at its start.
void showStartOf(QLineEdit* box) {
  const int length = static_cast<int>(box->text().size());
  if (length > 0 && box->selectedText().size() == length)
    box->setSelection(length, -length);
  else
    box->setCursorPosition(0);
}

// Runs `keep` on each change of a box's text that reaches it.
class StartKeeper : public QObject {
  Q_OBJECT
 public:
  StartKeeper(QLineEdit* box, std::function<void()> keep) : QObject(box), keep_(std::move(keep)) {}
 public slots:
  void keep() { keep_(); }

 private:
  std::function<void()> keep_;
};

class ProgramStyle : public QProxyStyle {
 public:
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                    const QString& text, QPalette::ColorRole role) const override {
    QProxyStyle::drawItemText(painter, rect, CaptionFlags(painter->fontMetrics(), rect, flags, text), pal, enabled,
                              text, role);
  }

  ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  // The Alt key alone selects the menu bar of the window, and the arrow keys then open its menus.
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  // The menu title the keyboard has selected in the menu bar (after Alt or F10) is drawn as a title whose menu is
  // open, so that the user sees where the arrow keys go (the base style marks only an open one).
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override {
    if (element == CE_MenuBarItem && (option->state & State_Selected) && widget != nullptr && widget->hasFocus()) {
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QStyleOptionMenuItem selected(*item);
        selected.state |= State_Sunken;
        QProxyStyle::drawControl(element, &selected, painter, widget);
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  void polish(QWidget* w) override {
    QProxyStyle::polish(w);
    const char* kind = w->metaObject()->className();
    const bool panel = qobject_cast<QGroupBox*>(w) != nullptr ||
                       ((qstrcmp(kind, "QFrame") == 0 || qstrcmp(kind, "QWidget") == 0) && !w->isWindow() &&
                        holdsControls(w));
    if (panel && !w->objectName().startsWith(QLatin1String("qt_"))) w->setAutoFillBackground(true);
    // A text box shows the start of a text put into it, not its end; the user's typing (which marks the box
    // modified, where a text put in does not) keeps its caret.
    if (auto* box = qobject_cast<QLineEdit*>(w); box != nullptr && !polishedBoxes_.contains(box)) {
      polishedBoxes_.insert(box);
      QObject::connect(box, &QObject::destroyed, this, [this, box] { polishedBoxes_.remove(box); });
      const auto showStart = [box] {
        if (!box->hasFocus() && !box->isModified()) showStartOf(box);
      };
      // A window that fills a box with the box's signals blocked (so that its own change handler does not run)
      // still changes the text: the line control inside the box reports every change, blocked or not.
      if (QObject* control = lineControl(box))
        QObject::connect(control, SIGNAL(textChanged(QString)), new StartKeeper(box, showStart), SLOT(keep()));
      else
        QObject::connect(box, &QLineEdit::textChanged, box, showStart);
      if (!box->hasFocus()) showStartOf(box);
    }
  }
  using QProxyStyle::polish;

 private:
  QSet<const QObject*> polishedBoxes_;
};

}  // namespace

int CaptionFlags(const QFontMetrics& fm, const QRect& room, int flags, const QString& text) {
  if ((flags & Qt::TextWordWrap) != 0 || room.height() < 2 * fm.height() || text.contains(QLatin1Char('\n')))
    return flags;
  if (fm.boundingRect(room, flags, text).width() <= room.width()) return flags;
  return flags | Qt::TextWordWrap;
}

void applyProgramLook() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Qt's own dialogs and buttons (file and colour dialogs, standard buttons, the edit menu of a text box) speak
  // German as the windows do. Without the translation file they keep Qt's English texts.
  auto* qtTexts = new QTranslator(QCoreApplication::instance());
  if (qtTexts->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qtTexts);
  else
    delete qtTexts;
  // One style on every platform, so that a window looks and measures alike in the tests and on screen.
  QApplication::setStyle(new ProgramStyle);
  QFont font(QString::fromLatin1(kProgramFontFamily));
  font.setPointSize(kProgramFontPoints);
  font.setStyleHint(QFont::SansSerif);
  QApplication::setFont(font);
}

void setBold(QWidget* w, bool bold) {
  QFont f = w->font();
  if (f.bold() == bold) return;
  f.setBold(bold);
  w->setFont(f);
}

bool isBold(const QWidget* w) { return w->font().bold(); }

int ButtonWidthFor(const QWidget* button, const QString& caption) {
  const QStyle* style = button->style();
  const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                      style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  return button->fontMetrics().horizontalAdvance(caption) + 2 * margins;
}

int BoldWidthOf(const QWidget* label, const QStringList& texts) {
  QFont bold = label->font();
  bold.setBold(true);
  const QFontMetrics fm(bold);
  int widest = 0;
  for (const QString& t : texts) widest = std::max(widest, fm.boundingRect(QRect(0, 0, 4096, 256), 0, t).width());
  const QMargins m = label->contentsMargins();
  return widest + m.left() + m.right();
}

}  // namespace zav::ui

#include "program_look.moc"
