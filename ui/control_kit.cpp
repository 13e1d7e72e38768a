#include "control_kit.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QValidator>

#include "widget_events.h"

namespace zav::ui {

void MakeTypedList(QComboBox* box) {
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  // Qt's own matching of the typed text when Enter is pressed or the box is left (without regard to case when
  // a completer was set).
  QLineEdit* text = box->lineEdit();
  QObject::disconnect(text, SIGNAL(editingFinished()), box, SLOT(_q_editingFinished()));
  QObject::disconnect(text, SIGNAL(returnPressed()), box, SLOT(_q_returnPressed()));
}

namespace {

// Swallows the press of the mouse that is being delivered, whose focus change a typed list has refused: the
// control the user clicked neither takes the press nor acts on it. Qt gives the focus to the clicked control
// before the press reaches it (and this filter); the filter lives until the events queued by then have run.
class RefusedPress : public QObject {
 public:
  static void ignoreThePress() {
    auto* filter = new RefusedPress(qApp);
    qApp->installEventFilter(filter);
    QTimer::singleShot(0, filter, [filter] {
      // Out of the way at once: its deletion may wait for the program's outermost loop.
      filter->done_ = true;
      qApp->removeEventFilter(filter);
      filter->deleteLater();
    });
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (done_ || (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)) return false;
    done_ = true;
    return true;
  }

 private:
  using QObject::QObject;
  bool done_ = false;
};

const char* const kCheckProperty = "zavTypedEntryCheck";

// The check of a typed list and whether the list holds a text typed since it last showed an entry the window
// chose or the check accepted (any text the window puts in the box ends that), and the refusal's colour.
class TypedEntryCheck : public QObject {
 public:
  TypedEntryCheck(QComboBox* box, std::function<bool()> check) : QObject(box), box_(box), check_(std::move(check)) {
    QLineEdit* text = box->lineEdit();
    // A change by the user signals textEdited and textChanged with the same text, a change by the window
    // textChanged only (a pick from the drop-down included).
    connect(text, &QLineEdit::textEdited, this, [this](const QString& typed) {
      typed_ = true;
      typedText_ = typed;
    });
    connect(text, &QLineEdit::textChanged, this, [this](const QString& now) {
      if (running_ || now == typedText_) return;
      typed_ = false;
      unmark();
    });
    box->installEventFilter(this);  // an editable list holds the focus itself, its line edit is its proxy
  }

  // The refusal's yellow is the list's background colour while it lasts. The window's colours are in the
  // list's palette too: one it sets meanwhile (a colour of its own, the grey of a disabled list) is kept for
  // the end of the refusal, the yellow staying until then.
  void mark() {
    if (!marked_) {
      own_ = box_->palette();
      ownSet_ = box_->testAttribute(Qt::WA_SetPalette);
    }
    marked_ = true;
    QPalette refused = own_;
    refused.setColor(QPalette::Base, kRefused);
    paint(refused);
  }
  void unmark() {
    if (!marked_) return;
    marked_ = false;
    paint(ownSet_ ? own_ : QPalette());
  }
  // False when the check refuses the typed text; true when it accepts it or nothing waits for it.
  bool run() {
    // A list on its way out of sight in a shown window (its panel hides) is not checked: nobody could correct
    // it there.
    if (!typed_ || running_ || !box_->isEnabled() || (box_->window()->isVisible() && !box_->isVisible())) return true;
    running_ = true;
    const bool accepted = check_();
    running_ = false;
    if (accepted) {
      typed_ = false;
      unmark();
    }
    return accepted;
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::PaletteChange && marked_ && !painting_) {
      // The window's colours, kept under the yellow.
      QPalette set = box_->palette();
      for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = static_cast<QPalette::ColorGroup>(g);
        if (set.color(group, QPalette::Base) == kRefused)
          set.setColor(group, QPalette::Base, own_.color(group, QPalette::Base));
      }
      own_ = set;
      ownSet_ = true;
      mark();
      return false;
    }
    if (e->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || reason == Qt::MenuBarFocusReason)
      return false;
    // The list's drop-down, opening the first time, takes the focus for its entries by an ordinary focus change.
    if (const QWidget* next = QApplication::focusWidget(); next && next->window()->windowType() == Qt::Popup)
      return false;
    if (run()) return false;
    // Refused: the list keeps the focus, so it has not lost it; the click that was to take it does nothing.
    if (reason == Qt::MouseFocusReason) RefusedPress::ignoreThePress();
    return true;
  }

 private:
  QComboBox* box_;
  std::function<bool()> check_;
  bool typed_ = false;
  QString typedText_;
  bool running_ = false;
  bool marked_ = false;
  QPalette own_;  // the list's palette without the refusal's yellow
  bool ownSet_ = false;  // the window has set the list a palette of its own
  bool painting_ = false;
  static inline const QColor kRefused{255, 255, 0};

  void paint(const QPalette& palette) {
    painting_ = true;
    box_->setPalette(palette);
    painting_ = false;
  }
};

