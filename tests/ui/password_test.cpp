/*
 * Tests for the password window. Each test builds a fresh Fixture, opens the window on its login
 * and link, and drives it with synthetic key, focus and mouse events. They check that the window
 * writes back to the fixture's login only when it is confirmed, that Escape empties the login
 * while the close box leaves it unchanged, and that the factory frame fills in the factory login
 * and warns about it.
 */
#include "master/password.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "support/fake_ui.h"
#include "ui/text_fits.h"

using namespace zav;
using namespace zav::test;

namespace {

// The window reads host and port from the link (shown as "master.local:5001") and starts from, and
// writes back to, the login. The fakes supply the settings and record the message boxes.
struct Fixture {
  Fixture() {
    link.hostName = "master.local";
    link.port = 5001;
    login.userName = "anna";
    login.password = "geheim";
  }
  FakeServices fakes;
  MasterLink link;
  MasterLoginState login;
};

// Sends only a key press with no release; the Return and Escape checks below rely on the press
// alone.
void key(QWidget* w, int k) {
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Delivers a FocusIn event with the Tab reason straight to the widget, so it sees the focus arrive
// as if by Tab even in an inactive window.
void tabInto(QWidget* w) {
  QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

// Presses and releases the left button at point (5, 5) in the widget's own coordinates, with the
// matching global position.
void click(QWidget* w) {
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

}  // namespace

TEST(PasswordWindow, OpensWithThePreviousLoginAndConfirmsByEnter) {
  Fixture f;
  ui::Password w(f.login, f.link, f.fakes.services);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Authentifizierung"));
  EXPECT_EQ(w.masterLabel()->text(), QStringLiteral("master.local:5001"));
  EXPECT_EQ(w.userField()->text(), QStringLiteral("anna"));
  EXPECT_EQ(w.userField()->maxLength(), 30);
  EXPECT_EQ(w.passwordField()->echoMode(), QLineEdit::Password);

  w.userField()->setText(QStringLiteral("bernd"));
  tabInto(w.userField());
  // Puts the caret at 0 first, so that the expected 6 (the length of "geheim") shows that Return
  // moved it to the end.
  w.passwordField()->setCursorPosition(0);
  key(w.userField(), Qt::Key_Return);  // moves to the password with the caret at its end
  EXPECT_EQ(w.passwordField()->cursorPosition(), 6);
  // Return in the user field stores nothing yet: the login keeps its previous name.
  EXPECT_EQ(f.login.userName, "anna");
  EXPECT_TRUE(w.isVisible());

  tabInto(w.passwordField());
  key(w.passwordField(), Qt::Key_Return);  // confirms like OK
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(f.login.userName, "bernd");
  EXPECT_EQ(f.login.password, "geheim");
}

TEST(PasswordWindow, EscapeEmptiesTheLoginAndTheCloseBoxKeepsIt) {
  Fixture esc;
  ui::Password a(esc.login, esc.link, esc.fakes.services);
  a.show();
  // Escape, sent to the user field, closes the window and clears both name and password.
  key(a.userField(), Qt::Key_Escape);
  EXPECT_FALSE(a.isVisible());
  EXPECT_EQ(esc.login.userName, "");
  EXPECT_EQ(esc.login.password, "");

  Fixture box;
  ui::Password b(box.login, box.link, box.fakes.services);
  b.show();
  b.userField()->setText(QStringLiteral("typed"));
  // The close box closes without storing, so the typed name is dropped.
  b.close();
  EXPECT_EQ(box.login.userName, "anna");
  EXPECT_EQ(box.login.password, "geheim");
}

TEST(PasswordWindow, FactoryLoginFromTheSettingsIsFilledInAndWarnedAbout) {
  Fixture f;
  ui::Password w(f.login, f.link, f.fakes.services);
  w.show();
  click(w.factoryFrame());
  EXPECT_EQ(w.userField()->text(), QStringLiteral("servicekeeper"));
  EXPECT_EQ(w.passwordField()->text(), QStringLiteral("mintcove"));
  EXPECT_TRUE(w.isVisible());
  // OK with the factory login left unchanged brings up this warning, titled like the window, and
  // still stores that login.
  f.fakes.ui.expectBox("Dies ist immer noch der Benutzername und das Passwort");
  w.okButton()->click();
  f.fakes.ui.verifyAllShown();
  EXPECT_EQ(f.fakes.ui.shown.at(0).title, "Authentifizierung");
  EXPECT_EQ(f.login.userName, "servicekeeper");

  // The comparison counts letter case, and the default login comes from the settings.
  Fixture upper;
  // A settings value replaces the default factory user. Typing it in capitals then counts as a
  // different name, so OK shows no box.
  upper.fakes.settings.write("ZAVlink", "Startup", "MasterFactoryUser", "werk");
  ui::Password u(upper.login, upper.link, upper.fakes.services);
  u.show();
  click(u.factoryFrame());
  EXPECT_EQ(u.userField()->text(), QStringLiteral("werk"));
  u.userField()->setText(QStringLiteral("WERK"));
  u.okButton()->click();
  EXPECT_TRUE(upper.fakes.ui.shown.empty());
  EXPECT_EQ(upper.login.userName, "WERK");
}

// The labels and the small frame carry their names and captions, each caption whole at the opening size.
TEST(PasswordWindow, LabelsAndTheFactoryFrameCarryTheirNamesAndCaptions) {
  Fixture f;
  ui::Password w(f.login, f.link, f.fakes.services);
  w.show();
  const std::pair<const char*, const char*> labels[] = {
      {"Label4", "Master:"}, {"Label1", "Benutzername:"}, {"Label2", "Passwort:"}};
  for (const auto& [name, caption] : labels) {
    auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), QString::fromLatin1(caption)) << name;
  }
  QGroupBox* frame = w.factoryFrame();
  EXPECT_EQ(frame->objectName(), QStringLiteral("Frame1"));
  EXPECT_EQ(frame->title(), QStringLiteral("Frame1"));
  std::string detail;
  // TextFits writes into detail what does not show whole, and the assertion prints it.
  EXPECT_TRUE(TextFits(frame, detail)) << detail;
  // It stays at the left edge, clear of the labels, between the user-name row and the password row.
  EXPECT_LE(frame->geometry().right(), w.findChild<QLabel*>(QStringLiteral("Label1"))->x());
  EXPECT_GE(frame->y(), w.userField()->y());
  EXPECT_LE(frame->geometry().bottom(), w.passwordField()->geometry().bottom());
}
