// Puts the selection dialogs behind the hooks through which the page bases ask for a pick: the category
// buttons of the record and category editors (a one-use master-data picker in mode 0) and the cell buttons
// of the document editors' detail grid (product, batch, serial, warehouse and date pickers).
#pragma once

// Installs every hook; called once at start-up, before the first page opens.
void InstallPickers();
