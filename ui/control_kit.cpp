#include "control_kit.h"

#include <algorithm>

#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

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

void MakeCheckList(QListWidget* list) {
  OnEvent(list->viewport(), QEvent::MouseButtonPress, [list](QEvent* e) {
    const auto* press = static_cast<QMouseEvent*>(e);
    if (press->button() != Qt::LeftButton || !list->isEnabled()) return;
    QListWidgetItem* item = list->itemAt(press->position().toPoint());
    if (item && item != list->currentItem() && (item->flags() & Qt::ItemIsEnabled)) list->setCurrentItem(item);
  });
}

void ShowLimitedText(QLineEdit* box, const QString& text, int typingLimit) {
  const int whole = static_cast<int>(text.size());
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

void MakePressBox(QWidget* box) { box->setContextMenuPolicy(Qt::PreventContextMenu); }

}  // namespace zav::ui
