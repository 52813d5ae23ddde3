// Registers the master-data pages with the function catalogue (frames by class name) and the modal forms
// the main window opens by name (TfrmModiPassword, Tfrmabout). Called once at start-up.
#pragma once

void RegisterMasterdataFrames();
