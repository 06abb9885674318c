#pragma once

#include "model/property.h"

#include <QHash>
#include <QImage>
#include <QPair>

class Data;

// One coin type of a coin set: a regular nominal (coins 0..7) or an additional coin (8 and up). Everything
// per year and stamping place lives in cell arrays addressed by cellIndex(y, s).
class coin {
public:
    explicit coin(Data* owner);

    Data* owner() const { return m_owner; }

    CB_PROPERTY(qint16, nominal, Nominal)
    CB_PROPERTY(QString, backPicture, BackPicture)
    CB_PROPERTY(qint16, numberOfYears, NumberOfYears)
    CB_PROPERTY(qint16, numberOfStampPlaces, NumberOfStampPlaces)
    CB_PROPERTY(bool, existsAtAll, ExistsAtAll)
    CB_PROPERTY(bool, special, Special)
    CB_PROPERTY(bool, maybeSpecial, MaybeSpecial)
    CB_PROPERTY(bool, secondCommemorative, SecondCommemorative)
    // Of a later commemorative: its number among the country's national coins of the year (2, 3 ...).
    CB_PROPERTY(qint16, numberInYear, NumberInYear)
    CB_PROPERTY(qint16, pictureCursor, PictureCursor)
    CB_PROPERTY(QString, commemorativeCoinName, CommemorativeCoinName)
    CB_PROPERTY(QString, userComment, UserComment)
    CB_PROPERTY(qint16, largeFrontPictureCount, LargeFrontPictureCount)
    CB_LANGUAGE_TEXT(motiveTitel, MotiveTitel)
    CB_LANGUAGE_TEXT(motiveTitelLong, MotiveTitelLong)

public:
    // The small national-side picture, read from its file when asked for (the catalogue only names it).
    QImage picture() const { return QImage(m_pictureFile); }
    const QString& pictureFile() const { return m_pictureFile; }
    void setPictureFile(const QString& path) { m_pictureFile = path; }

    // (y - 1) * numberOfStampPlaces + s, 0 when negative.
    int cellIndex(int y, int s) const;

    // Per-cell values: reading beyond the stored cells gives 0, false or the empty text.
    qint16 numbers(int y, int s) const { return grownGet(m_numbers, cellIndex(y, s)); }
    void setNumbers(int y, int s, qint16 n) { grownAt(m_numbers, cellIndex(y, s)) = n; }
    qint16 numbersInitial(int y, int s) const { return grownGet(m_numbersInitial, cellIndex(y, s)); }
    void setNumbersInitial(int y, int s, qint16 n) { grownAt(m_numbersInitial, cellIndex(y, s)) = n; }
    qint32 copies(int y, int s) const { return grownGet(m_copies, cellIndex(y, s)); }
    void setCopies(int y, int s, qint32 n); // also clears the cell's mintage remarks
    double value(int y, int s) const { return grownGet(m_value, cellIndex(y, s)); }
    void setValue(int y, int s, double v) { grownAt(m_value, cellIndex(y, s)) = v; }
    double value2(int y, int s) const { return grownGet(m_value2, cellIndex(y, s)); }
    void setValue2(int y, int s, double v) { grownAt(m_value2, cellIndex(y, s)) = v; }
    double valueInitial(int y, int s) const { return grownGet(m_valueInitial, cellIndex(y, s)); }
    void setValueInitial(int y, int s, double v) { grownAt(m_valueInitial, cellIndex(y, s)) = v; }
    double value2Initial(int y, int s) const { return grownGet(m_value2Initial, cellIndex(y, s)); }
    void setValue2Initial(int y, int s, double v) { grownAt(m_value2Initial, cellIndex(y, s)) = v; }
    bool exists(int y, int s) const { return grownGet(m_exists, cellIndex(y, s)); }
    void setExists(int y, int s, bool b); // true also sets existsAtAll
    bool setOnly(int y, int s) const { return grownGet(m_setOnly, cellIndex(y, s)); }
    void setSetOnly(int y, int s, bool b) { grownAt(m_setOnly, cellIndex(y, s)) = b; }
    // A variant the catalogue keeps although its sources list no coin of it: shown only while it holds copies,
    // so that it is never missing but a count a collection holds on it stays visible and is saved.
    bool unlisted(int y, int s) const { return grownGet(m_unlisted, cellIndex(y, s)); }
    void setUnlisted(int y, int s, bool b) { grownAt(m_unlisted, cellIndex(y, s)) = b; }
    bool hide(int y, int s) const { return grownGet(m_hide, cellIndex(y, s)); }
    void setHide(int y, int s, bool b); // also sets temporaryHide
    bool temporaryHide(int y, int s) const { return grownGet(m_temporaryHide, cellIndex(y, s)); }
    void setTemporaryHide(int y, int s, bool b) { grownAt(m_temporaryHide, cellIndex(y, s)) = b; }
    QString detailUserComment(int y, int s) const { return grownGet(m_detailUserComment, cellIndex(y, s)); }
    void setDetailUserComment(int y, int s, const QString& t) { grownAt(m_detailUserComment, cellIndex(y, s)) = t; }

    QString copiesComment(int y, int s, int l) const;
    void setCopiesComment(int y, int s, int l, const QString& text);

    QString catalogNumber(int y) const { return grownGet(m_catalogNumber, y); }
    void setCatalogNumber(int y, const QString& text) { grownAt(m_catalogNumber, y) = text; }

