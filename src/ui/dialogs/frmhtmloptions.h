#pragma once

#include <QColor>
#include <QDialog>
#include <memory>

class Data;
class QLineEdit;

namespace Ui {
class frmHtmlOptions;
}

// HTML options: the six colours and the table width of the HTML reports. Each colour field shows its colour
// as its background while it is typed; OK stores the fields in Data, closing the window drops them.
class frmHtmlOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmHtmlOptions(Data& data, QWidget* parent = nullptr);
    ~frmHtmlOptions() override;

    // The background a colour text stands for: "#" and three hexadecimal pairs (the first character is not
    // checked; a pair counts its leading hexadecimal digits); white for a text of any other length.
    static QColor previewColour(const QString& text);
    // The width field's text after it is left: a whole number from 0 to 10000, else "600".
    static QString checkedTableWidth(const QString& text);

private:
    QLineEdit* colourField(int button) const;
    void nameColourFields();
    void chooseColour(int button);
    void fill();
    void putDefaults();
    void store();

    Data& m_data;
    std::unique_ptr<Ui::frmHtmlOptions> m_ui;
    // The colour dialog starts from the colour picked last while the window is open.
    QColor m_lastPicked = Qt::black;
};
