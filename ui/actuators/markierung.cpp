/*
 * Shows the marker picker as two frames, one for switched outputs (mode 1) and one for dimmed
 * outputs (mode 2), and makes visible only the one whose mode equals the project's
 * markingPickerMode. Each category of that mode gets a row with a colour square and either a
 * clickable label or, for row 7, a free-text box. A click on a square or label goes to choose,
 * which writes the category's colour and tag into the project globals and accepts. Abbrechen sets
 * the mode to -1 and rejects without touching colour or tag.
 */
#include "actuators/markierung.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "actuators/markers.h"
#include "app_context.h"
#include "live/live_frame.h"
#include "shell/shell_widgets.h"
#include "text.h"

namespace zav::ui {

namespace {

// A square filled with the category's colour that reports a click.
class ColourSquare : public ClickLabel {
 public:
  ColourSquare(std::int32_t colour, QWidget* parent) : ClickLabel(QString(), parent) {
    setFixedSize(px(375), px(375));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ColourOf(colour, this));
    setPalette(p);
    setFrameShape(QFrame::Box);
    // The colour is also kept as a dynamic property of the square.
    setProperty("colourValue", colour);
  }
};

}  // namespace

Markierung::Markierung(AppContext& ctx, QWidget* parent) : Window(parent), ctx_(ctx) {
  setObjectName("Markierung");
  setWindowTitle(QStringLiteral("Markieren der Ausgänge mit Infos"));
  resize(px(3270), px(6615));
  auto* outer = new QVBoxLayout(this);
  const ProjectGlobals& p = ctx_.model().project;
  struct FrameSpec {
    int mode;
    const char* name;
    const char* title;
    const char* heading;
    const char* square;
    const char* label;
    const char* text;
  } specs[] = {{1, "Frame13", "Geschaltete Ausgänge", "Schaltausgänge markieren", "Frame12", "Label3", "Text1"},
               {2, "Frame14", "Gedimmte Ausgänge", "Dimmerausgänge markieren", "Frame15", "Label5", "Text2"}};
  for (const FrameSpec& f : specs) {
    auto* frame = new QGroupBox(QString::fromUtf8(f.title), this);
    frame->setObjectName(f.name);
    auto* grid = new QGridLayout(frame);
    auto* heading = new QLabel(QString::fromUtf8(f.heading), frame);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, 0, 1, 2);
    int line = 1;
    for (const MarkerCategory& c : MarkerCategories(f.mode)) {
      auto* square = new ColourSquare(c.colour, frame);
      square->setObjectName(IndexedName(f.square, c.row));
      grid->addWidget(square, line, 0);
      const int mode = f.mode, row = c.row;
      // Mode and row are copied into locals first so that the lambda holds values, not references
      // to loop variables that end with the loop.
      connect(square, &ClickLabel::clicked, this, [this, mode, row] { choose(mode, row); });
      if (c.row == 7) {
        auto* edit = new QLineEdit(QStringLiteral("Freier Text"), frame);
        edit->setObjectName(f.text);
        // The stored tag is shown only when this frame's mode is the open one and the stored
        // colour is that mode's free-text colour; otherwise the box keeps "Freier Text".
        if (p.markingPickerMode == f.mode && p.markingColour == FreeTextColour(f.mode)) edit->setText(qs(p.markingTag));
        // textEdited fires only on user typing, not on the setText above, so the tag is written
        // into the model on every keystroke, before any square is chosen.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] {
          ctx_.model().project.markingTag = fromQs(edit->text());
        });
        grid->addWidget(edit, line, 1);
        (f.mode == 1 ? text1_ : text2_) = edit;
      } else {
        auto* label = new ClickLabel(QString::fromUtf8(c.label), frame);
        label->setObjectName(IndexedName(f.label, c.row));
        connect(label, &ClickLabel::clicked, this, [this, mode, row] { choose(mode, row); });
        grid->addWidget(label, line, 1);
      }
      ++line;
    }
    // With mode -1 or any value other than 1 or 2, neither frame is visible.
    frame->setVisible(p.markingPickerMode == f.mode);
    outer->addWidget(frame);
  }
  auto* cancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
  cancel->setObjectName("Command6");
  outer->addWidget(cancel);
  connect(cancel, &QPushButton::clicked, this, [this] {
    ctx_.model().project.markingPickerMode = -1;
    reject();
  });
}

void Markierung::choose(int mode, int row) {
  QLineEdit* edit = mode == 1 ? text1_ : text2_;
  // The free text is passed only when the mode has a row-7 box; otherwise an empty string goes in.
  // When no category comes back, colour and tag stay as they were, but the dialog still accepts.
  if (const auto chosen = ChooseMarkerCategory(mode, row, edit ? fromQs(edit->text()) : std::string())) {
    ctx_.model().project.markingColour = chosen->colour;
    ctx_.model().project.markingTag = chosen->tag;
  }
  accept();
}

}  // namespace zav::ui
