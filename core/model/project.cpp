/*
 * Sets the project globals and the login state at their steps of the new-project sequence;
 * NewProject calls this for each step before the other domains' step functions, and steps without
 * a case change nothing.
 */
#include "model/project.h"

#include "model/model.h"
#include "model/new_project.h"

namespace zav {

void ProjectNewProjectStep(Model& m, int step) {
  ProjectGlobals& p = m.project;
  switch (step) {
    case 2:
      p.fileVersionText = "11.104";
      break;
    case 4:
      p.picturePage = 1;
      // Every new project draws a fresh identifier here.
      MakeProjectId(m);
      break;
    case 5:
      p.legacyCatchUpSwitch = 1;
      p.legacyCatchUpDimmer = 1;
      p.legacyCatchUpTimer = 1;
      break;
    case 8:
      p.dialogCurrentAddress.clear();
      p.dialogChosenAddress.clear();
      p.dialogAddressCount.clear();
      p.currentChannel = 0;
      p.currentCombination = 0;
      break;
    case 26:
      p.notes.clear();
      break;
    case 27:
      p.blindTiltUpTime = 110;
      p.blindTiltDownTime = 110;
      p.legacyManualSelectionFlag = 0;
      p.legacyMidnightFlag = 0;
      p.legacyRestartFlag = 0;
      p.blindRunTime = 120;
      p.blindTiltPause = 300;
      p.blindMaxTilts = 6;
      break;
    case 29:
      // Each general line becomes "X", which the camera unpackers treat as an empty line.
      p.legacyGeneralLine.fill("X");
      break;
    case 32:
      p.helpTopic = 0;
      break;
    case 33:
      // A new project forgets the login: the next master request asks for it again.
      m.login = MasterLoginState{};
      break;
    case 39:
      // Runs after step 33 has replaced the whole login state, so versionCheck ends at 0 whatever
      // that reset gave it.
      m.login.versionCheck = 0;
      break;
    default:
      break;
  }
}

}  // namespace zav
