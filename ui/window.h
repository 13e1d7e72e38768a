#pragma once
// The base of every window the program opens modally. It keeps, once for all windows, the keyboard of the
// windows the program was designed on, where Qt's dialogs behave otherwise:
// - no button is a default button by itself: Enter in a text box, a list or a check box clicks nothing;
//   Enter on a button that has the focus clicks that button;
// - a button's own key (Alt and its underlined letter) moves the focus to it before it clicks, as the mouse
//   does, so that the box the user leaves ends its edit first; where that box keeps the focus, as a list
//   does whose typed entry it refuses (`CheckWhenLeft`), the key does nothing;
// - closing the window, by its close box or by `done` (accept, reject), first runs the checks of the typed
//   entries the user has not left yet; where one refuses, the window stays open;
// - Esc does nothing, it does not close the window past its own closing steps;
// - a window that has a default button (Enter clicks it from anywhere in the window) or a cancel button
//   (Esc clicks it) names it;
// - a window whose closing button stores or checks what the user typed names it as its close button: the
//   window's close box then clicks it, so that closing by the frame drops nothing and keeps the window open
//   where that button refuses; while it cannot be clicked (hidden or disabled) the close box does nothing;
// - Tab and Shift+Tab pass over controls that lie out of sight (in a panel parked outside the window until
//   it is needed, or under a panel shown over them), so that no key reaches a control the user cannot see;
// - a control disabled while it has the keyboard keeps it (`KeepsKeyboardOnDisabledControl`, keyboard.h);
// - a window that talks to the master holds itself open while its exchange runs (`ExchangeHold`): the
//   exchange lets window events run while it waits, and a close that came then would leave its answers,
//   messages and later steps to a window the user no longer sees. The close box, Alt+F4, Esc and the
//   closing buttons do nothing meanwhile; once the exchange has ended the window closes as before.
// It keeps every window on the user's screen (screen_fit.h): a window opens and grows only so far that its whole
// frame lies on the screen, and moves where it would reach past an edge; a window larger than the screen keeps its
// size and shows it scrolled. Its size (`size`, `width`, `height`, `resize`, `setFixedSize`) is therefore the size
// it is laid out in, whatever part of it the screen shows.
#include <QAbstractButton>
#include <QDialog>
#include <QSize>
#include <QPointer>
#include <QPushButton>

class QCloseEvent;
class QKeyEvent;

namespace zav::ui {

class ScreenFit;

class Window : public QDialog {
  Q_OBJECT
 public:
  explicit Window(QWidget* parent = nullptr);

  // The button that Enter clicks wherever the focus is (a null pointer: none). It is also drawn as the
  // default button.
  void setDefaultButton(QPushButton* button);
  QPushButton* defaultButton() const { return defaultButton_; }
  // The button that Esc clicks (a null pointer: none). A disabled button, or one in a hidden panel, is not
  // clicked; a hidden button in a shown panel is (a button that only serves the key).
  void setCancelButton(QAbstractButton* button);
  QAbstractButton* cancelButton() const { return cancelButton_; }
  // The button that the window's close box clicks (a null pointer: the close box closes the window).
  void setCloseButton(QAbstractButton* button);
  QAbstractButton* closeButton() const { return closeButton_; }

  void setVisible(bool visible) override;
  // Closes the window unless an exchange holds it open (then nothing happens).
  void done(int result) override;

  // The size the window is laid out in; a screen smaller than it shows it scrolled.
  QSize size() const;
  int width() const { return size().width(); }
  int height() const { return size().height(); }
  void resize(int w, int h) { resize(QSize(w, h)); }
  void resize(const QSize& size);
  void setFixedSize(int w, int h) { setFixedSize(QSize(w, h)); }
  void setFixedSize(const QSize& size);

 protected:
  // Holds the window open for as long as it lives (one for each exchange; they may nest).
  class ExchangeHold {
   public:
    explicit ExchangeHold(Window& w) : w_(w) { ++w_.exchangeHolds_; }
    ~ExchangeHold() { --w_.exchangeHolds_; }
    ExchangeHold(const ExchangeHold&) = delete;
    ExchangeHold& operator=(const ExchangeHold&) = delete;

   private:
    Window& w_;
  };
  // An exchange of the window with the master is running.
  bool exchangeRunning() const { return exchangeHolds_ > 0; }

  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // Turns Qt's automatic default buttons off on every push button of the window.
  void clearAutomaticDefaults();

  QPointer<QPushButton> defaultButton_;
  QPointer<QAbstractButton> cancelButton_;
  QPointer<QAbstractButton> closeButton_;
  int exchangeHolds_ = 0;
  ScreenFit* screenFit_;
};

// The keys of the buttons of `window` (every button now in it, not those of a window of its own inside it): Enter
// on a push button that has the focus clicks it, as Space does; a button's own key (Alt and its underlined
// letter) moves the focus to it before it clicks, and does nothing where the box the user leaves keeps the focus.
// `Window` keeps them for its buttons each time it shows; a window of another kind calls this once its buttons
// are made.
void KeepButtonKeys(QWidget* window);

// Runs `dialog` modally (QDialog::exec) and, once it has closed, gives the focus back to the window the user was
// in when it opened (GiveFocusBack). Every modal window and dialog of the program runs through it.
int ExecModal(QDialog& dialog);
// Makes `owner`, the window a modal window or message box came from, the active window again once that has
// closed, as a window manager does; where none does (a bare X server), the keyboard would otherwise reach no
// window until the user clicked one. Nothing where `owner` is gone, hidden or active already.
void GiveFocusBack(QWidget* owner);

}  // namespace zav::ui
