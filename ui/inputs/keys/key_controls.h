#pragma once
// The controls of the input editor's key settings that the device view does not hold: the rest of the LED
// properties panel (Frame16) with the colour frame, the app properties frame (Frame11) with its warning frame,
// the LED pop-up menu, the buttons of the key clipboard, the connection notice of the key tests, the item
// "Daten zum Master senden ..." of the menu "Daten" and the thermometer marks of the slot pictures.
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <array>
#include <vector>

#include "inputs/keys/led_feedback.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStandardItemModel;

namespace zav::ui {

class FocusComboBox;
class UpDown;

// The top of the app properties' warning frame, in twips: just below the captions of the frame's first row,
// which its own caption would otherwise cover in the program's font.
inline constexpr int kWarningTop = 540;
// Where the app properties frame stands each time it opens, in twips (the user may drag it elsewhere meanwhile).
inline constexpr int kAppPropertiesLeft = 5350;
inline constexpr int kAppPropertiesTop = 370;

// A picture that reports a click and the mouse moving over it (the icons Image5 of the app properties).
class IconLabel : public QLabel {
  Q_OBJECT
 public:
  explicit IconLabel(QWidget* parent = nullptr);
 signals:
  void clicked();
  void hovered();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
};

// Refills the item model of a list with entries (text, and the code as item data).
void SetListEntries(QStandardItemModel& model, const std::vector<LedFeedbackEntry>& entries);

// The pictures of the 26 app icons: icon i (0..25) switched off or on, `pixels` square.
QPixmap AppIconPicture(int icon, bool on, int pixels);
// The thermometer that marks a slot whose address a thermostat uses as its sensor.
QPixmap ThermometerPicture(int pixels);

struct KeyControls {
  // ---- LED properties panel Frame16 (the per-LED controls are the device view's) ----
  QGroupBox* frame17 = nullptr;  // "KELVARO In-Baugruppen ab Version 7.67 (QK ab 1.04)"
  QGroupBox* frame18 = nullptr;  // "KELVARO Taster ab Version 8.00"
  QLineEdit* tbIntensBon = nullptr;
  QLineEdit* tbIntensBoff = nullptr;
  QLineEdit* tbBlinkOnTime = nullptr;
  QLineEdit* tbBlinkOffTime = nullptr;
  UpDown* upDown1 = nullptr;  // blink on-time 20..250 ms
  UpDown* upDown2 = nullptr;  // blink off-time
  QPushButton* buttonOn = nullptr;   // "RGB": the on colour
  QPushButton* buttonOff = nullptr;  // "RGB": the off colour
  QPushButton* command34 = nullptr;  // "&Schliessen"
  // The colour frame Frame19.
  QGroupBox* frame19 = nullptr;
  std::array<IconLabel*, 12> frameLedColor{};  // the twelve swatches
  QFrame* frame20 = nullptr;                   // the marker behind the chosen swatch
  UpDown* upDownRed = nullptr;
  UpDown* upDownGreen = nullptr;
  UpDown* upDownBlue = nullptr;
  QLineEdit* text32 = nullptr;
  QLineEdit* text33 = nullptr;
  QLineEdit* text34 = nullptr;
  QPushButton* command29 = nullptr;  // "X"

  // ---- The LED pop-up menu mnuCombo_LED ----
  QMenu* mnuComboLed = nullptr;
  QAction* mnuEigenschaftenTastenLed = nullptr;
  QAction* mnuRucksuch2 = nullptr;
  QAction* mnuLEDdauerndaus2 = nullptr;
  QAction* mnuLEDdauerndein2 = nullptr;
  QAction* mnuNurSinnvolle = nullptr;
  QAction* mnuSchaltaktorenREG = nullptr;
  QAction* mnuSchaltaktorenDEZ = nullptr;
  QAction* mnuDimmaktorenREG = nullptr;
  QAction* mnuAudio = nullptr;

  // ---- App properties frame Frame11 ----
  QGroupBox* frame11 = nullptr;
  QComboBox* combo2 = nullptr;  // visibility
  QComboBox* combo3 = nullptr;  // key kind
  QCheckBox* check5 = nullptr;  // "Anderer Tastentext"
  QCheckBox* check6 = nullptr;  // "Icon"
  QCheckBox* check7 = nullptr;  // "Rückmeldung"
  QCheckBox* check8 = nullptr;  // "Bestätigung"
  QCheckBox* check9 = nullptr;  // "Als Szene zeigen"
  QCheckBox* check1 = nullptr;  // "Invertieren (nur Web-App)"
  QLineEdit* text12 = nullptr;  // other key text
  QGroupBox* frame10 = nullptr;  // "Icon"
  std::array<IconLabel*, 26> image5{};
  QLabel* image7 = nullptr;  // preview off
  QLabel* image8 = nullptr;  // preview on
  FocusComboBox* combo1 = nullptr;  // feedback
  QGroupBox* frame12 = nullptr;     // "Bestätigung"
  std::array<QRadioButton*, 4> option1{};
  QLabel* label25 = nullptr;
  QLabel* label26 = nullptr;
  QLineEdit* text15 = nullptr;  // question 1
  QLineEdit* text16 = nullptr;  // "OK" of question 1
  QLineEdit* text17 = nullptr;  // "Abbrechen" of question 1
  QLineEdit* text18 = nullptr;  // question 2
  QLineEdit* text19 = nullptr;
  QLineEdit* text22 = nullptr;
  QPushButton* command21 = nullptr;  // "DIESE Taste automatisch erzeugen"
  QPushButton* command25 = nullptr;  // "ALLE Tasten des ganzen Projekts automatisch erzeugen" (shows the warning)
  QPushButton* command26 = nullptr;  // "Eigenschaften dieser Taste zurücksetzen"
  QPushButton* command23 = nullptr;  // "Übernehmen und schliessen"
  QGroupBox* frame13 = nullptr;      // "Warnung"
  QPushButton* command22 = nullptr;  // "ALLE Tasten des ganzen Projekts automatisch erzeugen"
  QPushButton* command24 = nullptr;  // "Abbrechen"

  // ---- The key clipboard's buttons and the event they last worked on ----
  QPushButton* command30 = nullptr;  // "Ausschneiden"
  QPushButton* command31 = nullptr;  // "Kopieren"
  QPushButton* command32 = nullptr;  // "Einfügen"
  QPushButton* command33 = nullptr;  // "Löschen"
  QPushButton* command35 = nullptr;  // "Tauschen"
  QLabel* label35 = nullptr;

  // ---- Key tests ----
  QLabel* textVerbind = nullptr;  // "Verbindet mit ..."
  QAction* mnuSend1 = nullptr;    // "Daten zum Master senden ..." of the menu "Daten"

  // ---- Thermometer marks of the slot pictures ----
  std::array<QLabel*, 16> image14{};
};

}  // namespace zav::ui
