/*
 * Builds the file errors that end start-up and the texts their box shows. Title and message come
 * from the translations or, when no language is known yet, from fixed German. Each translated
 * message ends in errorDetails. quotedText and describeUnexpected turn bad input and other
 * exceptions into short descriptions.
 */
#include "files/fileerror.h"

#include "core/language.h"

#include <new>

FileError::FileError(QString path, int number, QString description, QString source)
    : m_path(std::move(path)), m_source(std::move(source)), m_number(number),
      m_description(std::move(description)) {
    // what() returns a pointer into this array, so it is built once here and lives as long as the
    // error.
    m_what = (m_path + QStringLiteral(": ") + m_description).toUtf8();
}

FileError FileError::languageUnknown(const QString& path) {
    FileError error(path, InputPastEnd, QStringLiteral("no LAN line"));
    // title() and message() test this flag and then use no translations.
    error.m_fixedGerman = true;
    return error;
}

FileError FileError::atLine(const QString& path, int line) const {
    // The number converters throw with an empty path; the reader's path is filled in here, while
    // the source and number stay.
    return FileError(m_path.isEmpty() ? path : m_path, m_number,
                     m_description + QStringLiteral(" [line %1]").arg(line), m_source);
}

const char* FileError::what() const noexcept { return m_what.constData(); }

QString FileError::title() const {
    return m_fixedGerman ? QStringLiteral("Fehler aufgetreten!") : translate(QStringLiteral("ERROR_OCCURRED"));
}

QString FileError::message() const {
    if (m_fixedGerman)
        return QStringLiteral("Das Programm konnte die Datei\n\n<<") + m_path +
               QStringLiteral(">>\n\nnicht verarbeiten.\n\nBitte stellen Sie sicher, daß diese Datei "
                              "vorhanden ist und starten sie das Programm erneut.");
    return translate(QStringLiteral("ERROR_MESSAGE_FILE_PART_1")) + m_path +
           translate(QStringLiteral("ERROR_MESSAGE_FILE_PART_2")) + QStringLiteral("\n\n") +
           errorDetails(m_source, m_number, m_description);
}

QString errorDetails(const QString& source, int number, const QString& description) {
    return QStringLiteral("(") + source + QStringLiteral(" / ") + QString::number(number) +
           QStringLiteral(" / ") + description + QStringLiteral(")");
}

QString quotedText(QStringView text) {
    constexpr qsizetype kLongest = 60;
    QString quoted = text.left(kLongest).toString();
    for (QChar& c : quoted)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    // Compares the uncut length, so a text of exactly 60 characters gets no ellipsis and one of 61
    // does.
    if (text.size() > kLongest)
        quoted += QChar(0x2026);
    return quoted;
}

UnexpectedError describeUnexpected(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return {7, QStringLiteral("Out of memory")};
    return {51, QStringLiteral("Internal error (%1)").arg(quotedText(QString::fromLocal8Bit(error.what())))};
}
