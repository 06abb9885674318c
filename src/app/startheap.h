#pragma once

// Prepares the heap for the start-up, which builds the catalogue and the collection (some 20 MB in several
// hundred thousand small blocks) and reads and decodes files of several megabytes. Call it first in main().
void prepareHeapForStart();
