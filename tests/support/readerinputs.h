#pragma once

#include <QByteArray>
#include <QString>

// One input for each reader, as the fuzz targets feed them and the normal test run gives the kept findings
// back. Each writes the bytes as its file in `scratch` (a folder the caller owns) and reads it.
//
// An input may be read or refused with a FileError; anything else is a finding: a crash, a hang, memory out
// of proportion to the input, another exception (returned as a text), or a misread: where the input was
// read, what the program took in is saved, read again and saved again, and the two saves must agree.
//
// The inputs change the languages and the translation tables, which the caller puts back.

// A collection file against the fixture catalogue of tests/fixtures/program.
QString readCollectionInput(const QByteArray& bytes, const QString& scratch);
// A main catalogue file, in a program folder with the fixture's pictures.
QString readCatalogueInput(const QByteArray& bytes, const QString& scratch);
// A translation file.
QString readTranslationInput(const QByteArray& bytes, const QString& scratch);
// A system settings file.
QString readSettingsInput(const QByteArray& bytes, const QString& scratch);

// The readers by the names of their folders under tests/fixtures/regressions and fuzz/corpus.
using ReaderInput = QString (*)(const QByteArray&, const QString&);
ReaderInput readerInputNamed(const QString& name);
