#pragma once

#include <QString>
#include <exception>

// A failure while reading a data file that ends the program. The start-up shows message() under title().
class FileError : public std::exception {
public:
    // Error numbers, as the messages show them.
    enum Number { SubscriptOutOfRange = 9, Overflow = 6, TypeMismatch = 13, FileNotFound = 53,
                  PathNotFound = 76, DuplicateKey = 457, InputPastEnd = 62, InvalidFormat = 5, WriteFailed = 75 };

    FileError(QString path, int number, QString description, QString source = QStringLiteral("Coinbrook"));

    // The language of a collection could not be determined: the box speaks fixed German, since no
    // language is known yet.
    static FileError languageUnknown(const QString& path);

    // The same error, found at line `line`: the description gains " [line n]", and an error that names no
    // file yet names `path`.
    FileError atLine(const QString& path, int line) const;

    const QString& path() const { return m_path; }
    const QString& source() const { return m_source; }
    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override;

    QString title() const;
    QString message() const;

private:
    QString m_path;
    QString m_source;
    int m_number;
    QString m_description;
    bool m_fixedGerman = false;
    QByteArray m_what;
};

// At most about sixty characters of a bad text for a message: longer text is cut and ends in "…", and
// control characters show as U+FFFD, so that a broken file cannot fill or break up the error box.
QString quotedText(QStringView text);

// An exception other than a file error, as the box and the report writer show it before the program ends:
// 7 "Out of memory" for a failed allocation, else 51 "Internal error" with what the exception says.
struct UnexpectedError {
    int number;
    QString description;
};
UnexpectedError describeUnexpected(const std::exception& error);

// "(" + source + " / " + number + " / " + description + ")", the tail of every error box.
QString errorDetails(const QString& source, int number, const QString& description);
