/*
 * Shows the 256 input addresses as coloured labels in a grid, with three colour legends and a
 * hover label, and closes with accept when a click picks an address. The constructor seeds the
 * chosen address with the current one and takes each label's caption, tooltip, colour and width
 * from BuildAddressLabels. The event filter maps a label's mouse events back to its index, and
 * PickAddress decides whether that click ends the dialog; "Abbrechen" rejects without touching the
 * chosen address.
 */
#include "inputs/dialog_kombination.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/model.h"
#include "text.h"

namespace zav::ui {

namespace {

QString colourStyle(std::int32_t colour) {
  // ColourValue: red in the low byte.
  const QColor c(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return QStringLiteral("background-color: %1; border: 1px solid #999;").arg(c.name());
}

QLabel* legend(QWidget* parent, const char* name, const QString& text, std::int32_t colour) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setStyleSheet(colourStyle(colour));
  return l;
}

}  // namespace

Dialog_Kombination::Dialog_Kombination(Model& m, UiServices& ui, QWidget* parent)
    : Window(parent), m_(m), ui_(ui) {
  setObjectName(QStringLiteral("Dialog_Kombination"));
  setWindowTitle(QStringLiteral("Auswahl der Adressen für die Eingänge"));
  // Until a pick succeeds, the chosen address equals the current one, so a cancel hands back the
  // address the input already had.
  m_.project.dialogChosenAddress = m_.project.dialogCurrentAddress;
  states_ = BuildAddressLabels(m_);

  auto* top = new QVBoxLayout(this);
  auto* legends = new QHBoxLayout;
  legends->addWidget(legend(this, "Label2", QStringLiteral("Freie Adressen"), kFreeAddressColour));
  legends->addWidget(legend(this, "Label3", QStringLiteral("Besetzte Adressen"), kUsedAddressColour));
  legends->addWidget(legend(this, "Label4", QStringLiteral("Aktuelle Adresse(n)"), kCurrentAddressColour));
  label5_ = new QLabel(this);
  label5_->setObjectName(QStringLiteral("Label5"));
  label5_->setTextFormat(Qt::PlainText);
  // The hover label stays hidden until the mouse reaches an address; stretch 1 gives it the width
  // the legends leave over.
  label5_->setVisible(false);
  legends->addWidget(label5_, 1);
  top->addLayout(legends);

  auto* frame1 = new QGroupBox(QStringLiteral("Adressen"), this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  // The frame is watched as well, so a move over its own area can hide the hover label again.
  frame1->installEventFilter(this);
  frame1->setMouseTracking(true);
  auto* grid = new QGridLayout(frame1);
  grid->setSpacing(1);
  for (int i = 0; i < 256; ++i) {
    const auto& s = states_[static_cast<std::size_t>(i)];
    auto* l = new QLabel(qs(s.caption), frame1);
    l->setObjectName(QStringLiteral("Label1_%1").arg(i));
    l->setTextFormat(Qt::PlainText);
    l->setToolTip(qs(s.toolTip));
    l->setStyleSheet(colourStyle(s.colour));
    // Twips to pixels at 15 twips a pixel.
    l->setFixedSize(s.width / 15, 200 / 15);
    l->setMouseTracking(true);
    l->installEventFilter(this);
    labels_[static_cast<std::size_t>(i)] = l;
    // Addresses fill columns of 32 from top to bottom, giving 8 columns: address 33 lands in row 1
    // of column 1.
    grid->addWidget(l, i % 32, i / 32);
  }
  top->addWidget(frame1);
  auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  cancel->setObjectName(QStringLiteral("Command1"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  top->addWidget(cancel, 0, Qt::AlignRight);
}

void Dialog_Kombination::label1Click(int i) {
  // The dialog closes only when PickAddress reports success; otherwise it stays open for another
  // choice.
  if (PickAddress(m_, ui_, states_, i)) accept();
}

bool Dialog_Kombination::eventFilter(QObject* watched, QEvent* e) {
  // Each filtered event is matched against the 256 labels by a linear search.
  for (int i = 0; i < 256; ++i) {
    if (watched != labels_[static_cast<std::size_t>(i)]) continue;
    if (e->type() == QEvent::MouseButtonRelease) {
      label1Click(i);
      // A release of any mouse button counts as a click and is consumed.
      return true;
    }
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
      label5_->setVisible(true);
      label5_->setText(labels_[static_cast<std::size_t>(i)]->text());
      label5_->setStyleSheet(colourStyle(states_[static_cast<std::size_t>(i)].colour));
    }
    // Other events of an address label go on to the label unchanged.
    return false;
  }
  if (watched->objectName() == QLatin1String("Frame1") && e->type() == QEvent::MouseMove) label5_->setVisible(false);
  return QDialog::eventFilter(watched, e);
}

}  // namespace zav::ui
