#pragma once

// The start-up builds the catalogue and the collection (some 20 MB in several hundred thousand small blocks) and
// reads and decodes files of several megabytes. Each first touch of a 4 KB page is a page fault, and on a
// virtual machine a fault costs several microseconds: left alone, the start spends a third of its time in them.
// Both functions only advise the C library and the kernel; where that is not glibc on Linux they do nothing.

// The main heap grows in one large step whose pages the kernel may back with 2 MB pages, and large blocks and
// freed memory stay in the heap, where they are used again. Call it first in main().
void prepareHeapForStart();

// The same for the heap of the calling thread (the C library gives each busy thread a heap of its own), for a
// thread that builds much of the model.
void prepareThreadHeap();
