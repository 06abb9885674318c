#include "ui/dialogs/frmfirst.h"

#include "core/language.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmFirst::frmFirst(QWidget* parent)
    : QDialog(parent), cboLanguage(new QComboBox), fraLanguage(new QGroupBox), fraMode(new QGroupBox),
      rabStandard(new QRadioButton), rabProfi(new QRadioButton), lblModeInfo(new QLabel),
      cmdOK(new QPushButton(QStringLiteral("OK"))) {
    setObjectName(QStringLiteral("frmFirst"));
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    fraLanguage->setObjectName(QStringLiteral("fraLanguage"));
    fraMode->setObjectName(QStringLiteral("fraMode"));
    rabStandard->setObjectName(QStringLiteral("rabStandard"));
    rabProfi->setObjectName(QStringLiteral("rabProfi"));
    lblModeInfo->setObjectName(QStringLiteral("lblModeInfo"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    setProperty("helpTopic", 2200);

    auto* languageLayout = new QVBoxLayout(fraLanguage);
    languageLayout->addWidget(cboLanguage);
    auto* modeLayout = new QVBoxLayout(fraMode);
    modeLayout->addWidget(rabStandard);
    modeLayout->addWidget(rabProfi);
    modeLayout->addWidget(lblModeInfo);
    lblModeInfo->setWordWrap(true);
    rabStandard->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraLanguage);
    layout->addWidget(fraMode);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    cmdOK->setDefault(true);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cboLanguage, &QComboBox::activated, this, &frmFirst::languageChosen);
    fillLanguages();
    setWindowTitle(translate(QStringLiteral("PRODUCTNAME_TWK")));
    if (cboLanguage->count() > 0) {
        cboLanguage->setCurrentIndex(0);
        languageChosen(0);
    }
}

bool frmFirst::profiSelected() const { return rabProfi->isChecked(); }

void frmFirst::fillLanguages() {
    QString caption;
    for (int i = 0; i < kLanguageCount; ++i) {
        const QString name = lookUpText(QString::number(i), kLanguageNames);
        if (name == missingTranslation())
            continue;
        cboLanguage->addItem(name);
        if (i > 0)
            caption += QStringLiteral(" / ");
        caption += lookUpText(QStringLiteral("LANGUAGE"), i);
    }
    fraLanguage->setTitle(caption);
}

void frmFirst::languageChosen(int index) {
    const QString name = cboLanguage->itemText(index);
    setLanguage(static_cast<qint16>(lookUpText(name, kLanguageNames).toInt()));
    setProperty("helpFile", helpFilePath());
    fraMode->setTitle(translate(QStringLiteral("MODE")));
    rabStandard->setText(translate(QStringLiteral("STANDARD")));
    rabProfi->setText(translate(QStringLiteral("PROFI")));
    lblModeInfo->setText(translate(QStringLiteral("MODE_INFO")));
    Q_EMIT fontChosen(headingFontFor(language()));
}
