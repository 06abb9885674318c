/*
 * Builds and drives the coin details panel: the constructor creates one frame per tab of
 * tbsCoinDetails, gives each frame to the panel hidden, and connects tab clicks and notifier
 * signals. showCoinDetails is the entry point for a selected coin. It finds the coin through the
 * page state's country, set and coin indices and fills the titles, pictures, copies and motive. It
 * then selects the remembered tab, whose click handler shows that tab's frame and hides the
 * others. The tab strip stays hidden until loadCountryInfos runs. A coin shown again while the
 * strip is visible has only its counts and pictures refreshed. place and resizeEvent size the
 * parts from twips offsets.
 */
#include "ui/main/pages/detailspanel.h"

#include "core/language.h"
#include "core/texthelpers.h"
#include "files/fileerror.h"
#include "model/data.h"
#include "ui/controls/grid.h"
#include "ui/controls/named.h"
#include "ui/controls/richtextbox.h"
#include "ui/controls/screen.h"
#include "ui/controls/tabstrip.h"
#include "ui/main/changenotifier.h"
#include "ui/main/pages/fontfamily.h"
#include "ui/main/pages/pagestate.h"
#include "ui/shell/errorbox.h"
#include "ui/shell/session.h"
#include "ui/shell/widgethelpers.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Twips are converted and then rounded to the nearest whole pixel, not cut off, so 14.6 becomes
// 15.
int pixelsX(double twips) { return static_cast<int>(std::lround(twipsToPixelsX(twips))); }
int pixelsY(double twips) { return static_cast<int>(std::lround(twipsToPixelsY(twips))); }

// Tab numbers start at 1, so the notes tab (5) uses m_frames[4].
constexpr int kNotesTab = 5;
// Coin indices from this one on get a motive title after their name in showTitle.
constexpr int kFirstAdditional = 8;
// The common-side picture id never uses a coin index above this; see the front-frame button
// handler.
constexpr int kTwoEuro = 7;

