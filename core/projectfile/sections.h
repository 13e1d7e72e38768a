#pragma once
// The 106 sections of the project file in their fixed order, and the section writers and readers of the
// domains. A section belongs to one domain; the frame calls that domain's writer and reader with the
// section number. Adding a domain's sections means filling its sections_<domain>.cpp, nothing else.
#include <string>
#include <vector>

namespace zav {

struct Model;
class SetupWriter;
class SetupReader;

enum class SectionOwner { Frame, ActionTables, Inputs, Actuators, Functions };

struct SectionInfo {
  int number;           // 1..106
  std::string heading;  // Windows-1252, written exactly so
  SectionOwner owner;
  // Progress steps of the writer that fall on this section: 0, 1 (after it), or 2 (one inside it, written
  // by the domain's writer, and one after it).
  int writerSteps;
};

// The sections in file order (index = number - 1).
const std::vector<SectionInfo>& ProjectSections();

// The data lines of one section (the heading is written and read by the frame).
void WriteFrameSection(int number, const Model& m, SetupWriter& w);
void ReadFrameSection(int number, Model& m, SetupReader& r);
void WriteActionTablesSection(int number, const Model& m, SetupWriter& w);
void ReadActionTablesSection(int number, Model& m, SetupReader& r);
void WriteInputsSection(int number, const Model& m, SetupWriter& w);
void ReadInputsSection(int number, Model& m, SetupReader& r);
void WriteActuatorsSection(int number, const Model& m, SetupWriter& w);
void ReadActuatorsSection(int number, Model& m, SetupReader& r);
void WriteFunctionsSection(int number, const Model& m, SetupWriter& w);
void ReadFunctionsSection(int number, Model& m, SetupReader& r);

}  // namespace zav
