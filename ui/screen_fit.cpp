#include "screen_fit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "keyboard.h"

namespace zav::ui {

namespace {

const char* const kViewName = "qt_screen_fit_view";
const char* const kContentName = "qt_screen_fit_content";

// The margins of a window framed by the window system; none where it is not framed (yet).
QMargins ownFrame(const QWidget* window) {
  if (!window->isVisible() || window->windowHandle() == nullptr) return {};
  return window->windowHandle()->frameMargins();
}

// Scrolls `bar` of a view `room` pixels long so that the stretch of the content from `start`, `length` pixels long,
// shows: whole where it fits, with a margin of up to 8 pixels around it (less where it only just fits); where it does
// not fit, its start, unless a part of it shows already.
void showStretch(QScrollBar* bar, int start, int length, int room) {
  const int from = bar->value();
  if (length > room) {
    if (start >= from + room || start + length <= from) bar->setValue(start);
    return;
  }
  const int margin = std::min((room - length) / 2, 8);
  if (start - margin < from)
    bar->setValue(start - margin);
  else if (start + length + margin > from + room)
    bar->setValue(start + length + margin - room);
}

// Brings the part `part` of `control` (in the control's coordinates; the whole control for none) into sight in each
// scrolled view it lies in.
void bringIntoSight(QWidget* control, QRect part = {}) {
  if (part.isNull()) part = control->rect();
  for (QWidget* p = control->parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget()) {
    auto* view = qobject_cast<QScrollArea*>(p);
    if (view == nullptr || view->objectName() != QLatin1String(kViewName) || view->widget() == nullptr ||
        !view->widget()->isAncestorOf(control))
      continue;
    const QPoint at = control->mapTo(view->widget(), part.topLeft());
    showStretch(view->horizontalScrollBar(), at.x(), part.width(), view->viewport()->width());
    showStretch(view->verticalScrollBar(), at.y(), part.height(), view->viewport()->height());
  }
}

// Where a key acts within `control`: the marked entry of a list or tree, the cursor of a text box, in the control's
// coordinates and as far as the control shows it; an empty rectangle for other controls, which a key acts on whole.
QRect keyedPart(QWidget* control) {
  QRect part;
  QWidget* shownIn = nullptr;
  if (auto* items = qobject_cast<QAbstractItemView*>(control); items != nullptr && items->currentIndex().isValid()) {
    part = items->visualRect(items->currentIndex());
    shownIn = items->viewport();
  } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
    part = text->cursorRect();
    shownIn = text->viewport();
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    part = plain->cursorRect();
    shownIn = plain->viewport();
  }
  if (shownIn == nullptr) return {};
  part = part.intersected(shownIn->rect());
  return part.isEmpty() ? QRect() : part.translated(shownIn->mapTo(control, QPoint(0, 0)));
}

// Once a key has acted on a control larger than the view, what it acted on comes into sight: the mark moved by an
// arrow key through a tree taller than the screen, the cursor of a long text.
void bringKeyedPartIntoSight(QWidget* control) {
  QTimer::singleShot(0, control, [c = QPointer<QWidget>(control)] {
    if (!c || !c->isVisible() || c != QApplication::focusWidget()) return;
    if (const QRect part = keyedPart(c); !part.isEmpty()) bringIntoSight(c, part);
  });
}

// The scrolled views follow the user's keyboard (screen_fit.h), told by the reason Qt gives for each move of the
// keyboard. The user's are Tab and Shift+Tab, which the arrow keys between buttons also give, and the shortcuts. The
// program's are every other: a handler's setFocus, the keyboard keeper's give-back, the window activated (by a
// modal window closing, or by the window system as the user comes back to it, who then finds the window as they
// left it), a menu or list closing; and Qt's move on from a control that a step hid, which it gives as Tab. A click
// does not scroll, so that the control clicked stays under the mouse until the button is released.
class KeyboardFollower : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (e->type()) {
      case QEvent::FocusOut:
        // Qt tells the control that loses the keyboard once the one that takes it is known.
        movedOnFromHidden_ = w->isVisible() ? nullptr : QApplication::focusWidget();
        break;
      case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        const bool byUser = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
        if (byUser && w != movedOnFromHidden_ && QGuiApplication::mouseButtons() == Qt::NoButton) bringIntoSight(w);
        movedOnFromHidden_ = nullptr;
        break;
      }
      case QEvent::KeyPress:
        if (w == QApplication::focusWidget() && KeyMeantForControl(w, static_cast<QKeyEvent*>(e))) {
          bringIntoSight(w);
          bringKeyedPartIntoSight(w);
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // The control to which Qt moves the keyboard on from one that a step hid.
  QPointer<QWidget> movedOnFromHidden_;
};

// The view of a window's content. Moving the keyboard is left to the window, which moves it by the user's keys and
// by the program's steps alike (Qt's view would bring every control it moves the keyboard to into sight).
class ScrolledView : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

