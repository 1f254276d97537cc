// The settings and progress files kept in the browser's storage (IndexedDB):
// the game reads and writes them through its usual file code, in folders
// that hold the stored copy.
#pragma once

// Mounts the saved files' folders and fills them from the stored copy;
// returns once they are there. Run before the files are first read.
void restore_saved_files();
// Stores the folders again when a saved file has changed since the last look.
void store_changed_saved_files();
