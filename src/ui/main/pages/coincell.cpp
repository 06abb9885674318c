#include "ui/main/pages/coincell.h"

#include "core/language.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

QString indexed(const char* name, int k) { return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(k); }

// "+ (Shift+ 10, Ctrl+ 100)" in the platform's own key names.
QString stepTip(const QString& key) {
    const QString shift = QKeySequence(Qt::SHIFT).toString(QKeySequence::NativeText);
    const QString ctrl = QKeySequence(Qt::CTRL).toString(QKeySequence::NativeText);
    return key + QStringLiteral("  (") + shift + QStringLiteral(" 10, ") + ctrl + QStringLiteral(" 100)");
}

} // namespace

CoinCell::CoinCell(int k, QWidget* parent)
    : QFrame(parent), m_k(k), picCoin(new QLabel), lblCoin(new QLabel), lblCoinNumber(new QLabel),
      lblHelp(new QLabel) {
    picCoin->setObjectName(indexed("picCoin", k));
    lblCoin->setObjectName(indexed("lblCoin", k));
    lblCoinNumber->setObjectName(indexed("lblCoinNumber", k));
    lblHelp->setObjectName(indexed("lblHelp", k));
    cmdCoinMinus = makeButton("cmdCoinMinus", QStringLiteral("-"), QStringLiteral("-"));
    cmdCoinPlus = makeButton("cmdCoinPlus", QStringLiteral("+"), QStringLiteral("+"));
    picCoin->setFixedSize(kPictureSize, kPictureSize);
    picCoin->setAlignment(Qt::AlignCenter);
    picCoin->installEventFilter(this);
    lblCoin->setFrameShape(QFrame::Box);
    lblCoin->setAlignment(Qt::AlignCenter);
    lblCoinNumber->setAlignment(Qt::AlignCenter);
    lblHelp->setFrameShape(QFrame::Box);
    auto* layout = new QGridLayout(this);
    layout->setSpacing(2);
    layout->addWidget(picCoin, 0, 0, 1, 3, Qt::AlignHCenter);
    layout->addWidget(lblCoin, 1, 0, 1, 3);
    layout->addWidget(cmdCoinMinus, 2, 0);
    layout->addWidget(lblHelp, 2, 1);
    layout->addWidget(lblCoinNumber, 2, 1);
    layout->addWidget(cmdCoinPlus, 2, 2);
    setLineWidth(2);
    setSelected(false);
    keepFullHeight(kPictureSize);
}

QPushButton* CoinCell::makeButton(const char* name, const QString& caption, const QString& key) {
    auto* button = new QPushButton(caption);
    button->setObjectName(indexed(name, m_k));
    button->setFixedWidth(26);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(stepTip(key));
    button->installEventFilter(this);
    const bool plus = caption == QStringLiteral("+");
    connect(button, &QPushButton::clicked, this, [this, plus] {
        const Qt::KeyboardModifiers held = m_releaseModifiers;
        m_releaseModifiers = Qt::NoModifier;
        if (plus)
            Q_EMIT plusClicked(m_k, held);
        else
            Q_EMIT minusClicked(m_k, held);
    });
    return button;
}

bool CoinCell::setPictureSide(int side) {
    if (picCoin->width() == side && picCoin->height() == side)
        return false;
    picCoin->setFixedSize(side, side);
    keepFullHeight(side);
    return true;
}

// A cell without a coin keeps the height of one with a coin, so that a row of empty cells keeps its place
// instead of shrinking to its captions.
void CoinCell::keepFullHeight(int side) {
    const int margins = 2 * 3;
    const int spacing = 2 * layout()->spacing();
    setMinimumHeight(side + lblCoin->sizeHint().height() + cmdCoinPlus->sizeHint().height() + spacing + margins);
}

void CoinCell::setCaption(const QString& text) {
    lblCoin->setText(text);
    nameForScreenReaders();
}

void CoinCell::showCount(qint32 count) {
    lblCoinNumber->setText(QString::number(count));
    nameForScreenReaders();
}

void CoinCell::nameForScreenReaders() {
    const QString coin = lblCoin->text();
    const QString counted = translate(QStringLiteral("A11Y_COIN_COUNT")).arg(coin, lblCoinNumber->text());
    picCoin->setAccessibleName(translate(QStringLiteral("A11Y_PICTURE")).arg(coin));
    picCoin->setAccessibleDescription(counted);
    lblCoinNumber->setAccessibleName(counted);
    cmdCoinPlus->setAccessibleName(translate(QStringLiteral("A11Y_COIN_PLUS")).arg(coin));
    cmdCoinMinus->setAccessibleName(translate(QStringLiteral("A11Y_COIN_MINUS")).arg(coin));
    cmdCoinPlus->setAccessibleDescription(cmdCoinPlus->toolTip());
    cmdCoinMinus->setAccessibleDescription(cmdCoinMinus->toolTip());
    setAccessibleName(counted);
}

void CoinCell::showCoinCell(bool visible) {
    for (QWidget* part : {static_cast<QWidget*>(picCoin), static_cast<QWidget*>(cmdCoinMinus),
                          static_cast<QWidget*>(cmdCoinPlus), static_cast<QWidget*>(lblCoinNumber),
                          static_cast<QWidget*>(lblHelp)})
        part->setVisible(visible);
    lblCoin->setEnabled(visible);
}

// On many keyboards (US, UK, French, Dutch) "+" of the main block needs Shift, so Shift there belongs to the
// character and does not multiply; the keypad's keys never need it, so Shift with them counts ten as on the
// buttons.
Qt::KeyboardModifiers countStepModifiers(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & Qt::KeypadModifier)
        return modifiers & ~Qt::KeypadModifier;
    return modifiers & ~Qt::ShiftModifier;
}

void nameCoinCellsForScreenReaders(QWidget* page) {
    for (CoinCell* cell : page->findChildren<CoinCell*>())
        cell->nameForScreenReaders();
}

void CoinCell::setCountingEnabled(bool enabled) {
    cmdCoinPlus->setEnabled(enabled);
    cmdCoinMinus->setEnabled(enabled);
}

// The frame's line takes the place of part of the margin, so that the cell's parts do not move.
void CoinCell::setSelected(bool selected, bool focused) {
    setFrameShape(selected ? QFrame::Box : QFrame::NoFrame);
    setForegroundRole(selected && focused ? QPalette::Highlight : QPalette::WindowText);
    const int margin = selected ? 1 : 3;
    layout()->setContentsMargins(margin, margin, margin, margin);
}

// The mouse going up on plus or minus gives the step its modifiers; a double click on the picture jumps.
bool CoinCell::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == picCoin && type == QEvent::MouseButtonRelease)
            Q_EMIT pictureClicked(m_k);
        else if (watched != picCoin)
            m_releaseModifiers = mouse->modifiers();
    } else if (type == QEvent::MouseButtonDblClick && watched == picCoin) {
        Q_EMIT pictureDoubleClicked(m_k);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
