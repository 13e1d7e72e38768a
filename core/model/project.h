#pragma once
// The globals that describe the project as a whole and the program-wide state that is not part of any
// domain's tables (hand-over globals, the login of the master link). Owned by the model frame.
#include <array>
#include <cstdint>
#include <string>

namespace zav {

struct ProjectGlobals {
  std::string path = "Namenlos";       // ProjectPath: without extension; "Namenlos" while untitled
  std::string extension = ".zavnet";   // ProjectExtension, with its dot
  std::string previousPath;            // PreviousProjectPath
  std::int16_t modified = 0;           // ProjectModified
  std::int16_t hasFile = 0;            // ProjectHasFile
  std::int16_t readOnly = 0;           // ProjectReadOnly
  std::string fileVersionText = "11.104";  // FileVersionText
  std::string fileFormatMarker;        // FileFormatMarker (header line 3 of the file being opened)
  std::string fileVersionNumber;       // FileVersionNumber (header line 4 of the file being opened)
  std::string notes;                   // ProjectNotes
  std::string id;                      // ProjectId
  std::array<std::string, 4> idPart;   // ProjectIdPart
  std::int16_t loadFromMainWindow = 0; // LoadFromMainWindow
  std::string setupFileText;           // SetupFileText
  std::int16_t saveFailed = 0;         // SaveFailed
  float weatherSpeedScale = 1.0f;      // WeatherSpeedScale while a file is read
};

// The login state of the master link: kept in memory only, never saved, reset by every new project.
struct MasterLoginState {
  std::string realm, qop, nonce, cnonce;  // DigestRealm, DigestQop, DigestNonce, DigestCnonce
  std::string ha1Input, ha2Input, responseInput, ha1, ha2, response;
  std::string userName;                   // MasterUserName
  std::string password;                   // MasterPassword
  std::string authFlag = "no";            // DigestAuthFlag
};

}  // namespace zav
