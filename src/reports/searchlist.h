#pragma once

#include "reports/coinlist.h"

// The search list: the visible coins (Standard mode) or variants (Profi mode) without a copy, in the five
// styles, with the number of missing entries in its titles.
class SearchList : public CoinList {
public:
    explicit SearchList(const ReportRun& run);

protected:
    QString textTitle() const override;
    QString htmlTitle() const override;
    bool coinsetListed(const coinset& set) const override;
    bool variantListed(const coinset& set, int y, int s) const override;
    QString textCell(const coin& each, int y, int s) const override;
    QString htmlCell(const coin& each, int y, int s) const override { return textCell(each, y, s); }
    bool additionalSection() const override;
    bool additionalVariantListed(const coin& each, int y, int s) const override;
    bool additionalCoinListed(const coin& each) const override;
    QString additionalCell(qint32) const override { return QStringLiteral("X"); }

    bool countryListed(countryCoinSet& country) const override;
    QString anchorWord() const override { return QStringLiteral("search"); }
    QString indexEntry(countryCoinSet& country) const override;
    QString countryHeading(countryCoinSet& country) const override;
    bool circulationListed(countryCoinSet& country) const override;
    bool firstCoinsetAdditionalListed(const coinset& set) const override;
    bool paddedIndexFooter() const override { return true; }
    QString profiMotiveCellTag() const override;
    QString standardAdditionalRowColour() const override;

    QString listHeading() const override;
    QString countryHeader(countryCoinSet& country) const override;
    QString standardLines(const coinset& set, bool setName, bool circulation, bool additional) const override;
    QString profLines(const coinset& set, int y, bool setName, bool circulation, bool additional) const override;

private:
    // N missing variants (Profi) or coins (Standard) of every visible country, as the titles show it.
    QString countText() const;
};

// The heading of a country in the extended search list.
QString htmlCountryTitle(const QString& countryName);
