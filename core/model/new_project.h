#pragma once

namespace zav {

struct Model;

// Resets the whole model to a new, fully defaulted project (not its file identity: path, extension,
// modified, has-file and read-only flags stay as they are).
void NewProject(Model& m);

// Gives the project a new random identifier.
void MakeProjectId(Model& m);

}  // namespace zav
