#pragma once
// Small widget helpers of the action editor's source files: control-array names, ColourValue backgrounds
// and list filling without running the list's handlers.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QPalette>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "place.h"
#include "text.h"

namespace zav::ui::editor {

inline std::size_t u(int v) { return static_cast<std::size_t>(v); }

// "Check3_2": the name of element 2 of the control array Check3.
inline QString arrayName(const char* name, int i) { return QString("%1_%2").arg(name).arg(i); }

// A ColourValue (red in the low byte); system colours (top bit set) show as the window background.
inline QColor toQColor(std::int32_t c) {
  if (c < 0) return QApplication::palette().color(QPalette::Base);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline void setBackground(QWidget* w, std::int32_t colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, toQColor(colour));
  p.setColor(QPalette::Button, toQColor(colour));
  p.setColor(QPalette::Window, toQColor(colour));
  w->setAutoFillBackground(true);
  w->setPalette(p);
}

inline void resetBackground(QWidget* w) { w->setPalette(QApplication::palette()); }

inline void fillCombo(QComboBox* box, const std::vector<std::string>& entries) {
  QSignalBlocker block(box);
  box->clear();
  for (const auto& e : entries) box->addItem(qs(e));
}

inline void selectPosition(QComboBox* box, int position) {
  QSignalBlocker block(box);
  box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
}

// Makes a list at least as wide as it needs to show the widest of `texts` whole, whatever it holds now.
inline void FitWidestEntry(QComboBox* box, const QStringList& texts) {
  const QFontMetrics fm(box->font());
  int widest = 0;
  for (const QString& t : texts) widest = std::max(widest, fm.horizontalAdvance(t));
  QStyleOptionComboBox opt;
  opt.initFrom(box);
  box->setMinimumWidth(
      box->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(widest, fm.height()), box).width());
}

// The rows of a view's grid stand right under their headings: the room left over goes below them, to the
// first free row.
inline void PackRows(QGridLayout* g, int firstFreeRow) { g->setRowStretch(firstFreeRow, 1); }

}  // namespace zav::ui::editor
