#pragma once
// What the running program holds once: the platform services, the installation model, the settings of the
// run and the windows that the main window can open.
#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "actions/action_editor.h"
#include "master/master_link.h"
#include "descriptor/document.h"
#include "live/motor_test.h"
#include "live/output_test.h"
#include "master/master_link.h"
#include "master/posix_tcp_client.h"
#include "model/model.h"
#include "platform/desktop.h"
#include "platform/posix_network_adapters.h"
#include "platform/guid.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_desktop.h"
#include "platform/qt_settings_store.h"
#include "platform/qt_ui_services.h"
#include "platform/services.h"
#include "program_look.h"
#include "shell/file_commands.h"
#include "shell/startup_settings.h"

class QWidget;

namespace zav::ui {

class AppContext {
 public:
  // Without arguments the program's own settings store and Qt services; tests hand in their own.
  explicit AppContext(std::unique_ptr<SettingsStore> settings = nullptr, std::unique_ptr<QtUiServices> ui = nullptr);
  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  QtUiServices& uiServices() { return *ui_; }
  Services& services() { return services_; }
  Model& model() { return *model_; }
  // The nine settings of the run: read at start, written at a completed exit.
  StartupSettings& settings() { return startup_; }

  ProjectFiles& projectFiles() { return *files_; }
  void setProjectFiles(ProjectFiles& files) { files_ = &files; }
  FileDialogs& fileDialogs() { return *dialogs_; }
  void setFileDialogs(FileDialogs& dialogs) { dialogs_ = &dialogs; }
  // The browser and console windows, and the PC's network adapters; tests hand in their own.
  Desktop& desktop() { return *desktop_; }
  void setDesktop(Desktop& desktop) { desktop_ = &desktop; }
  NetworkAdapterSource& networkAdapters() { return *adapters_; }
  void setNetworkAdapters(NetworkAdapterSource& adapters) { adapters_ = &adapters; }

  // Windows of other parts of the program, opened modally by name ("Uhr", "Timer_trepp", "Init_flash",
  // "Setup" ...). A command whose window is not registered stays disabled. Each name has a maker that
  // builds the window ready to open, or nothing where the window does not open (a hand-over value it
  // cannot show, a window that closed itself while loading).
  using WindowMaker = std::function<std::unique_ptr<QDialog>(AppContext&, QWidget* parent)>;
  // A stand-in, as tests register one: runs in place of opening the window.
  using WindowOpener = std::function<void(AppContext&, QWidget* parent)>;
  template <class F>
  void registerWindow(const std::string& name, F f) {
    if constexpr (std::is_invocable_r_v<std::unique_ptr<QDialog>, F, AppContext&, QWidget*>)
      windows_[name] = {WindowMaker(std::move(f)), {}};
    else
      windows_[name] = {{}, WindowOpener(std::move(f))};
  }
  bool hasWindow(const std::string& name) const { return windows_.count(name) != 0; }
  // The registered names, in order.
  std::vector<std::string> windowNames() const;
  // Builds the window without opening it; nothing when it is not registered, is a stand-in or does not open.
  std::unique_ptr<QDialog> makeWindow(const std::string& name, QWidget* parent);
  // Opens the window modally; false when it is not registered.
  bool openWindow(const std::string& name, QWidget* parent);

  // Values handed to a window before it opens (the event search's preselection, the thermostat shown
  // first and how the thermostat window opens, the decentral actuator the actuator window preselects).
  struct HandOver {
    std::int16_t backrefCategory = 0, backrefItem = 0;
    std::int16_t currentThermostat = -1, thermostatOpenMode = 0;
    std::string dezAddressPreset = "9999";
    // The action editor: the kind, the title and the current event of each kind (ActionEditorMode,
    // ActionEditorTitle, CurrentKeyEvent ...).
    ActionEditorHandOver actionEditor;
    // AstroTimeText: the switching time handed to the astro dialog and back.
    std::string astroTimeText;
    // The restart countdown: the generated modules on entry, the wait in seconds afterwards.
    std::int16_t restartModules = 0;
  } handOver;

  // Rewrites the main window's status bar; set by the main window, empty while there is none.
  std::function<void()> updateStatusBar;

  // The PC's time and date at start, as the master's clock is set from them.
  std::string clockTimeText, clockDateText;
  // The weekday of the date to send, 0 = Montag .. 6 = Sonntag (shown only).
  std::int16_t clockWeekday = 0;
  // The master's address, the result of setting up the TCP layer and the communication-failure flag.
  MasterLink masterLink;

  // A request's session on the master: the link, the model's login, the TCP client and the login window.
  // Tests hand in their own client or login window.
  MasterSession masterSession();
  void setTcpClient(TcpClient& tcp) { tcp_ = &tcp; }
  void setLoginPrompt(LoginPrompt& prompt) { loginPrompt_ = &prompt; }

  // The transfer window's state, created empty at its first opening and kept for the program run.
  struct TransferState {
    DescriptorBuffers buffers;     // the list texts, DescriptorXmlText and GeneratedModuleCount
    std::string requestBody;       // the body of the window's last request
    bool generateFocused = false;  // the button "XML komplett generieren" got the focus
    std::string exportFilePath;    // the file of the last export or download
  } transfer;

  // The live windows' members, kept from one opening to the next for the program run, and the lengths of
  // their timers (tests shorten them).
  struct LiveWindows {
    OutputTestMembers switchTest, pushButtonSwitchTest, dimmerTest;
    MotorTestMembers motorTest, pushButtonMotorTest;
    std::string savedInterfaceText;  // the master information window's hidden interface text
    int blinkMs = 500, refreshMs = 2000, selfCloseMs = 100;
  } live;

  // DescriptorFilePath: the file the last app or web-app descriptor was written to.
  std::string descriptorFilePath;
  // The ids of generated documents; tests hand in their own source.
  GuidSource& guidSource() { return *guids_; }
  void setGuidSource(GuidSource& guids) { guids_ = &guids; }

 private:
  std::unique_ptr<QtUiServices> ui_;
  std::unique_ptr<SettingsStore> settingsStore_;
  QtClipboard clipboard_;
  MessageLog log_;
  Services services_;
  std::unique_ptr<Model> model_;
  StartupSettings startup_;
  ProjectFiles* files_;
  std::unique_ptr<FileDialogs> qtDialogs_;
  FileDialogs* dialogs_;
  struct RegisteredWindow {
    WindowMaker make;
    WindowOpener standIn;
  };
  std::map<std::string, RegisteredWindow> windows_;
  QtDesktop qtDesktop_;
  Desktop* desktop_ = &qtDesktop_;
  PosixNetworkAdapters posixAdapters_;
  NetworkAdapterSource* adapters_ = &posixAdapters_;
  PosixTcpClient posixTcp_;
  TcpClient* tcp_;
  std::unique_ptr<LoginPrompt> passwordPrompt_;
  LoginPrompt* loginPrompt_;
  RandomGuidSource randomGuids_;
  GuidSource* guids_ = &randomGuids_;
};

// The whole program: start-up, the main window, the event loop and shut-down.
int runProgram(int argc, char** argv);

// The maker of a window that every context can build: the window class's constructor (context, parent).
template <class W>
std::unique_ptr<QDialog> MakeWindow(AppContext& c, QWidget* parent) {
  return std::make_unique<W>(c, parent);
}

}  // namespace zav::ui
