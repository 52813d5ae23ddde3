// The program folder: the folder of the executable, which is also the working folder of config.ini,
// the settings file and the diagnostic files.
#pragma once

#include <QString>

QString ProgramFolder();
// Points the program folder elsewhere (tests, the demo run); an empty folder restores the default.
void SetProgramFolder(const QString& folder);
// Path of a file in the program folder.
QString ProgramFile(const QString& fileName);
