/*
 * Builds the two modal push-button picker dialogs. The constructor lays out one picture label per
 * offered type inside group boxes, each with a hidden box frame of its own, and shows the frame of
 * the type currently in the model's pickedButtonType. The event filter ties each picture back to
 * its frame through the label's object name. A press shows that frame, and a release inside the
 * picture writes the picture index plus offset_ into pickedButtonType and accepts. "&Schliessen"
 * rejects without touching the type.
 */
#include "legacy/pickers.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app_context.h"
#include "legacy/button_layouts.h"
#include "legacy/button_pictures.h"
#include "live/live_frame.h"
#include "model/model.h"

namespace zav::ui {

namespace {

// The picture the mask shows for a type, made to fit a square of 975 twips.
QPixmap thumbnail(int type) {
  // A zero or negative size yields an empty pixmap, so the divisions below never divide by zero.
  const TwipSize size = PictureSize(type);
  if (size.width <= 0 || size.height <= 0)
    return {};
  // The smaller factor keeps both sides within 975: a 1950 x 975 picture gets min(0.5, 1.0) = 0.5
  // and is drawn 975 x 487.5.
  return ButtonPicture(type, std::min(975.0 / size.width, 975.0 / size.height));
}

} // namespace

ButtonPicker::ButtonPicker(AppContext &ctx, bool second, QWidget *parent)
    : Window(parent), ctx_(ctx), offset_(second ? 35 : 0) {
  setObjectName(second ? QStringLiteral("Auswahl_Taster_2")
                       : QStringLiteral("Auswahl_Taster"));
  setWindowTitle(second
                     ? QStringLiteral("Taster Feller Edizio Due ab März 2005")
                     : QStringLiteral("Taster oder Beo4 wählen"));
  setModal(true);
  const int count = second ? 16 : 35;
  // The first picker reserves slots 0..34, but types 6..9 never get a picture, so their entries
  // stay null; framed() and eventFilter() check for that.
  shapes_.assign(static_cast<std::size_t>(count), nullptr);
  // Each picture gets a frame 3 units larger on every side. The label's name "Tasterbild_i" is
  // what eventFilter() matches back to shapes_[i]; in the first picker i is the type itself,
  // because offset_ is 0.
  auto addPicture = [this](QWidget *parentWidget, int i, int x, int y) {
    auto *shape = new QFrame(parentWidget);
    shape->setObjectName(QStringLiteral("Shape1_%1").arg(i));
    shape->setFrameShape(QFrame::Box);
    shape->setLineWidth(2);
    shape->setGeometry(px(x) - 3, px(y) - 3, px(975) + 6, px(975) + 6);
    shape->hide();
    shapes_[static_cast<std::size_t>(i)] = shape;
    auto *pic = new QLabel(parentWidget);
    pic->setObjectName(QStringLiteral("Tasterbild_%1").arg(i));
    pic->setPixmap(thumbnail(i + offset_));
    pic->setAlignment(Qt::AlignCenter);
    pic->setGeometry(px(x), px(y), px(975), px(975));
    pic->installEventFilter(this);
    return pic;
  };
  if (!second) {
    struct Column {
      const char *frame;
      const char *caption;
      std::vector<std::vector<int>> columns;
    };
    const Column frames[] = {
        {"Feller_Frame",
         "Feller Edizio",
         {{0, 1, 2, 31, 32}, {3, 4, 5, 33, 34}}},
        {"Nass_Frame",
         "KELVARO Nasstaster",
         {{10, 11, 12, 13, 14, 15}, {16, 17, 18, 19, 20, 21}}},
        {"Levy_Frame", "Levy Sidus", {{22, 23, 24, 25}}},
        {"BO_Frame", "Beo4", {{26, 27, 28, 29, 30}}}};
    const char *beoTips[] = {"Tasten 0, 1, 2, 3", "Tasten 4, 5, 6, 7",
                             "Tasten 8, 9, LIGHT, MENU",
                             "Tasten auf, ab, links, rechts", "Farbige Tasten"};
    int left = 120;
    for (const Column &f : frames) {
      auto *box = new QGroupBox(QString::fromUtf8(f.caption), this);
      box->setObjectName(QString::fromLatin1(f.frame));
      // Two columns give 360 + 2 * 1560 = 3480, and one column gives 1920.
      const int width = 360 + static_cast<int>(f.columns.size()) * 1560;
      box->setGeometry(px(left), px(120), px(width), px(7800));
      for (std::size_t c = 0; c < f.columns.size(); ++c)
        for (std::size_t r = 0; r < f.columns[c].size(); ++r) {
          const int type = f.columns[c][r];
          QLabel *pic = addPicture(box, type, c == 0 ? 360 : 1920,
                                   360 + static_cast<int>(r) * 1150);
          // Beo4 types 26..30 map to beoTips[0..4].
          if (type >= 26 && type <= 30)
            pic->setToolTip(QString::fromLatin1(beoTips[type - 26]));
        }
      // Only the two-column frame whose caption starts with 'K' (the Nasstaster) gets the
      // orientation captions under its columns.
      if (f.columns.size() == 2 && f.caption[0] == 'K') {
        auto *l0 = new QLabel(QStringLiteral("Normal 0°"), box);
        l0->setGeometry(px(360), px(7300), px(1200), px(300));
        auto *l1 = new QLabel(QStringLiteral("Rotiert 90°"), box);
        l1->setGeometry(px(1920), px(7300), px(1200), px(300));
      }
      // The frames line up from left = 120: 120 → 3720 → 7320 → 9360 → 11400, so the dialog
      // becomes 11520 wide.
      left += width + 120;
    }
    setFixedSize(px(left + 120), px(8700));
  } else {
    const char *labels[] = {"1-fach", "2-fach",          "2-fach",
                            "4-fach", "3-fach",          "6-fach, obere 2",
                            "4-fach", "6-fach, untere 4"};
    // Picture indices are half * 8 + j: 0..7 (types 35..42) without LED and 8..15 (types 43..50)
    // with LED.
    for (int half = 0; half < 2; ++half) {
      auto *box = new QGroupBox(half == 0 ? QStringLiteral("Ohne LED")
                                          : QStringLiteral("Mit LED"),
                                this);
      box->setGeometry(px(120 + half * 3600), px(120), px(3480), px(5800));
      for (int j = 0; j < 8; ++j) {
        // Even j goes to the left column and odd j to the right, two pictures per row, rows 1350
        // apart.
        const int x = j % 2 == 0 ? 360 : 1920, y = 360 + (j / 2) * 1350;
        addPicture(box, half * 8 + j, x, y);
        auto *l = new QLabel(QString::fromLatin1(labels[j]), box);
        l->setGeometry(px(x), px(y + 1000), px(1500), px(300));
      }
    }
    setFixedSize(px(7500), px(6800));
  }
  auto *exit = new QPushButton(QStringLiteral("&Schliessen"), this);
  exit->setObjectName(QStringLiteral("Exit"));
  // Placed from width() and height(), so this must follow setFixedSize.
  exit->setGeometry(width() - px(1800), height() - px(600), px(1600), px(420));
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);

