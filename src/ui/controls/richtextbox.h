#pragma once

#include <QString>
#include <QTextEdit>

class QLabel;

// A text box for rich text: the notes, the country information and content documents, and the report
// view. Files are read and written as rich text (RTF); text() and setText() give the content as plain
// text. The box's font is the default font of its content.
class RichTextBox : public QTextEdit {
    Q_OBJECT

public:
    explicit RichTextBox(QWidget* parent = nullptr);
    RichTextBox(const QString& name, QWidget* parent = nullptr);

    // Replaces the content with the file's; a file that is not rich text is shown as plain text (UTF-8,
    // else Windows-1252). The caret goes to the start. Throws FileError when the file cannot be read;
    // callers test for a missing file first.
    void loadFile(const QString& path);
    // Writes the content as a rich-text file, replacing the file. Throws FileError when it cannot be
    // written; the old file then stays as it was.
    void saveFile(const QString& path) const;

    // The content as the bytes of a rich-text file, and back; bytes that are not rich text are shown as
    // plain text (UTF-8, else Windows-1252). Setting puts the caret at the start and leaves the content
    // unmodified.
    QByteArray richText() const;
    void setRichText(const QByteArray& bytes);

    // True while the content is a rich-text file that holds more than the box can show (pictures, tables,
    // indentation, …): what richText() gives then lacks that, so callers write it only when the user asks.
    bool isSimplified() const { return m_simplified; }
    // The content was written: it is unmodified, and its file now holds what the box shows.
    void markSaved();
    // Whether the box says beneath its text that it shows a file simplified (off at first); turning it on
    // again takes the notice's text anew, in the current language.
    void setTellsSimplified(bool tells);

    // The content as plain text, paragraphs and line breaks as CR LF.
    QString text() const;
    // Replaces the content with plain text (CR LF, LF or CR line ends); never read as HTML.
    void setText(const QString& text);

    // The caret as a position in the content, each paragraph break counting as one character.
    int caretPosition() const;
    // Moves the caret (kept within the content) and scrolls it into view.
    void setCaretPosition(int position);

    QString fontName() const;
    void setFontName(const QString& name);
    qreal fontSize() const;
    void setFontSize(qreal points);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setSimplified(bool simplified);
    void placeNotice();

    bool m_simplified = false;
    QLabel* m_notice = nullptr;
};
