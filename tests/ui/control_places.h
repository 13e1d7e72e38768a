#pragma once
// Where each named control of a window stands, and which controls stand elsewhere in another state of the
// window: the tests that a window's columns and rows keep their places whatever its pages show.
#include <QRect>
#include <QWidget>
#include <map>
#include <string>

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

// As ControlPlaces, but only where each control stands across the window and how wide it is: its column.
inline Places ControlColumns(const QWidget* window) {
  Places out = ControlPlaces(window);
  for (auto& [name, place] : out) place = QRect(place.x(), 0, place.width(), 0);
  return out;
}

// The controls shown in both states that stand elsewhere or have another size in `after`, one a line (the first
// twelve); empty when none does.
inline std::string MovedControls(const Places& before, const Places& after) {
  const auto text = [](const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  };
  std::string out;
  int moved = 0;
  for (const auto& [name, place] : before)
    if (const auto it = after.find(name); it != after.end() && it->second != place && ++moved <= 12)
      out += name + ": " + text(place) + " -> " + text(it->second) + "\n";
  if (moved > 12) out += "and " + std::to_string(moved - 12) + " more\n";
  return out;
}

}  // namespace zav::test