  // The current type's frame; types 6..9 are not offered and have no picture
  // here.
  const int current = ctx_.model().inputs.pickedButtonType - offset_;
  // The range check keeps a type that belongs to the other picker from lighting a frame here. For
  // example, type 10 in the second picker gives current = -25 and shows nothing.
  const bool inRange = second ? ctx_.model().inputs.pickedButtonType >= 35
                              : ctx_.model().inputs.pickedButtonType < 35;
  if (inRange && current >= 0 && current < count &&
      shapes_[static_cast<std::size_t>(current)])
    shapes_[static_cast<std::size_t>(current)]->show();
}

// True only for an index with a picture whose frame is visible at the moment.
bool ButtonPicker::framed(int picture) const {
  return picture >= 0 && picture < static_cast<int>(shapes_.size()) &&
         shapes_[static_cast<std::size_t>(picture)] &&
         !shapes_[static_cast<std::size_t>(picture)]->isHidden();
}

bool ButtonPicker::eventFilter(QObject *watched, QEvent *e) {
  // Linear search by object name; events of other watched objects fall through to the base filter.
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    if (!shapes_[i] ||
        watched->objectName() != QStringLiteral("Tasterbild_%1").arg(i))
      continue;
    if (e->type() == QEvent::MouseButtonPress)
      shapes_[i]->show();
    if (e->type() == QEvent::MouseButtonRelease) {
      shapes_[i]->hide();
      // A press dragged off the picture is no click on it.
      const auto *me = static_cast<QMouseEvent *>(e);
      // The release position is relative to the picture label, so a release outside its rectangle
      // is swallowed without choosing a type.
      if (!static_cast<QWidget *>(watched)->rect().contains(
              me->position().toPoint()))
        return true;
      ctx_.model().inputs.pickedButtonType =
          static_cast<std::int16_t>(static_cast<int>(i) + offset_);
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, e);
}

} // namespace zav::ui