    // Motives are numbered from 1; storing language 0 starts a new motive.
    QString motive(int l) const;
    void setMotive(int l, const QString& text);
    int numberOfMotives() const { return int(m_motive.size()) - 1; }

    // Large pictures are numbered from 1; the getter gives number 1, the setter appends.
    QString largePicture() const { return grownGet(m_largePicture, 1); }
    void setLargePicture(const QString& path) { m_largePicture.append(path); }
    int numberOfLargePictures() const { return int(m_largePicture.size()) - 1; }
    QString largePictureAt(int k) const { return grownGet(m_largePicture, k); }

    qint16 largeFrontPictureIndex(int e) const { return grownGet(m_largeFrontPictureIndex, e); }
    void setLargeFrontPictureIndex(int e, qint16 index);
    qint16 largeFrontPictureFrom(int e) const { return grownGet(m_largeFrontPictureFrom, e); }
    void setLargeFrontPictureFrom(int e, qint16 y) { grownAt(m_largeFrontPictureFrom, e) = y; }
    qint16 largeFrontPictureTo(int e) const { return grownGet(m_largeFrontPictureTo, e); }
    void setLargeFrontPictureTo(int e, qint16 y) { grownAt(m_largeFrontPictureTo, e) = y; }

    // Where a collection saved with an earlier catalogue keeps the counts of a variant that now stands in
    // another stamping place: its records of year y at place `from` belong to place `to`.
    void addPlaceMove(int y, int from, int to) { m_placeMoves.insert(qMakePair(y, from), to); }
    // The place a collection's record of year y and place s belongs to: s unless a move names it.
    int movedPlace(int y, int s) const { return m_placeMoves.value(qMakePair(y, s), s); }

    void initialize();
    qint16 nominalSlot() const;
    QString name() const;
    QString shortName() const;
    // Of a later commemorative of its year its number (2 when none was given), else 0.
    qint16 laterNumber() const;
    // The mark of a later commemorative of its year: "/" and laterNumber.
    QString laterCoinMark() const;
    bool isCommemorativeCoin() const { return !m_commemorativeCoinName.isEmpty(); }
    QString getShortCommemorativeCoinName() const;
    qint16 getNumberOfLargeFrontPictures() const { return m_largeFrontPictureCount; }
    QString getLargeFrontPicture(int e) const;

    // Visibility: the one test that every count, picture and report goes through.
    // A regular coin whose nominal the user hides (the 2-euro flag spares the commemorative coins).
    bool isNominalHidden() const;
    bool isVisible(int y, int s) const;
    bool isVisibleAtAll() const;
    bool isVisibleAdditionalCoin(int y) const;
    bool isVisibleAnyNotSetOnly() const;
    // Profi mode, what every search, offer, filter and icon asks of one cell. Copies of unknown year and stamping
    // place could be any of the coin's variants: while the coin has some, none of its variants is missing. A
    // real variant is missing when it is visible, has no copies and the unknown cell has none either; the
    // unknown cell itself is never missing.
    bool missing(int y, int s) const;
    // Offered: more than `min` copies in a visible real variant, or in the unknown cell of a coin that is
    // visible at all (a coin whose every variant is hidden offers nothing).
    bool offered(int y, int s, int min) const;
    qint32 getMissingVariants() const;
    qint32 getVariantsToOffer(int min) const;

    // Counts: the unknown cell plus the visible real variants.
    qint32 number() const;
    qint32 numberInitial() const;
    void plusNumbers(int y, int s, int step);  // capped at 999
    void minusNumbers(int y, int s, int step); // floored at 0
    void reset();                              // gathers every count into the unknown cell
    bool editedInThisSession(int y, int s) const;

    // Face values in cents; collector values in euros (Profi mode) or counts times the nominal (Standard).
    qint32 nominalCollection() const;
    qint32 nominalCollectionInitial() const;
    qint32 nominalCollectionSwap() const;
    double valueCollection() const;
    double valueCollection2() const;
    double valueCollectionInitial() const;
    double valueCollection2Initial() const;
    double valueCollectionSwap() const;
    double valueCollectionSwap2() const;

    QString sortableName() const;
    bool isAdditionalCoinSetOnly(int y) const;
    bool isAdditionalCoinPartOfCollection(int y) const;
    bool isAdditionalCoinPartOfCollectionStandardMode() const { return number() > 0; }

    bool differentLargePicturesAvailable();
    QString getNextLargePicture();
    QString getPreviousLargePicture();
    QString getNextMotive(int l) const;
    QString getPreviousMotive(int l) const;

private:
    static bool isNominal(qint16 nominal);
    QString motiveText(int m, int l) const;

    Data* m_owner;
    QString m_pictureFile;
    QVector<qint16> m_numbers, m_numbersInitial;
    QVector<qint32> m_copies;
    QVector<double> m_value, m_value2, m_valueInitial, m_value2Initial;
    QVector<bool> m_exists, m_setOnly, m_unlisted, m_hide, m_temporaryHide;
    QVector<QString> m_detailUserComment;
    QVector<LanguageTexts> m_copiesComment;
    QVector<QString> m_catalogNumber;
    QVector<LanguageTexts> m_motive;
    QVector<QString> m_largePicture;
    QVector<qint16> m_largeFrontPictureIndex, m_largeFrontPictureFrom, m_largeFrontPictureTo;
    QHash<QPair<int, int>, int> m_placeMoves;
};
