/*
 * Builds a modal viewer with a page list on the left and a stack of drawn pictures on the right.
 * Every picture page is built up front into the stack, followed by one extra no-view label at
 * index kPicturePages; showPage maps any number outside the pages to that label. The project's
 * picturePage decides, through PictureViewerOpening, whether the list is filled and which row
 * starts selected. Each list item carries its page number in Qt::UserRole, so a row number and the
 * page it shows need not match.
 */
#include "shell/fotos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include "app_context.h"
#include "shell/shell_widgets.h"
#include "shell/module_pages.h"
#include "shell/module_pictures.h"
#include "shell/shell_pictures.h"
#include "text.h"
#include "widget_events.h"

namespace zav::ui {

namespace {

QLabel* picture(const QPixmap& pm, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setPixmap(pm);
  return l;
}

// A caption under or beside a picture: as wide as its column, on as many lines as it needs.
QLabel* plain(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  return l;
}

// Joins a page's note lines with LF into one caption.
QString noteText(int page) {
  QStringList lines;
  for (const auto& l : PicturePageNote(page)) lines << qs(l);
  return lines.join(QLatin1Char('\n'));
}

struct RailModule {
  ModuleKind kind;
  int channels;
};

// Maps a rail-module page to the kind and channel count drawn in its connection diagram. For
// example, page 8 gives Motor with 4 channels, and a page without a case, such as 3 or 10, falls
// to Dimmer with 4.
RailModule railModule(int page) {
  switch (page) {
    case 1: return {ModuleKind::Switch, 8};
    case 2: case 8: return {ModuleKind::Motor, 4};
    case 7: case 9: return {ModuleKind::Input, 8};
    case 11: return {ModuleKind::Audio, 4};
    case 12: return {ModuleKind::InputOutput, 8};
    default: return {ModuleKind::Dimmer, 4};
  }
}

}  // namespace

Fotos::Fotos(AppContext& ctx, QWidget* parent) : Window(parent) {
  setObjectName(QStringLiteral("Fotos"));
  setWindowTitle(QStringLiteral("Ansicht der Baugruppen"));
  setModal(true);
  setFixedSize(px(18135), px(8235));

  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  // The list runs from 120 twips to the stack's left edge at 5280 less a margin. Both list and
  // stack end 1200 twips above the bottom, which leaves room for the close button.
  list1_->setGeometry(px(120), px(360), px(5280) - px(240), px(8235) - px(1200));
  view_ = new QStackedWidget(this);
  view_->setObjectName(QStringLiteral("Ansicht"));
  view_->setGeometry(px(5280), px(360), px(18135) - px(5280) - px(120), px(8235) - px(1200));
  for (int p = 0; p < kPicturePages; ++p) view_->addWidget(buildPage(p));
  // Added last, this label takes index kPicturePages in the stack.
  noView_ = new QLabel(QStringLiteral("Es ist keine Ansicht vorhanden"), view_);
  noView_->setObjectName(QStringLiteral("KeineAnsicht"));
  noView_->setAlignment(Qt::AlignCenter);
  view_->addWidget(noView_);

  auto* close = new QPushButton(QStringLiteral("&Schliessen"), this);
  close->setObjectName(QStringLiteral("Command1"));
  close->setGeometry(px(18135) - px(2040), px(8235) - px(720), px(1800), px(480));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  const PictureViewerStart start = PictureViewerOpening(ctx.model().project.picturePage);
  if (start.listFilled) {
    for (const auto& row : PictureListRows()) {
      auto* item = new QListWidgetItem(qs(row.text), list1_);
      item->setData(Qt::UserRole, row.page);
    }
  }
  // The selected row indexes PictureListRows, and that row's page is shown, not the row number.
  if (start.selectedRow >= 0) {
    list1_->setCurrentRow(start.selectedRow);
    showPage(PictureListRows()[static_cast<std::size_t>(start.selectedRow)].page);
  } else {
    list1_->setCurrentRow(-1);
    showPage(-1);
  }
  // A mouse click and a keyboard pick both read the page from the item's data, so they show the
  // same page for a row.
  connect(list1_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toInt()); });
  OnKeyboardPick(list1_, [this](const QModelIndex& row) { showPage(row.data(Qt::UserRole).toInt()); });
}

