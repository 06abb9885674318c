/*
 * Wraps a text edit so that its content moves in and out as RTF bytes or as plain text, with the
 * RTF reader and writer doing the conversion. loadFile() reads the bytes and hands them to
 * setRichText(), which tells RTF from other text, records whether the reader had to simplify, and
 * resets undo, the modified flag and the caret. A notice label exists only after
 * setTellsSimplified(true). setSimplified() keeps that label in step with m_simplified, and
 * placeNotice() reserves a viewport margin for it, again on every resize.
 */
#include "ui/controls/richtextbox.h"

#include "core/language.h"
#include "files/fileerror.h"
#include "files/textfile.h"
#include "ui/controls/rtfreader.h"
#include "ui/controls/rtfwriter.h"

#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>

// Tab moves on to the next control, so that the keyboard is never caught in a text box.
RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) { setTabChangesFocus(true); }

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
    // Undo is off while loading, so the user cannot undo the box back to its old content.
    document()->setUndoRedoEnabled(false);
    if (isRtf(bytes)) {
        setSimplified(readRtf(bytes, *document()) == RtfFidelity::Simplified);
    } else {
        setText(decodeText(bytes));
    }
    document()->setUndoRedoEnabled(true);
    // What was loaded counts as unmodified, so the flag reports only later edits.
    document()->setModified(false);
    setCaretPosition(0);
}

QByteArray RichTextBox::richText() const { return writeRtf(*document()); }

void RichTextBox::markSaved() {
    document()->setModified(false);
    setSimplified(false);
}

void RichTextBox::setTellsSimplified(bool tells) {
    if (tells && !m_notice) {
        m_notice = new QLabel(this);
        m_notice->setObjectName(objectName() + QStringLiteral("Simplified"));
        m_notice->setWordWrap(true);
        m_notice->setContentsMargins(4, 2, 4, 2);
        QFont small = m_notice->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        m_notice->setFont(small);
    } else if (!tells) {
        delete m_notice;
        m_notice = nullptr;
        setViewportMargins(0, 0, 0, 0);
    }
    // Refreshing with the present flag shows or hides a new notice at once and fills in its text.
    setSimplified(m_simplified);
}

void RichTextBox::setSimplified(bool simplified) {
    m_simplified = simplified;
    if (m_notice) {
        m_notice->setText(translate(QStringLiteral("NOTES_SIMPLIFIED")));
        m_notice->setVisible(simplified);
    }
    placeNotice();
}

// The notice takes a strip beneath the text, so that it never covers any of it.
void RichTextBox::placeNotice() {
    if (!m_notice)
        return;
    const bool shown = m_simplified;
    const QRect area = contentsRect();
    // heightForWidth gives the wrapped label's height at the box's width, so a narrow box gives
    // the notice more lines.
    const int height = shown ? m_notice->heightForWidth(area.width()) : 0;
    setViewportMargins(0, 0, 0, height);
    if (shown)
        m_notice->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

void RichTextBox::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    placeNotice();
}

void RichTextBox::saveFile(const QString& path) const {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure at
    // any step leaves the old file.
    if (!file.open(QIODevice::WriteOnly) || file.write(richText()) < 0 || !file.commit())
        throw FileError(path, FileError::WriteFailed, file.errorString());
}

QString RichTextBox::text() const { return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")); }

void RichTextBox::setText(const QString& text) {
    QString plain = text;
    // CR LF first, then lone CR, so "a\r\nb\rc" becomes "a\nb\nc" and no CR LF turns into two
    // breaks.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(plain);
    // Plain text holds nothing the box cannot show, so the simplified notice goes.
    setSimplified(false);
}

int RichTextBox::caretPosition() const { return textCursor().position(); }

void RichTextBox::setCaretPosition(int position) {
    QTextCursor cursor(document());
    // characterCount() includes the final paragraph separator, so "abc" gives 4 and the caret is
    // capped at 3.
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
