#pragma once
// What the live windows share on the Qt side: the connecting text, colours of the model, the logo picture
// that unfolds the trace, and twips.
#include <QColor>
#include <QFrame>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "master/master_link.h"
#include "model/text_table.h"
#include "twips.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace zav::ui {

class Window;

// "Verbindet mit <ip>:<port> ...".
QString ConnectingText(const MasterLink& link);
// A ColourValue (red in the low byte; a system colour when the top bit is set) as a Qt colour.
QColor ColourOf(std::int32_t value, const QWidget* w);
// Fills a frame or panel with a solid colour.
void FillFrame(QWidget* f, std::int32_t value);

// The name of element index of a control array ("Text1_3").
QString IndexedName(const char* base, int index);
// The text at index of a model table; the empty text for an index outside it.
inline TextView TableText(const TextStore& table, int index) { return TextAt(table, index); }
// The hidden light-yellow box of the connecting text.
QLineEdit* MakeConnectingBox(QWidget* parent);
// A locked multi-line box without line wrapping (trace boxes and listings).
QPlainTextEdit* MakeTextBox(QWidget* parent, const char* name);

// Folds or unfolds a window whose picture uncovers a lower part (a trace box and its buttons): the window
// takes the given size in twips, and the controls of the lower part show only while it is unfolded, so that
// nothing of them peeps out below the folded window.
void ShowUnfolded(Window* window, int widthTwips, int heightTwips, bool unfolded,
                  std::initializer_list<QWidget*> lowerPart);

// The window's logo: a small schematic picture drawn here; a click unfolds the trace.
class LogoPicture : public QFrame {
  Q_OBJECT
 public:
  explicit LogoPicture(QWidget* parent = nullptr);
 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace zav::ui