// For example, page 5 shows stack index 5, while page -1, or kPicturePages and above, shows the
// no-view label.
void Fotos::showPage(int page) { view_->setCurrentIndex(page >= 0 && page < kPicturePages ? page : kPicturePages); }

int Fotos::shownPage() const {
  const int i = view_->currentIndex();
  // The no-view label's index reads as -1.
  return i >= 0 && i < kPicturePages ? i : -1;
}

QWidget* Fotos::buildPage(int page) {
  auto* frame = new QGroupBox(qs(PicturePageCaption(page)));
  frame->setObjectName(QStringLiteral("Frame1_%1").arg(page));
  auto* grid = new QGridLayout(frame);
  // The size of the connection diagrams on the rail-module pages.
  const QSize half(360, 300);
  // Page 0 shows three labelled-button variants side by side. Pages 1 to 12 show a diagram and a
  // module front, and 13 to 15 a push-button schematic with one of three actuator outputs. Any
  // higher page shows the back of a button with ten numbered captions.
  if (page == 0) {
    const QString captions[3] = {QStringLiteral("Variante mit 4-fach-Taster, 1-fach-Bedienung"),
                                 QStringLiteral("Variante mit 2-fach-Taster, 2-fach-Bedienung"),
                                 QStringLiteral("Ältere Taster mit anderer Tastennummerierung")};
    for (int i = 0; i < 3; ++i) {
      QStringList labels;
      for (const std::string& l : ClockSelectionKeyLabels(i)) labels << qs(l);
      grid->addWidget(picture(drawLabelledButton(labels, kLabelledButtonSize), frame), 0, i);
      grid->addWidget(plain(captions[i], frame), 1, i);
    }
    grid->addWidget(plain(QStringLiteral("Rückmeldung auf Switch"), frame), 2, 0);
    grid->addWidget(plain(noteText(0), frame), 3, 0, 1, 3);
  } else if (page >= 1 && page <= 12) {
    const RailModule m = railModule(page);
    grid->addWidget(picture(drawConnectionDiagram(m.kind, m.channels, half), frame), 0, 0);
    grid->addWidget(picture(drawModuleFront(qs(PicturePageCaption(page)), QSize(200, 300)), frame), 0, 1);
    if (page == 12) grid->addWidget(plain(noteText(12), frame), 1, 0, 1, 2);
  } else if (page <= 15) {
    const QString outputs[3] = {QStringLiteral("S / S"), QStringLiteral("M / M"), QStringLiteral("S / M")};
    grid->addWidget(picture(drawPushButtonSchematic(QSize(240, 240)), frame), 0, 0);
    // Page 13 draws "S / S", 14 draws "M / M" and 15 draws "S / M".
    grid->addWidget(picture(drawDecentralActuator(outputs[page - 13], QSize(240, 240)), frame), 0, 1);
    grid->addWidget(plain(noteText(page), frame), 1, 0, 1, 2);
  } else {
    const char* captions[10] = {"Generation G1", "Generation G2", "Buchsenleiste 8-pol", "Stiftleiste 10-pol",
                                "Sensor rechts im Ausschnitt", "Sensor links im Ausschnitt", "Rückseite",
                                "Kalotte entfernen", "Anschlussstecker zu Aktor dezentral",
                                "Nur für internen Gebrauch"};
    grid->addWidget(picture(drawButtonBack(10, QSize(420, 300)), frame), 0, 0, 10, 1);
    for (int i = 0; i < 10; ++i)
      grid->addWidget(plain(QStringLiteral("%1  %2").arg(i + 1).arg(QString::fromUtf8(captions[i])), frame), i, 1);
    // Every page in this branch shows the note of page 16, whatever its own number.
    grid->addWidget(plain(noteText(16), frame), 10, 0, 1, 2);
  }
  // A stretching row below the last one keeps the content at the top of the frame.
  grid->setRowStretch(grid->rowCount(), 1);
  return frame;
}

}  // namespace zav::ui
