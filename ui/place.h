#pragma once
// Placing a control as the windows lay them out: parent, object name and geometry in pixels in one call.
#include <QSizePolicy>
#include <QString>
#include <QWidget>
#include <initializer_list>

namespace zav::ui {

template <class W>
W* place(W* w, QWidget* parent, const QString& name, int x, int y, int width, int height) {
  w->setParent(parent);
  w->setObjectName(name);
  w->setGeometry(x, y, width, height);
  return w;
}

template <class W>
W* place(W* w, QWidget* parent, const char* name, int x, int y, int width, int height) {
  return place(w, parent, QString::fromLatin1(name), x, y, width, height);
}

// Shows a row marker (a label lying behind the rows of a grid) at the height of `row`, as wide as the marker's
// parent; `row` is a control of that row in the same parent.
inline void ShowRowMarker(QWidget* marker, const QWidget* row) {
  marker->setGeometry(0, row->y(), marker->parentWidget()->width(), row->height());
  marker->lower();
  marker->show();
}

// Controls that a view shows and hides keep their room in its layout while hidden, so that no column or row of
// the view moves when they show or hide.
inline void KeepRoomWhenHidden(std::initializer_list<QWidget*> controls) {
  for (QWidget* w : controls) {
    QSizePolicy keep = w->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    w->setSizePolicy(keep);
  }
}

// A control's plain name; a new control given its window name; the name "<name>_<k>" of element k of a control
// array.
inline QString named(const char* name) { return QString::fromLatin1(name); }
template <class W>
W* named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}
inline QString indexed(const char* name, int k) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(k); }

}  // namespace zav::ui
