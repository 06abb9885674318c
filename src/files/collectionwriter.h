#pragma once

class AtomicTextFile;
class Data;

// Writes the whole collection (head, settings, records of every country) into the file.
void writeCollection(const Data& data, AtomicTextFile& file);
