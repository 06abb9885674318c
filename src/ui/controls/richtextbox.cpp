#include "ui/controls/richtextbox.h"

#include "files/fileerror.h"
#include "files/textfile.h"
#include "ui/controls/rtfreader.h"
#include "ui/controls/rtfwriter.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {}

RichTextBox::RichTextBox(const QString& name, QWidget* parent) : RichTextBox(parent) { setObjectName(name); }

void RichTextBox::loadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, file.exists() ? FileError::WriteFailed : FileError::FileNotFound, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, FileError::WriteFailed, file.errorString());
    setRichText(bytes);
}

void RichTextBox::setRichText(const QByteArray& bytes) {
    document()->setUndoRedoEnabled(false);
    if (isRtf(bytes))
        readRtf(bytes, *document());
    else
        setText(decodeText(bytes));
    document()->setUndoRedoEnabled(true);
    document()->setModified(false);
    setCaretPosition(0);
}

QByteArray RichTextBox::richText() const { return writeRtf(*document()); }

void RichTextBox::saveFile(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(richText()) < 0 || !file.commit())
        throw FileError(path, FileError::WriteFailed, file.errorString());
}

QString RichTextBox::text() const { return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")); }

void RichTextBox::setText(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(plain);
}

int RichTextBox::caretPosition() const { return textCursor().position(); }

void RichTextBox::setCaretPosition(int position) {
    QTextCursor cursor(document());
    cursor.setPosition(qBound(0, position, document()->characterCount() - 1));
    setTextCursor(cursor);
    ensureCursorVisible();
}

QString RichTextBox::fontName() const { return font().family(); }

void RichTextBox::setFontName(const QString& name) {
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

qreal RichTextBox::fontSize() const { return font().pointSizeF(); }

void RichTextBox::setFontSize(qreal points) {
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}
