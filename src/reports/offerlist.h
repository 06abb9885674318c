#pragma once

#include "reports/coinlist.h"

// The offer list: the coins (Standard mode) or variants (Profi mode) of which the user has more copies than the
// minimum (1 with the restriction, else 0), in the five styles.
class OfferList : public CoinList {
public:
    OfferList(const ReportRun& run, bool restriction, bool displayNumber);

protected:
    QString textTitle() const override;
    QString htmlTitle() const override;
    bool coinsetListed(const coinset& set) const override;
    bool variantListed(const coinset& set, int y, int s) const override;
    QString textCell(const coin& each, int y, int s) const override;
    QString htmlCell(const coin& each, int y, int s) const override;
    bool additionalSection() const override;
    bool additionalVariantListed(const coin& each, int y, int s) const override;
    bool additionalCoinListed(const coin& each) const override;
    QString additionalCell(qint32 copies) const override;

    bool countryListed(countryCoinSet& country) const override;
    QString anchorWord() const override { return QStringLiteral("offer"); }
    QString indexEntry(countryCoinSet& country) const override;
    QString countryHeading(countryCoinSet& country) const override;
    bool circulationListed(countryCoinSet& country) const override;
    bool firstCoinsetAdditionalListed(const coinset& set) const override;

    QString listHeading() const override;
    QString standardLines(const coinset& set, bool setName, bool circulation, bool additional) const override;
    QString profLines(const coinset& set, int y, bool setName, bool circulation, bool additional) const override;

private:
    // Offered: visible and more copies than the minimum (Standard mode: of the coin, Profi mode: of the variant
    // or of the unknown cell).
    bool offered(const coin& each, int y, int s) const;
    bool notIssued(const coin& each, int y, int s) const;

    int m_min;
    bool m_displayNumber;
};