 protected:
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

void FollowTheUsersKeyboard() {
  static QPointer<KeyboardFollower> follower;
  if (follower || qApp == nullptr) return;
  follower = new KeyboardFollower(qApp);
  qApp->installEventFilter(follower);
}

}  // namespace

QMargins FrameMarginsOf(const QWidget* window) {
  if (QMargins m = ownFrame(window); !m.isNull()) return m;
  for (const QWidget* p = window->parentWidget(); p != nullptr; p = p->parentWidget())
    if (QMargins m = ownFrame(p->window()); !m.isNull()) return m;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (QMargins m = ownFrame(w); w != window && !m.isNull()) return m;
  return {};
}

QRect ClientRoomOf(const QWidget* window) {
  return window->screen()->availableGeometry().marginsRemoved(FrameMarginsOf(window));
}

void MoveOntoScreen(QWidget* window) {
  const QRect room = ClientRoomOf(window);
  const QRect client = window->geometry();
  // The client area keeps to the room; where it is larger, its top left corner does.
  const int x = std::max(room.left(), std::min(client.x(), room.right() + 1 - client.width()));
  const int y = std::max(room.top(), std::min(client.y(), room.bottom() + 1 - client.height()));
  if (x != client.x() || y != client.y()) window->setGeometry(x, y, client.width(), client.height());
}

void FitOntoScreen(QWidget* window) {
  const QSize room = ClientRoomOf(window).size();
  const QSize size = window->size();
  if (size.width() > room.width() || size.height() > room.height()) window->resize(size.boundedTo(room));
  MoveOntoScreen(window);
}

QScrollArea* MakeScrolledView(QWidget* content, QWidget* parent) {
  auto* view = new ScrolledView(parent);
  view->setObjectName(QLatin1String(kViewName));
  view->setFrameShape(QFrame::NoFrame);
  view->setFocusPolicy(Qt::NoFocus);
  view->setWidgetResizable(true);
  view->setWidget(content);
  FollowTheUsersKeyboard();
  return view;
}

QWidget* ScrolledContentOf(const QWidget* window) {
  auto* view = window->findChild<QScrollArea*>(QLatin1String(kViewName), Qt::FindDirectChildrenOnly);
  return view != nullptr && view->widget() != nullptr && view->widget()->objectName() == QLatin1String(kContentName)
             ? view->widget()
             : nullptr;
}