// Bold, word-wrapped label used for the three coin title labels, which showTitle fills with the
// same text.
QLabel* titleLabel(const char* name) {
    auto* label = named(new QLabel, name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

// Centres its pixmap; picCurrent and the front pictures show a picture at its own size, or made
// smaller by fittedPicture.
QLabel* pictureBox(const char* name) {
    auto* box = named(new QLabel, name);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// A picture file at its own size, made smaller to fit `room` pixels wide; a null image when it does not load.
QPixmap fittedPicture(const QString& path, int room) {
    // The picture is only ever made smaller: with room 500, an 800-pixel-wide image is scaled to
    // 500 wide, keeping its proportions, while a 400-wide image stays as it is.
    QImage image(path);
    if (!image.isNull() && room > 0 && image.width() > room)
        image = image.scaledToWidth(room, Qt::SmoothTransformation);
    return QPixmap::fromImage(image);
}

} // namespace

// m_notes is built from m_messages, which the header declares earlier, so it already exists at
// that point. Captions are written by recaption and not here, so that a language change can
// rewrite them later.
DetailsPanel::DetailsPanel(Session& session, PageState& state, ChangeNotifier& notifier, QWidget* parent)
    : QWidget(parent), m_session(session), m_state(state), m_messages(this), m_notes(m_messages),
      tbsCoinDetails(named(new TabStrip(this), "tbsCoinDetails")), lblCoinTitelData(titleLabel("lblCoinTitelData")),
      picSelectedCoin(pictureBox("picSelectedCoin")), flxCopies(new Grid(QStringLiteral("flxCopies"))),
      lblCoinTitelPicture(titleLabel("lblCoinTitelPicture")), picCurrent(pictureBox("picCurrent")),
      cmdPreviousPicture(named(new QPushButton(QStringLiteral("<")), "cmdPreviousPicture")),
      cmdNextPicture(named(new QPushButton(QStringLiteral(">")), "cmdNextPicture")),
      cmdLargePicture(named(new QPushButton, "cmdLargePicture")),
      lblInformation(named(new QTextEdit, "lblInformation")),
      lblCoinTitleFrontPicture(titleLabel("lblCoinTitleFrontPicture")),
      picCurrentFront{pictureBox("picCurrentFront"), pictureBox("picCurrentFront2")},
      lblYearsFrontPicture{named(new QLabel, "lblYearsFrontPicture"), named(new QLabel, "lblYearsFrontPicture2")},
      cmdShowLargeFrontPicture{named(new QPushButton, "cmdShowLargeFrontPicture"),
                               named(new QPushButton, "cmdShowLargeFrontPicture2")},
      rtbCountryInfos(new RichTextBox(QStringLiteral("rtbCountryInfos"))),
      rtbCountryNotes(new RichTextBox(QStringLiteral("rtbCountryNotes"))) {
    setObjectName(QStringLiteral("fraCoins2"));
    // The five tabs start without text; recaption names them with numbers 1 to 5, which match
    // m_frames[0] to m_frames[4].
    for (int t = 0; t < 5; ++t)
        tbsCoinDetails->appendTab(QString());
    tbsCoinDetails->setTabsShareWidth(true);
    m_frames[0] = buildDataFrame();
    m_frames[1] = buildPictureFrame();
    m_frames[2] = buildFrontFrame();
    m_frames[3] = buildTextFrame("fraCountryInfos", rtbCountryInfos);
    m_frames[4] = buildTextFrame("fraCountryNotes", rtbCountryNotes);
    // Each frame is created without a parent and is given to the panel here. tabClicked shows one
    // frame at a time, and place gives each frame the strip's client area.
    for (QWidget* frame : m_frames) {
        frame->setParent(this);
        frame->setVisible(false);
    }
    // The strip stays hidden until loadCountryInfos makes it visible. showCoinDetails uses that
    // hidden state to know that the country information must be loaded.
    tbsCoinDetails->setVisible(false);
    initialiseFlxCopies();
    // recaption runs once here; after that it runs on each languageChanged.
    recaption();
    connect(tbsCoinDetails, &TabStrip::clicked, this, &DetailsPanel::tabClicked);
    connect(&notifier, &ChangeNotifier::languageChanged, this, &DetailsPanel::recaption);
    connect(&notifier, &ChangeNotifier::settingsChanged, this, &DetailsPanel::initialiseFlxCopies);
    connect(&notifier, &ChangeNotifier::coinCountChanged, this, &DetailsPanel::countChanged);
}

QWidget* DetailsPanel::buildDataFrame() {
    auto* frame = named(new QWidget, "fraCoinDetailData");
    // The small catalogue picture is drawn stretched into a fixed 96 by 96 square, whatever its
    // real size.
    picSelectedCoin->setFixedSize(96, 96);
    picSelectedCoin->setScaledContents(true);
    flxCopies->setFixedColumns(0);
    connect(flxCopies, &Grid::mouseMoved, this, &DetailsPanel::copiesMouseMoved);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(lblCoinTitelData);
    layout->addWidget(picSelectedCoin, 0, Qt::AlignHCenter);
    layout->addWidget(flxCopies);
    layout->addStretch();
    return frame;
}

QWidget* DetailsPanel::buildPictureFrame() {
    auto* frame = named(new QWidget, "fraCoinDetailPicture");
    lblInformation->setReadOnly(true);
    lblInformation->setFrameShape(QFrame::NoFrame);
    lblInformation->setAlignment(Qt::AlignCenter);
    lblInformation->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(cmdPreviousPicture, 0, Qt::AlignVCenter);
    pictureRow->addWidget(picCurrent, 1);
    pictureRow->addWidget(cmdNextPicture, 0, Qt::AlignVCenter);
    pictureRow->addWidget(cmdLargePicture, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(lblCoinTitelPicture);
    layout->addLayout(pictureRow);
    layout->addWidget(lblInformation, 1);
    connect(cmdPreviousPicture, &QPushButton::clicked, this, [this] { stepPicture(false); });
    connect(cmdNextPicture, &QPushButton::clicked, this, [this] { stepPicture(true); });
    // The id is the country code followed by the current set and coin, for example code XX, set 2
    // and coin 3 give "XX-2-3". Nothing opens when the current country index finds no country.
    connect(cmdLargePicture, &QPushButton::clicked, this, [this] {
        const countryCoinSet* country = m_session.data.countryCoinSet(m_state.currentCountry);
        if (country)
            openPicturePage(country->countryCode() + QStringLiteral("-%1-%2").arg(m_state.currentCoinSet).arg(m_state.selectedCoin));
    });
    return frame;
}

QWidget* DetailsPanel::buildFrontFrame() {
    auto* frame = named(new QWidget, "fraCoinDetailFrontPicture");
    auto* pictures = new QHBoxLayout;
    for (int e = 0; e < 2; ++e) {
        auto* column = new QVBoxLayout;
        column->addWidget(picCurrentFront[e]);
        auto* below = new QHBoxLayout;
        below->addWidget(lblYearsFrontPicture[e], 1);
        below->addWidget(cmdShowLargeFrontPicture[e]);
        column->addLayout(below);
        pictures->addLayout(column);
        // e is captured by value, so each button opens its own common-side picture. The coin index
        // is clamped to kTwoEuro: coin 9 gives "COM-<index>-7".
        connect(cmdShowLargeFrontPicture[e], &QPushButton::clicked, this, [this, e] {
            const coin* shown = selectedCoin();
            if (shown)
                openPicturePage(QStringLiteral("COM-%1-%2").arg(shown->largeFrontPictureIndex(e))
                                    .arg(std::min(m_state.selectedCoin, kTwoEuro)));
        });
    }
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(lblCoinTitleFrontPicture);
    layout->addLayout(pictures);
    layout->addStretch();
    return frame;
}

QWidget* DetailsPanel::buildTextFrame(const char* frameName, RichTextBox* box) {
    auto* frame = named(new QWidget, frameName);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(box);
    return frame;
}

// Caption numbers match the tab numbers 1 to 5. The accessible names of the boxes and the table
// are copied from the captions, so they follow the language too.
void DetailsPanel::recaption() {
    tbsCoinDetails->setCaption(1, translate(QStringLiteral("COIN_DATA_TAB")));
    tbsCoinDetails->setCaption(2, translate(QStringLiteral("MOTIVE_TAB")));
    tbsCoinDetails->setCaption(3, capitalizeFirst(translate(QStringLiteral("FRONTSIDE"))));
    tbsCoinDetails->setCaption(4, translate(QStringLiteral("COUNTRY_INFOS_TAB")));
    tbsCoinDetails->setCaption(5, translate(QStringLiteral("NOTES")));
    rtbCountryInfos->setAccessibleName(tbsCoinDetails->caption(4));
    flxCopies->setAccessibleName(tbsCoinDetails->caption(1));
    rtbCountryNotes->setAccessibleName(tbsCoinDetails->caption(5));
    for (QPushButton* browser : {cmdLargePicture, cmdShowLargeFrontPicture[0], cmdShowLargeFrontPicture[1]})
        browser->setText(translate(QStringLiteral("BROWSER")));
    // The copies header texts are rewritten first, and only then are the columns fitted to them,
    // because the header width depends on the language.
    writeCopiesHeader();
    fitColumnsToHeader();
    rtbCountryNotes->setTellsSimplified(true);
    if (m_generalNotes)
        m_generalNotes->setTellsSimplified(true);
}

// Starts with the table's frame on both sides plus a vertical scroll bar's width. Each column adds
// its width in pixels plus 1, and the data frame's left and right layout margins are added. The
// larger of that and the tabs' width gets the tab frame border on both sides.
int DetailsPanel::wantedWidth() const {
    int table = 2 * flxCopies->frameWidth() + flxCopies->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, flxCopies);
    for (int column = 0; column < flxCopies->columns(); ++column)
        table += pixelsX(flxCopies->columnWidth(column)) + 1;
    const QMargins margins = m_frames[0]->layout()->contentsMargins();
    const int tabFrame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return std::max(tbsCoinDetails->tabsWidth(), table + margins.left() + margins.right()) + tabFrame;
}

void DetailsPanel::place(const QRect& area) {
    setGeometry(area);
    // Worked example with pixelsY(300) = 20, pixelsY(435) = 29 and pixelsY(1665) = 111: an area
    // 800 high gives a strip of 780 and frames of 751. The copies table then gets
    // max(pixelsY(600), 640) = 640. A strip no higher than 29 instead gives the frames the strip's
    // client height.
    const int stripHeight = std::max(0, area.height() - pixelsY(300));
    tbsCoinDetails->setGeometry(0, 0, area.width(), stripHeight);
    const QRect client = tbsCoinDetails->clientRect();
    const int frameHeight = stripHeight > pixelsY(435) ? stripHeight - pixelsY(435) : client.height();
    for (QWidget* frame : m_frames)
        frame->setGeometry(client.left(), client.top(), client.width(), std::max(0, frameHeight));
    flxCopies->setFixedHeight(std::max(pixelsY(600), frameHeight - pixelsY(1665)));
}

void DetailsPanel::resizeEvent(QResizeEvent* event) {
    // geometry() is the area the panel already has, so the setGeometry inside place does not
    // change its size again; only the parts are laid out anew.
    QWidget::resizeEvent(event);
    place(geometry());
}

// Null when the country, the coin set or the coin at the page state's indices does not exist;
// every handler that uses it checks first.
coin* DetailsPanel::selectedCoin() const {
    countryCoinSet* country = m_session.data.countryCoinSet(m_state.currentCountry);
    coinset* set = country ? country->existingCoinset(m_state.currentCoinSet) : nullptr;
    return set ? set->existingCoin(m_state.selectedCoin) : nullptr;
}

void DetailsPanel::showCoinDetails() {
    coin* shown = selectedCoin();
    if (!shown)
        return;
    const std::array<int, 3> key{m_state.currentCountry, m_state.currentCoinSet, m_state.selectedCoin};
    // The same country, set and coin while the strip is visible only refreshes counts and
    // pictures. A coin change, or a strip hidden by clearDetails, fills everything again.
    if (key == m_shownCoin && !tbsCoinDetails->isHidden()) {
        refreshCoinDetails(*shown);
        return;
    }
    // The key is stored before the fill, so it already counts as shown even when an exception
    // below stops the fill partway.
    m_shownCoin = key;
    try {
        // selectedCoin found a coin, so the country and coin set behind it exist, and this lookup
        // finds them again.
        const coinset& set = m_session.data.countryCoinSet(m_state.currentCountry)->coinset(m_state.currentCoinSet);
        flxCopies->setVisible(true);
        picCurrent->setVisible(true);
        m_tooltipRefresh = true;
        showTitle(*shown);
        picSelectedCoin->setPixmap(QPixmap::fromImage(shown->picture()));
        setInformation(shown->motive(language()));
        fillCopies(*shown, set);
        const bool several = shown->differentLargePicturesAvailable();
        cmdPreviousPicture->setVisible(several);
        cmdNextPicture->setVisible(several);
        showLargePicture(shown->largePicture(), *shown);
        showFrontPictures(*shown, set);
        // Runs before loadCountryInfos, which is what makes the strip visible on the first coin
        // after construction or clearDetails.
        selectTab(m_state.currentDetailTab);
        if (tbsCoinDetails->isHidden())
            loadCountryInfos();
        setVisible(shown->isVisibleAtAll());
    } catch (const FileError& error) {
        showError(QStringLiteral("showCoinDetails"), error.number(), error.description() + QLatin1Char(' ') + error.path());
    } catch (const std::exception& error) {
        showUnexpectedError(QStringLiteral("ERROR_GENERAL"), QStringLiteral("showCoinDetails"), error);
    }
}

// The coin shown already (selected again after a count): its counts, and its large pictures from the first.
void DetailsPanel::refreshCoinDetails(coin& shown) {
    const coinset& set = m_session.data.countryCoinSet(m_state.currentCountry)->coinset(m_state.currentCoinSet);
    m_tooltipRefresh = true;
    fillCopies(shown, set);
    // Only when the picture cursor is not 1 are the large picture and motive text shown again,
    // from what the coin reports after differentLargePicturesAvailable; otherwise only the counts
    // change.
    if (shown.pictureCursor() != 1) {
        shown.differentLargePicturesAvailable();
        showLargePicture(shown.largePicture(), shown);
        setInformation(shown.motive(language()));
    }
    setVisible(shown.isVisibleAtAll());
}

void DetailsPanel::showTitle(const coin& shown) {
    QString title = translate(QStringLiteral("THE")) + QLatin1Char(' ') + shown.name() + QStringLiteral(" - ") +
                    translate(QStringLiteral("COIN"));
    QString tip;
    // Only coins from kFirstAdditional on get the short motive title after their name, with the
    // long one as tooltip. Other coins get an empty tooltip, which removes the one left by such a
    // coin.
    if (m_state.selectedCoin >= kFirstAdditional) {
        tip = title + QStringLiteral(": ") + shown.motiveTitelLong(language());
        title += QStringLiteral(": ") + shown.motiveTitel(language());
    }
    for (QLabel* label : {lblCoinTitelData, lblCoinTitelPicture, lblCoinTitleFrontPicture}) {
        label->setText(title);
        label->setToolTip(tip);
    }
}

void DetailsPanel::setHeadingFont(const QString& fontName) {
    setFontFamily({lblCoinTitelData, lblCoinTitelPicture, lblCoinTitleFrontPicture}, fontName);
}

// Setting new text resets the alignment, so the text is centred again after every change.
void DetailsPanel::setInformation(const QString& motive) {
    lblInformation->setPlainText(translate(QStringLiteral("MOTIVE")) + QStringLiteral(": ") + motive);
    lblInformation->setAlignment(Qt::AlignCenter);
}

// A large picture that does not exist is replaced by the small catalogue picture.
void DetailsPanel::showLargePicture(const QString& path, const coin& shown) {
    // The room is the picture frame's width minus both arrow buttons and 40 pixels, but never less
    // than 1500 twips in pixels.
    const int room = std::max(pixelsX(1500), m_frames[1]->width() - 2 * cmdNextPicture->sizeHint().width() - 40);
    // A path that does not exist, or a file that does not load, falls back to the small catalogue
    // picture, so picCurrent never shows an empty picture.
    QPixmap picture = QFileInfo::exists(path) ? fittedPicture(path, room) : QPixmap();
    if (picture.isNull())
        picture = QPixmap::fromImage(shown.picture());
    picCurrent->setPixmap(picture);
}

void DetailsPanel::stepPicture(bool next) {
    coin* shown = selectedCoin();
    if (!shown)
        return;
    // The coin moves its own picture cursor; the motive text is stepped in the same direction, so
    // the picture and its motive stay together.
    showLargePicture(next ? shown->getNextLargePicture() : shown->getPreviousLargePicture(), *shown);
    setInformation(next ? shown->getNextMotive(language()) : shown->getPreviousMotive(language()));
}

void DetailsPanel::showFrontPictures(const coin& shown, const coinset& set) {
    const bool two = shown.getNumberOfLargeFrontPictures() >= 2;
    // The first picture is shown before the second column is shown or hidden. When it throws, the
    // second column keeps its last state.
    showFrontPicture(0, shown, set);
    for (QWidget* second : {static_cast<QWidget*>(picCurrentFront[1]), static_cast<QWidget*>(lblYearsFrontPicture[1]),
                            static_cast<QWidget*>(cmdShowLargeFrontPicture[1])})
        second->setVisible(two);
    if (two)
        showFrontPicture(1, shown, set);
}

// A common-side picture whose file does not exist is an error of the catalogue; a coin without one shows none.
void DetailsPanel::showFrontPicture(int e, const coin& shown, const coinset& set) {
    const QString path = shown.getLargeFrontPicture(e);
    picCurrentFront[e]->clear();
    lblYearsFrontPicture[e]->clear();
    // A coin without a common-side picture leaves the picture and year label empty and hides its
    // button, with no error.
    cmdShowLargeFrontPicture[e]->setVisible(!path.isEmpty());
    if (path.isEmpty())
        return;
    const int room = std::max(pixelsX(1500), m_frames[2]->width() / 2 - 20);
    const QPixmap picture = fittedPicture(path, room);
    // Unlike showLargePicture, a missing common-side picture is an error. The reader's message
    // goes into the FileError that showCoinDetails catches.
    if (picture.isNull())
        throw FileError(path, FileError::FileNotFound, QImageReader(path).errorString());
    picCurrentFront[e]->setPixmap(picture);
    // A negative end year means still issued: the label reads "SINCE" followed by the start year.
    // Otherwise it shows the coin set's range from the start year to the end year.
    const int to = shown.largeFrontPictureTo(e);
    const QString from = set.year(shown.largeFrontPictureFrom(e)).trimmed();
    lblYearsFrontPicture[e]->setText(to < 0 ? translate(QStringLiteral("SINCE")) + QLatin1Char(' ') + from
                                            : set.getYearRange(shown.largeFrontPictureFrom(e), to));
}

void DetailsPanel::openPicturePage(const QString& id) {
    // Both the program language and the second language go with the picture id to the service
    // address.
    openDocument(QStringLiteral(COINBROOK_SERVICE_URL "/euros/php/picture/picture.php?id=") + id +
                 QStringLiteral("&lang=%1&lang2=%2").arg(language()).arg(secondLanguage()));
}

void DetailsPanel::selectTab(int n) {
    // Any number outside 1 to 5, such as an unset stored tab, falls back to tab 4, the country
    // information.
    if (n < 1 || n > 5)
        n = 4;
    // Selecting the same tab again calls tabClicked directly, so the frames and the notes switch
    // still run when the tab does not change.
    if (tbsCoinDetails->selectedTab() != n)
        tbsCoinDetails->setSelectedTab(n);
    else
        tabClicked();
}

void DetailsPanel::tabClicked() {
    const int n = tbsCoinDetails->selectedTab();
    // The chosen tab is kept in the page state, so showCoinDetails reselects it for the next coin.
    m_state.currentDetailTab = n;
    for (int t = 1; t <= 5; ++t)
        if (t != n)
            m_frames[t - 1]->setVisible(false);
    // The notes are switched before their frame is shown, so the box never appears with the
    // previous country's notes.
    if (n == kNotesTab)
        switchCountryNotes();
    m_frames[n - 1]->setVisible(true);
    m_frames[n - 1]->raise();
}

void DetailsPanel::loadCountryInfos() {
    const countryCoinSet* country = m_session.data.countryCoinSet(m_state.currentCountry);
    // The box is emptied first, so a country without an information file, or with no country
    // found, shows an empty box rather than the previous country's text.
    rtbCountryInfos->clear();
    const QString path = country ? country->countryInfosFile(language()) : QString();
    if (QFileInfo::exists(path))
        rtbCountryInfos->loadFile(path);
    tbsCoinDetails->setVisible(true);
}

void DetailsPanel::clearDetails() {
    // The reset key can never equal a shown coin, so the next showCoinDetails fills everything,
    // and the hidden strip makes it load the country information again.
    m_shownCoin = {-1, -1, -1};
    lblInformation->clear();
    for (QLabel* label : {lblCoinTitelData, lblCoinTitelPicture, lblCoinTitleFrontPicture})
        label->clear();
    tbsCoinDetails->setVisible(false);
    for (int t = 0; t < 4; ++t)
        m_frames[t]->setVisible(false);
}

void DetailsPanel::countChanged(int country, int set, int coinIndex) {
    const coin* shown = selectedCoin();
    // Counts of other coins are ignored, and so are counts while the panel or its strip is hidden.
    // The changed country arrives as a catalogue index, so the page's display index is converted
    // before they are compared.
    if (!shown || isHidden() || tbsCoinDetails->isHidden() || set != m_state.currentCoinSet ||
        coinIndex != m_state.selectedCoin || country != m_session.data.getCcsIndexByDisplayIndex(m_state.currentCountry))
        return;
    fillCopies(*shown, m_session.data.countryCoinSet(m_state.currentCountry)->coinset(set));
}
