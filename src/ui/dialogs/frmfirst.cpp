/*
 * A first-start dialog that fills a combo with every language that has a translated name and
 * applies the first of them at once. Each later choice switches the program language, re-captions
 * the mode controls and emits the heading font for that language. The caller reads profiSelected
 * after the dialog closes.
 */
#include "ui/dialogs/frmfirst.h"

#include "core/language.h"
#include "ui/shell/qttexts.h"
#include "ui_frmfirst.h"

frmFirst::frmFirst(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::frmFirst>()) {
    m_ui->setupUi(this);
    setProperty("helpTopic", 2200);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cboLanguage, &QComboBox::activated, this, &frmFirst::languageChosen);
    fillLanguages();
    setWindowTitle(translate(QStringLiteral("PRODUCTNAME_TWK")));
    // setCurrentIndex does not emit activated, so languageChosen is called directly to apply the
    // first language.
    if (m_ui->cboLanguage->count() > 0) {
        m_ui->cboLanguage->setCurrentIndex(0);
        languageChosen(0);
    }
}

frmFirst::~frmFirst() = default;

bool frmFirst::profiSelected() const { return m_ui->rabProfi->isChecked(); }

void frmFirst::fillLanguages() {
    QString caption;
    for (int i = 0; i < kLanguageCount; ++i) {
        const QString name = lookUpText(QString::number(i), kLanguageNames);
        // Languages without a name are skipped, so combo positions need not equal language
        // numbers; languageChosen therefore maps the name back to its number.
        if (name == missingTranslation())
            continue;
        m_ui->cboLanguage->addItem(name);
        if (i > 0)
            caption += QStringLiteral(" / ");
        // The frame title joins each listed language's own word for "language".
        caption += lookUpText(QStringLiteral("LANGUAGE"), i);
    }
    m_ui->fraLanguage->setTitle(caption);
}

void frmFirst::languageChosen(int index) {
    const QString name = m_ui->cboLanguage->itemText(index);
    // Reverse lookup: the shown name gives back the language number.
    setLanguage(static_cast<qint16>(lookUpText(name, kLanguageNames).toInt()));
    // Qt's built-in texts and the help file follow the newly set language.
    followLanguageWithQtTexts();
    setProperty("helpFile", helpFilePath());
    m_ui->fraMode->setTitle(translate(QStringLiteral("MODE")));
    m_ui->rabStandard->setText(translate(QStringLiteral("STANDARD")));
    m_ui->rabProfi->setText(translate(QStringLiteral("PROFI")));
    m_ui->lblModeInfo->setText(translate(QStringLiteral("MODE_INFO")));
    Q_EMIT fontChosen(headingFontFor(language()));
}
