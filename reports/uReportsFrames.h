// Registers the pages of this folder with the function catalogue (frames by class name) and the forms the
// main window opens by name. Called once at start-up.
#pragma once

void RegisterReportsFrames();
