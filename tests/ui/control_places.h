#pragma once
// Where each named control of a window stands, and which controls stand elsewhere in another state of the
// window: the tests that a window's columns and rows keep their places whatever its pages show; and the controls
// that lie on the border or the title of a frame instead of within it.
#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

namespace zav::test {

using Places = std::map<std::string, QRect>;

// The named controls the window shows, each with its place in window coordinates; Qt's own parts left out.
inline Places ControlPlaces(const QWidget* window) {
  Places out;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !w->isVisibleTo(window)) continue;
    out[name.toStdString()] = QRect(w->mapTo(window, QPoint(0, 0)), w->size());
  }
  return out;
}

// A place as the tests report it: "x,y wxh".
inline std::string RectText(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// The controls shown in both states that stand elsewhere or have another size in `after`, one a line (the first
// twelve); empty when none does.
inline std::string MovedControls(const Places& before, const Places& after) {
  std::string out;
  int moved = 0;
  for (const auto& [name, place] : before)
    if (const auto it = after.find(name); it != after.end() && it->second != place && ++moved <= 12)
      out += name + ": " + RectText(place) + " -> " + RectText(it->second) + "\n";
  if (moved > 12) out += "and " + std::to_string(moved - 12) + " more\n";
  return out;
}

// A frame's part (its title, its inside) in the coordinates of `root`.
inline QRect FramePart(const QGroupBox* g, QStyle::SubControl part, const QWidget* root) {
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, part, g);
  return QRect(g->mapTo(root, r.topLeft()), r.size());
}

// True when `top` is painted after `below`: it comes later among the children of their nearest common parent.
inline bool PaintedAfter(const QWidget* top, const QWidget* below) {
  const QWidget* common = top->parentWidget();
  while (common != nullptr && !common->isAncestorOf(below)) common = common->parentWidget();
  if (common == nullptr) return false;
  const auto branch = [common](const QWidget* w) {
    while (w->parentWidget() != common) w = w->parentWidget();
    return const_cast<QWidget*>(w);
  };
  return common->children().indexOf(branch(top)) > common->children().indexOf(branch(below));
}

// The controls shown in `root` that lie on the border or the title of one of its frames (group boxes), one a
// line; empty when none does. A control inside a frame, or drawn over it, must lie within the frame's inside;
// a frame's title counts as a control of its own. A frame drawn over a control covers it and is not looked at.
inline std::string ControlsOnFrameBorders(const QWidget* root) {
  std::vector<const QGroupBox*> frames;
  std::vector<std::pair<const QWidget*, QRect>> controls;
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(root)) continue;
    // Qt's own parts, and the parts of a compound control (a spin box's arrows), are the control's business.
    const auto container = [](const QWidget* p) {
      const char* cls = p->metaObject()->className();
      return qobject_cast<const QGroupBox*>(p) || qstrcmp(cls, "QWidget") == 0 || qstrcmp(cls, "QFrame") == 0;
    };
    bool part = w->objectName().startsWith(QLatin1String("qt_"));
    for (const QWidget* p = w->parentWidget(); p != root && !part; p = p->parentWidget())
      part = !container(p) || p->objectName().startsWith(QLatin1String("qt_"));
    if (part) continue;
    const char* cls = w->metaObject()->className();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
      frames.push_back(g);
      if (!g->title().isEmpty()) controls.emplace_back(w, FramePart(g, QStyle::SC_GroupBoxLabel, root));
    } else if (qstrcmp(cls, "QWidget") != 0 && qstrcmp(cls, "QFrame") != 0) {
      controls.emplace_back(w, QRect(w->mapTo(root, QPoint(0, 0)), w->size()));
    }
  }
  if (auto* g = qobject_cast<const QGroupBox*>(root)) frames.push_back(g);
  // A control by its name, or by its caption where it has none.
  const auto describe = [](const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName().toStdString();
    if (auto* l = qobject_cast<const QLabel*>(w)) return "\"" + l->text().toStdString() + "\"";
    return std::string(w->metaObject()->className());
  };
  std::string out;
  for (const QGroupBox* g : frames) {
    const QRect outer(g->mapTo(root, QPoint(0, 0)), g->size());
    const QRect inside = FramePart(g, QStyle::SC_GroupBoxContents, root);
    for (const auto& [w, place] : controls) {
      if (w == g || w->isAncestorOf(g)) continue;
      if (!g->isAncestorOf(w) && (!outer.intersects(place) || !PaintedAfter(w, g))) continue;
      if (inside.contains(place)) continue;
      out += describe(w) + " on the border of " + describe(g) + "\n";
    }
  }
  return out;
}

}  // namespace zav::test
