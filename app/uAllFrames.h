// The classes the function catalogue opens: every subsystem's frames and modal forms and the pickers.
#pragma once

// Registers them all; called once at start-up, before the main window opens.
void RegisterAllFrames();
