#pragma once

#include <QFrame>

class QKeyEvent;
class QLabel;
class QPushButton;

// One coin cell: the picture, the caption under it, and between minus and plus the number of copies on its
// box. Its controls carry the cell's control index k: picCoin_k, lblCoin_k, cmdCoinMinus_k,
// lblCoinNumber_k, cmdCoinPlus_k, lblHelp_k. The cell holds no data; its page fills it from the model.
class CoinCell : public QFrame {
    Q_OBJECT
public:
    // The picture box's side in pixels until the page lays its cells out.
    static constexpr int kPictureSize = 84;
    // Width and height a cell needs beside and below its picture (margins, caption, buttons).
    static constexpr int kExtraWidth = 10;
    static constexpr int kExtraHeight = 62;

    CoinCell(int k, QWidget* parent = nullptr);

    int index() const { return m_k; }
    QLabel* picture() const { return picCoin; }
    void setCaption(const QString& text);
    // The square picture's side; false when it already had it (the picture then need not be drawn again).
    bool setPictureSide(int side);
    void showCount(qint32 count);
    // Shows or hides picture, buttons, number and its box; the caption stays, enabled only when visible.
    void showCoinCell(bool visible);
    // Plus and minus take no clicks in a collection that is only looked at.
    void setCountingEnabled(bool enabled);
    // The selected cell is framed; in the colour of the keyboard focus while its page has the focus.
    void setSelected(bool selected, bool focused = false);
    // Names the cell's parts for screen readers in the program's language: the coin's caption with its count,
    // and what plus and minus do. Done whenever the caption or count changes, and after a language change.
    void nameForScreenReaders();

Q_SIGNALS:
    void pictureClicked(int k);
    void pictureDoubleClicked(int k);
    void plusClicked(int k, Qt::KeyboardModifiers modifiers);
    void minusClicked(int k, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepFullHeight(int side);
    QPushButton* makeButton(const char* name, const QString& caption, const QString& key);

    int m_k;
    QLabel* picCoin;
    QLabel* lblCoin;
    QPushButton* cmdCoinMinus;
    QLabel* lblCoinNumber;
    QPushButton* cmdCoinPlus;
    QLabel* lblHelp;
    Qt::KeyboardModifiers m_releaseModifiers;
};

// Names every coin cell on `page` again, after a language change.
void nameCoinCellsForScreenReaders(QWidget* page);

// The modifiers that choose the step of a count key (+ or -): Ctrl 100, Shift 10 on the keypad.
Qt::KeyboardModifiers countStepModifiers(const QKeyEvent& event);
