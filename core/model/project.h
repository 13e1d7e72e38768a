#pragma once
// The globals that describe the project as a whole and the program-wide state that is not part of any
// domain's tables (hand-over globals, the login of the master link). Owned by the model frame.
#include <array>
#include <cstdint>
#include <string>

#include "model/text_table.h"
#include "platform/text_buffer.h"

namespace zav {

struct Model;

struct ProjectGlobals {
  // The file identity, set by the opening, the saving and the file and greeting windows, never by NewProject.
  // ProjectPath is a model text (Windows-1252); the file routines turn it into the system's file name.
  std::string path = "Namenlos";       // ProjectPath: without extension; "Namenlos" while untitled
  std::string extension = ".zavnet";   // ProjectExtension, with its dot
  std::string previousPath;            // PreviousProjectPath
  std::int16_t modified = 0;           // ProjectModified
  std::int16_t hasFile = 0;            // ProjectHasFile
  std::int16_t readOnly = 0;           // ProjectReadOnly
  std::int16_t loadFromMainWindow = 0; // LoadFromMainWindow: 0 greeting window, 1 main window shows progress
  std::int16_t saveFailed = 0;         // SaveFailed

  std::string fileVersionText = "11.104";  // FileVersionText
  std::string fileFormatMarker;        // FileFormatMarker (header line 3 of the file being opened)
  std::string fileVersionNumber;       // FileVersionNumber (header line 4 of the file being opened)
  std::string notes;                   // ProjectNotes
  std::string id;                      // ProjectId
  TextTable<4> idPart;   // ProjectIdPart
  TextBuffer setupFileText;            // SetupFileText
  float weatherSpeedScale = 1.0f;      // WeatherSpeedScale while a file is read

  std::int16_t picturePage = 1;        // PicturePage

  // The former global clock set-up, carried along for the importers ("----- Diverses -----").
  std::int16_t legacyCatchUpSwitch = 1;        // LegacyCatchUpSwitch
  std::int16_t legacyCatchUpDimmer = 1;        // LegacyCatchUpDimmer
  std::int16_t legacyCatchUpTimer = 1;         // LegacyCatchUpTimer
  std::int16_t legacyManualSelectionFlag = 0;  // LegacyManualSelectionFlag
  std::int16_t legacyMidnightFlag = 0;         // LegacyMidnightFlag
  std::int16_t legacyRestartFlag = 0;          // LegacyRestartFlag

  // The global blind timing of the older motor technology.
  std::int32_t blindRunTime = 120;       // BlindRunTime, seconds
  std::int16_t blindTiltUpTime = 110;    // BlindTiltUpTime, milliseconds
  std::int16_t blindTiltDownTime = 110;  // BlindTiltDownTime, milliseconds
  std::int16_t blindTiltPause = 300;     // BlindTiltPause, milliseconds
  std::int16_t blindMaxTilts = 6;        // BlindMaxTilts

  // The general lines of older files, "X" when empty.
  TextTable<100> legacyGeneralLine;  // LegacyGeneralLine

  // Hand-over of the input editor's address dialog.
  std::string dialogCurrentAddress;  // DialogCurrentAddress
  std::string dialogChosenAddress;   // DialogChosenAddress
  std::string dialogAddressCount;    // DialogAddressCount
  std::int16_t currentChannel = 0;   // CurrentChannel
  std::int16_t currentCombination = 0;  // CurrentCombination: the combination the input editor shows

  std::int16_t helpTopic = 0;           // HelpTopic

  // Hand-over of the output test windows: the module, push-button address and outputs they test, and the
  // output names as the opening editor holds them (copied from the stored names before a window opens).
  std::int16_t currentSwitchModule = 0;  // CurrentSwitchModule 0..63
  std::int16_t currentDimmerModule = 0;  // CurrentDimmerModule 0..31
  std::int16_t currentDezAddress = 0;    // CurrentDezAddress 0..255
  std::int16_t dezTestFirstOutput = 0;   // DezTestFirstOutput 0..1
  std::int16_t dezTestLastOutput = 1;    // DezTestLastOutput 0..1
  TextTable<512> workingSwitchOutputText;  // WorkingSwitchOutputText, by SwitchOutputNumber
  TextTable<128> workingDimmerOutputText;  // WorkingDimmerOutputText, by DimmerChannelNumber
  TextTable<512> dezOutputTextEdit;        // DezOutputTextEdit, by DezOutputNumber

  // Hand-over of the marker picker (MarkingExchange); kept between uses, never reset.
  std::int16_t markingPickerMode = 0;  // MarkingPickerMode: 1 switched, 2 dimmed outputs; -1 after "Abbrechen"
  std::int32_t markingColour = 0;      // MarkingColour
  std::string markingTag;              // MarkingTag
  // The action editor's copy of PicturePage, written back when the actuator window closes.
  std::int16_t savedPicturePage = 0;   // SavedPicturePage
  // 1 = the dimmer technology hint is no longer shown; for the program run, never saved nor reset.
  std::int16_t technologyHintHidden = 0;  // TechnologyHintHidden
};

// The login state of the master link: kept in memory only, never saved, reset by every new project.
struct MasterLoginState {
  std::string realm, qop, nonce, cnonce;  // DigestRealm, DigestQop, DigestNonce, DigestCnonce
  std::string ha1Input, ha2Input, responseInput, ha1, ha2, response;
  std::string userName;                   // MasterUserName
  std::string password;                   // MasterPassword
  std::string authFlag = "no";            // DigestAuthFlag
  std::int16_t versionCheck = 0;          // MasterVersionCheck: 0 fits, 1 master newer, 2 master older
};

// The steps of the new-project reset that concern the project globals and the login state; called for every
// step number in order.
void ProjectNewProjectStep(Model& m, int step);

}  // namespace zav