TypedEntryCheck* typedEntryCheck(const QComboBox* box) {
  return static_cast<TypedEntryCheck*>(box->property(kCheckProperty).value<QObject*>());
}

}  // namespace

void CheckWhenLeft(QComboBox* box, std::function<bool()> check) {
  QObject* c = new TypedEntryCheck(box, std::move(check));
  box->setProperty(kCheckProperty, QVariant::fromValue(c));
}

bool HasTypedEntryCheck(const QComboBox* box) { return typedEntryCheck(box) != nullptr; }

bool CheckTypedEntries(const QWidget* window) {
  std::vector<TypedEntryCheck*> checks;
  for (const QComboBox* box : window->findChildren<QComboBox*>())
    if (TypedEntryCheck* c = typedEntryCheck(box)) {
      if (box->hasFocus()) checks.insert(checks.begin(), c);
      else checks.push_back(c);
    }
  return std::all_of(checks.begin(), checks.end(), [](TypedEntryCheck* c) { return c->run(); });
}

void MarkRefused(QComboBox* box) {
  if (TypedEntryCheck* c = typedEntryCheck(box)) c->mark();
}

void HoldForCorrection(QComboBox* box, const std::function<void()>& tell) {
  const auto hold = [box] {
    box->setFocus(Qt::OtherFocusReason);
    if (QLineEdit* text = box->lineEdit()) text->selectAll();
  };
  hold();
  tell();
  hold();
}

void MakeCheckList(QListWidget* list) {
  OnEvent(list->viewport(), QEvent::MouseButtonPress, [list](QEvent* e) {
    const auto* press = static_cast<QMouseEvent*>(e);
    if (press->button() != Qt::LeftButton || !list->isEnabled()) return;
    QListWidgetItem* item = list->itemAt(press->position().toPoint());
    if (item && item != list->currentItem() && (item->flags() & Qt::ItemIsEnabled)) list->setCurrentItem(item);
  });
}

namespace {

// The typing limit of a box whose text may be longer than the limit: an edit of the user may lengthen the text
// only up to the limit. Once the box holds the limit or more, typing (or pasting, or an input method) adds
// nothing; deleting works, and a text below the limit takes what fits of an insertion. What the window puts in
// passes whole (`ShowLimitedText` tells the length it puts in).
class TypingLimit : public QValidator {
 public:
  explicit TypingLimit(QLineEdit* box) : QValidator(box) {
    // Emitted once a change is done: the length the next edit starts from.
    connect(box, &QLineEdit::textChanged, this, [this](const QString& now) { before_ = now.size(); });
  }
  void set(int limit, qsizetype shown) {
    limit_ = limit;
    before_ = shown;
  }
  State validate(QString& input, int& pos) const override {
    if (input.size() <= limit_ || input.size() <= before_) return Acceptable;
    // The edit lengthened the text beyond the limit: a box that held the limit or more takes none of it (Qt
    // then restores the text as it was); a shorter one keeps what fits of the insertion, which ends at the caret.
    const qsizetype excess = input.size() - limit_;
    if (before_ >= limit_ || pos < excess) return Invalid;
    input.remove(pos - excess, excess);
    pos -= static_cast<int>(excess);
    return Acceptable;
  }

 private:
  int limit_ = kUnlimitedTyping;
  qsizetype before_ = 0;
};

}  // namespace

void ShowLimitedText(QLineEdit* box, const QString& text, int typingLimit) {
  const int whole = static_cast<int>(text.size());
  auto* limit = box->findChild<TypingLimit*>(QString(), Qt::FindDirectChildrenOnly);
  if (limit == nullptr) {
    limit = new TypingLimit(box);
    box->setValidator(limit);
  }
  limit->set(typingLimit, whole);
  // Widened before the text changes, so that the text shown so far is never cut on the way.
  box->setMaxLength(std::max(box->maxLength(), whole));
  box->setText(text);
  // A new limit puts the text in again, with the caret at its end: the box shows the text's start all the same.
  box->setMaxLength(std::max(typingLimit, whole));
  if (!box->hasFocus()) box->setCursorPosition(0);
}

void PopUpFor(QMenu* menu, const QWidget* button) {
  const QPoint pointer = QCursor::pos();
  const bool onButton = button->rect().contains(button->mapFromGlobal(pointer));
  menu->popup(onButton ? pointer : button->mapToGlobal(QPoint(0, button->height())));
}

void SetOwnStyle(QWidget* w, const QString& declarations) {
  // A selector of the control's name, or else of its exact class (which a tool tip's label, a class of its own,
  // does not match).
  const QString selector = w->objectName().isEmpty() ? QLatin1Char('.') + QLatin1String(w->metaObject()->className())
                                                      : QLatin1Char('#') + w->objectName();
  w->setStyleSheet(selector + QStringLiteral(" { ") + declarations + QStringLiteral(" }"));
}

void MakePressBox(QWidget* box) { box->setContextMenuPolicy(Qt::PreventContextMenu); }

}  // namespace zav::ui
