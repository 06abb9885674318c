#include "ui/main/pages/intropage.h"

#include "core/language.h"
#include "ui/controls/animationview.h"
#include "ui/controls/named.h"
#include "ui/controls/richtextbox.h"
#include "ui/main/changenotifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

IntroPage::IntroPage(ChangeNotifier& notifier, QWidget* parent)
    : QWidget(parent), dxgContent(named(new AnimationView, "dxgContent")),
      lblIntroVersion(named(new QLabel, "lblIntroVersion")), cmdSave(named(new QPushButton, "cmdSave")),
      cmdCancel(named(new QPushButton, "cmdCancel")), cmdOptions(named(new QPushButton, "cmdOptions")),
      cmdGeneralNotes(named(new QPushButton, "cmdGeneralNotes")),
      rtbGeneralNotes(new RichTextBox(QStringLiteral("rtbGeneralNotes"))) {
    setObjectName(QStringLiteral("fraIntro"));
    auto* title = new QHBoxLayout;
    title->addWidget(dxgContent);
    title->addStretch();
    title->addWidget(lblIntroVersion);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOptions);
    buttons->addWidget(cmdGeneralNotes);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addWidget(rtbGeneralNotes, 1);
    layout->addStretch();
    rtbGeneralNotes->setVisible(false);
    connect(cmdGeneralNotes, &QPushButton::clicked, this, &IntroPage::showGeneralNotes);
    layout->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, &IntroPage::saveClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &IntroPage::cancelClicked);
    connect(cmdOptions, &QPushButton::clicked, this, &IntroPage::optionsClicked);
    connect(&notifier, &ChangeNotifier::languageChanged, this, &IntroPage::changeLanguage);
}

void IntroPage::showPage() {
    rtbGeneralNotes->setVisible(false);
    lblIntroVersion->setVisible(true);
}

void IntroPage::showGeneralNotes() {
    lblIntroVersion->setVisible(false);
    rtbGeneralNotes->setCaretPosition(0);
    rtbGeneralNotes->setVisible(true);
    rtbGeneralNotes->setFocus();
}

void IntroPage::setVersionText(const QString& text) { lblIntroVersion->setText(text); }

void IntroPage::appendToVersionText(const QString& text) { lblIntroVersion->setText(lblIntroVersion->text() + text); }

bool IntroPage::loadEuropeFlag(const QString& path) { return dxgContent->loadFile(path); }

void IntroPage::changeLanguage() {
    cmdCancel->setText(translate(QStringLiteral("CANCEL")));
    cmdSave->setText(translate(QStringLiteral("SAVE")));
    cmdOptions->setText(translate(QStringLiteral("SETTINGS")));
    cmdGeneralNotes->setText(translate(QStringLiteral("NOTES")));
}
