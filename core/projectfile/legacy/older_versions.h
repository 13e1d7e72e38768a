#pragma once
// The importers of project files of older program versions (header line 2 names the program version).
// LoadProject calls them after NewProject with ProjectPath/ProjectExtension naming the file, FileVersionText
// holding header line 2 and WeatherSpeedScale = 3.6. Each asks its own backup question, reads the file
// itself and updates the recent files; on a failure it leaves the project untitled. Each returns true after
// a completed import.
namespace zav {

struct Model;
struct Services;

bool ImportSetup8to9File(Model& m, Services& s);  // "800", "900", "910", "911", "920"
bool ImportSetup7100File(Model& m, Services& s);  // "710"
bool ImportSetup7001File(Model& m, Services& s);  // "700"
bool ImportSetup6File(Model& m, Services& s);     // "600"
bool ImportSetup5File(Model& m, Services& s);     // "500"

}  // namespace zav