ScreenFit::ScreenFit(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

QSize ScreenFit::designSize() const {
  return content_ != nullptr ? content_->size() + QSize(0, menuHeight_) : window_->QWidget::size();
}

void ScreenFit::setDesignSize(QSize size, bool fixed) {
  if (content_ == nullptr) {
    if (fixed)
      window_->QWidget::setFixedSize(size);
    else
      window_->QWidget::resize(size);
  } else {
    fixed_ = fixed;
    const QSize laidOut = size - QSize(0, menuHeight_);
    content_->setMinimumSize(laidOut);
    content_->setMaximumSize(fixed ? laidOut : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    content_->resize(laidOut);
  }
  if (window_->isVisible()) fit();
}

void ScreenFit::fit() {
  if (busy_ || !window_->isVisible()) return;
  busy_ = true;
  const QSize room = ClientRoomOf(window_).size();
  QSize need = designSize();
  const bool wrapped = content_ == nullptr && (need.width() > room.width() || need.height() > room.height());
  if (wrapped) wrap();
  if (content_ != nullptr) {
    need = content_->minimumSize().expandedTo(content_->minimumSizeHint()) + QSize(0, menuHeight_);
    // A scroll bar takes room from the other direction.
    const int bar = view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
    bool across = need.width() > room.width(), down = need.height() > room.height();
    if (across && !down) down = need.height() + bar > room.height();
    if (down && !across) across = need.width() + bar > room.width();
    const QSize fitted(std::min(need.width() + (down ? bar : 0), room.width()),
                       std::min(need.height() + (across ? bar : 0), room.height()));
    if (fixed_) {
      window_->QWidget::setFixedSize(fitted);
    } else {
      window_->setMinimumSize(QSize(0, 0));
      window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      // The user sizes the window within the room; it starts at the size that shows the most of its content.
      const QSize now = window_->QWidget::size();
      if (wrapped)
        window_->QWidget::resize(fitted);
      else if (now.width() > room.width() || now.height() > room.height())
        window_->QWidget::resize(now.boundedTo(room));
    }
    setMinimum_ = window_->minimumSize();
    setMaximum_ = window_->maximumSize();
  }
  MoveOntoScreen(window_);
  busy_ = false;
}

// The window's controls move into the content of a scrolled view, each where it was and as it was shown; the
// window's layout goes with them. The content keeps the window's size as laid out.
void ScreenFit::wrap() {
  const QSize design = window_->QWidget::size();
  fixed_ = window_->minimumSize() == window_->maximumSize();
  struct Child {
    QWidget* w;
    bool hidden, explicitly;
  };
  std::vector<Child> children;
  for (QObject* o : window_->children())
    if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && !w->isWindow())
      children.push_back({w, w->isHidden(), w->testAttribute(Qt::WA_WState_ExplicitShowHide)});
  // The window's menu bar stays above the view; the rest of its size is the content's.
  QLayout* layout = window_->layout();
  QWidget* menu = layout != nullptr ? layout->menuBar() : nullptr;
  if (menu != nullptr) {
    menuHeight_ = menu->height();
    layout->setMenuBar(nullptr);
  }
  const QSize laidOut = design - QSize(0, menuHeight_);
  // The content lies in the window before the controls move, so that they stay in the window's keyboard order.
  content_ = new QWidget;
  content_->setObjectName(QLatin1String(kContentName));
  content_->installEventFilter(this);
  content_->setMinimumSize(laidOut);
  if (fixed_) content_->setMaximumSize(laidOut);
  content_->resize(laidOut);
  view_ = MakeScrolledView(content_, window_);
  if (layout != nullptr) content_->setLayout(layout);
  for (const Child& c : children)
    if (c.w != menu) takeIntoContent(c.w, c.hidden, c.explicitly);
  auto* frame = new QVBoxLayout(window_);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->setSpacing(0);
  frame->setSizeConstraint(QLayout::SetNoConstraint);
  frame->setMenuBar(menu);
  frame->addWidget(view_);
  view_->show();
}

void ScreenFit::takeIntoContent(QWidget* child, bool hidden, bool explicitly) {
  if (child->parentWidget() != content_) child->setParent(content_);
  if (!hidden)
    child->show();
  else if (!explicitly)
    child->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* e) {
  // The content laid out anew by its layout: the window follows.
  if (watched == content_ && e->type() == QEvent::Resize && !busy_) fit();
  if (watched != window_) return false;
  switch (e->type()) {
    case QEvent::Show:
      fit();
      // Once the window system has framed the window, its frame is known.
      QTimer::singleShot(0, this, [this] { fit(); });
      break;
    case QEvent::Resize:
      if (busy_ || !window_->isVisible()) break;
      // Limits set on the window itself lay the content out anew; otherwise the window only changed its view.
      if (content_ != nullptr && window_->minimumSize() == window_->maximumSize() &&
          (window_->minimumSize() != setMinimum_ || window_->maximumSize() != setMaximum_))
        setDesignSize(window_->minimumSize(), true);
      else
        fit();
      break;
    case QEvent::ChildAdded:
      // A control made after the controls moved joins them once it is made.
      if (content_ != nullptr)
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()))
          QTimer::singleShot(0, this, [this, c = QPointer<QWidget>(child)] {
            if (c && c->parentWidget() == window_ && !c->isWindow() && c != view_)
              takeIntoContent(c, c->isHidden(), c->testAttribute(Qt::WA_WState_ExplicitShowHide));
          });
      break;
    default:
      break;
  }
  return false;
}

}  // namespace zav::ui
