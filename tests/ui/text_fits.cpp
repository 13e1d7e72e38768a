/*
 * Measures whether a control's text is drawn whole in the room its style gives it. TextFits takes
 * the room and drawing flags for labels, push buttons, check and radio buttons, group-box titles
 * and closed combo boxes from the widget's QStyle. A line edit is judged instead by whether the
 * start of its text shows. Captions first pass their flags through ui::CaptionFlags; drawnFits
 * then compares QFontMetrics::boundingRect with the room and writes the needed and available sizes
 * into detail. ShowsWhole is stricter for line edits and plain text boxes and otherwise defers to
 * TextFits. Any other widget counts as fitting.
 */
#include "ui/text_fits.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

#include "program_look.h"

namespace zav::test {

namespace {

// The room a text drawn with `flags` takes: false and the detail when it does not fit.
bool drawnFits(const QFontMetrics& fm, const QRect& room, int flags, const QString& text, std::string& detail) {
  // The room is the starting rectangle, so a word-wrapped text breaks at the room's width. Such a
  // text can then fail only by its height.
  const QRect need = fm.boundingRect(room, flags, text);
  if (need.width() <= room.width() && need.height() <= room.height()) return true;
  // detail reads, for example, "Abc" needs 40x16 px, has 30x16. It is written only when the text
  // does not fit.
  detail = "\"" + text.toStdString() + "\" needs " + std::to_string(need.width()) + "x" +
           std::to_string(need.height()) + " px, has " + std::to_string(room.width()) + "x" +
           std::to_string(room.height());
  return false;
}

// The room a control's caption takes, drawn as the program draws captions.
bool fits(const QFontMetrics& fm, const QRect& room, int flags, const QString& text, std::string& detail) {
  // The flags are adjusted by ui::CaptionFlags with the same metrics, room and text, and the text
  // is measured with the result.
  return drawnFits(fm, room, ui::CaptionFlags(fm, room, flags, text), text, detail);
}

// The width a text box shows of its text.
int textRoom(const QLineEdit* e) { return e->contentsRect().width() - 4; }

}  // namespace

bool TextFits(QWidget* w, std::string& detail) {
  const QFontMetrics fm(w->font());
  if (auto* l = qobject_cast<QLabel*>(w)) {
    // Empty labels and rich text are let through, because plain-text metrics cannot measure
    // markup.
    if (l->text().isEmpty() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
      return true;
    const int m = l->margin();
    // contentsRect already leaves out the frame. The label's margin is then taken from each of the
    // four sides.
    const QRect room = l->contentsRect().adjusted(m, m, -m, -m);
    int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    // A label with a buddy treats "&" as a mnemonic marker that is not drawn, so it is measured
    // that way.
    if (l->buddy() != nullptr) flags |= Qt::TextShowMnemonic;
    return fits(fm, room, flags, l->text(), detail);
  }
  if (auto* b = qobject_cast<QPushButton*>(w)) {
    if (b->text().isEmpty()) return true;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (b->isFlat()) opt.features |= QStyleOptionButton::Flat;
    QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    // An icon takes its width plus 4 px from the left of the room that the text has.
    if (!b->icon().isNull()) room.setLeft(room.left() + b->iconSize().width() + 4);
    return fits(fm, room, Qt::AlignCenter | Qt::TextShowMnemonic, b->text(), detail);
  }
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
    auto* b = static_cast<QAbstractButton*>(w);
    if (b->text().isEmpty()) return true;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
    const QRect room =
        b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
    return fits(fm, room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, b->text(), detail);
  }
  if (auto* g = qobject_cast<QGroupBox*>(w)) {
    if (g->title().isEmpty()) return true;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    // Clipped to the box, so a title that the style places beyond the box's width counts as cut.
    const QRect room = label.intersected(g->rect());
    // Blanks at the end of a caption (a site left empty) take no room that could be cut.
    QString title = g->title();
    while (title.endsWith(QLatin1Char(' '))) title.chop(1);
    return fits(fm, room, Qt::AlignLeft | Qt::TextShowMnemonic, title, detail);
  }
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    // A text box scrolls a long text; shown without the focus, it shows the text's start.
    if (e->hasFocus() || e->cursorPosition() == 0 || e->echoMode() != QLineEdit::Normal) return true;
    if (fm.horizontalAdvance(e->text()) <= textRoom(e)) return true;
    detail = "\"" + e->text().toStdString() + "\" shows its end, not its start";
    return false;
  }
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->isEditable() || c->currentText().isEmpty()) return true;
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    // With editable false, the style gives the field rectangle of a closed list.
    opt.editable = false;
    const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    return fits(fm, room, Qt::AlignLeft | Qt::AlignVCenter, c->currentText(), detail);
  }
  return true;
}

bool CaptionFits(const QFont& font, const QRect& room, int flags, const QString& text, std::string& detail) {
  return drawnFits(QFontMetrics(font), room, flags, text, detail);
}

bool ShowsWhole(QWidget* w, std::string& detail) {
  if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
    const QFontMetrics fm(box->document()->defaultFont());
    // The viewport width less the document margin on both sides. Each line is measured unwrapped,
    // so a line wider than this would need sideways scrolling.
    const int room = box->viewport()->width() - 2 * static_cast<int>(box->document()->documentMargin());
    for (const QString& line : box->toPlainText().split(QLatin1Char('\n'))) {
      const int need = fm.horizontalAdvance(line);
      if (need <= room) continue;
      detail = "\"" + line.toStdString() + "\" needs " + std::to_string(need) + " px, has " + std::to_string(room);
      return false;
    }
    return true;
  }
  auto* e = qobject_cast<QLineEdit*>(w);
  // Every widget other than a plain text box or a line edit is judged as TextFits judges it.
  if (e == nullptr) return TextFits(w, detail);
  const int need = QFontMetrics(e->font()).horizontalAdvance(e->text());
  if (need <= textRoom(e)) return true;
  detail = "\"" + e->text().toStdString() + "\" needs " + std::to_string(need) + " px, has " +
           std::to_string(textRoom(e));
  return false;
}

}  // namespace zav::test
