#pragma once
#include "window.h"

class QLabel;
class QPushButton;

namespace zav::ui {

class AppContext;

// The file window: new project, open, save, save as, documentation text and export for the app.
class Datei : public Window {
  Q_OBJECT
 public:
  explicit Datei(AppContext& ctx, QWidget* parent = nullptr);
  ~Datei() override;

  void newProject();   // "&Neues Projekt erstellen..."
  void openProject();  // "&Bestehendes Projekt öffnen..."
  void save();         // "Projekt &speichern"
  void saveAs();       // "P&rojekt speichern unter..."
  void printToFile();  // "&Drucken in Datei..."
  void exportForApp(); // "Exportieren für die App"

 private:
  void after(bool close);

  AppContext& ctx_;
};

}  // namespace zav::ui
