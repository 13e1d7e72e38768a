#pragma once
// Windows on the screen the user has. A window opens and grows only so far that its whole frame lies on the
// available area of its screen (the screen less its panels and task bars): where it would reach past an edge it
// moves. A window larger than that area keeps the size it is laid out in and shows it in a scrolled view, so that
// every control stays within reach: by the scroll bars, and by the keyboard, since the view follows the keyboard
// where the user moves it. `Window` keeps every window of the program so (window.h); the main window's content lies
// in such a view from the start.
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace zav::ui {

// The frame the window system draws around `window`: its own once it has been framed, else that of another framed
// window of the program (the window it belongs to first; one window manager frames them alike), else none.
QMargins FrameMarginsOf(const QWidget* window);

// Where the client area of `window` may lie: the available area of its screen less the window's frame.
QRect ClientRoomOf(const QWidget* window);

// Moves `window` so that its whole frame lies on the available area of its screen; a window larger than that area
// keeps its top left corner on it.
void MoveOntoScreen(QWidget* window);

// A resizable window larger than the room its screen leaves takes the size of that room; then it moves onto the
// screen.
void FitOntoScreen(QWidget* window);

// A scrolled view of `content` in `parent`: no frame of its own, the content as large as the view where the view is
// larger than the content's minimum size. The view follows the user's keyboard, not the program's: it brings a
// control inside into sight when the user moves the keyboard to it (Tab, Shift+Tab, an arrow key between buttons, a
// shortcut or an underlined letter), and the control that has the keyboard as soon as the user presses a key meant
// for it, before the key acts; in a control larger than the view (a tree taller than the screen) the entry the key
// marked or the text cursor it moved comes into sight once the key has acted. Where the program moves the keyboard
// (a handler's step, the keyboard given back once a control is enabled again or a modal window closed) and where a
// click gives it, the view stays where it is.
QScrollArea* MakeScrolledView(QWidget* content, QWidget* parent);

// The content of the scrolled view into which the controls of `window` moved; nullptr while the window shows whole.
QWidget* ScrolledContentOf(const QWidget* window);

// Keeps a top-level window within its screen: when it shows and whenever its size changes. The first time the window
// is larger than the room its screen leaves, its controls (with their layout, and every control added later) move
// into a scrolled view of the window's size below the window's menu bar, and the window takes the room's size.
class ScreenFit : public QObject {
 public:
  explicit ScreenFit(QWidget* window);

  // The size the window is laid out in: its own size, or that of the scrolled view's content.
  QSize designSize() const;
  // Lays the window out in `size`, fixed (as QWidget::setFixedSize does) or as its size to start with.
  void setDesignSize(QSize size, bool fixed);
  // Sizes and moves the window for the screen it is on.
  void fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void wrap();
  void takeIntoContent(QWidget* child, bool hidden, bool explicitly);

  QWidget* window_;
  QScrollArea* view_ = nullptr;
  QWidget* content_ = nullptr;
  int menuHeight_ = 0;  // a menu bar of the window stays above the view
  bool fixed_ = false;
  bool busy_ = false;
  // The window's limits as the fit left them: a change of them is a new design size set on the window itself.
  QSize setMinimum_, setMaximum_;
};

}  // namespace zav::ui
