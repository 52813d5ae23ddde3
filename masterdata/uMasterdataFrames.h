// Registers the master-data pages with the function catalogue (frames by class name) and the modal forms
// the main window opens by name (TfrmModiPassword, Tfrmabout); the
// notice pop-up of the main window. Called once at start-up.
#pragma once

void RegisterMasterdataFrames();
